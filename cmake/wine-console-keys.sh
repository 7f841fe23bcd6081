# Shell functions for the keys typed at a program under wine's console (see
# WineConsole.cmake): read by each test's keys.sh, which runs in WORK with its standard
# output going to the terminal. They wait for what the program shows, never for a time:
# wine may take seconds for a start or a step on a busy machine, and a key typed twice
# because the first seemed slow would be a step too many.
#
#   await TEXT          wait until TEXT has been shown
#   line LINE TEXT      type LINE and Enter at a prompt, then wait until TEXT has been shown
#   press KEYS TEXT     type KEYS (printf notation) at the picture, then wait for TEXT
#   finish KEYS         type KEYS at the final key wait until the program has ended
#   ended               wait until the program has ended
#   mark                from now on look only at what the screen shows after this, for a
#                       text that was shown before and must be shown again
#   await_bytes COUNT   wait, without a pause, until the screen has got more than COUNT
#                       bytes since the last mark: for a key that must come while the
#                       program is in the middle of writing
#
# TEXT is compared without blanks: wine draws with its own control sequences and moves the
# cursor over blanks instead of writing them.

# What the terminal has shown so far, written by `script` as it comes.
screen=terminal.log

# How long a text may take before the test gives up: reached only by a program that hangs.
await_seconds=240

# The bytes of the screen's log that `shown` skips: those before the last `mark`.
seen=0

mark() {
    seen=$(wc -c <"$screen")
}

# True when TEXT has been shown (since the last `mark`).
shown() {
    wanted=$(printf '%s' "$1" | tr -d ' ')
    tail -c +$((seen + 1)) "$screen" 2>/dev/null | sed "s/$(printf '\033')\[[0-9;?]*[A-Za-z]//g" |
        tr -d ' \r\n' | grep -qF -- "$wanted"
}

# Ctrl-C ends the program that waits in vain, so that the test fails now, not on its
# time limit.
given_up() {
    echo "keys: \"$1\" was not shown within $await_seconds seconds" >&2
    printf '\003'
    exit 1
}

# Waits until the command (with its arguments) succeeds; gives up on TEXT after the bound.
until_true() {
    text=$1
    shift
    tenths=$((await_seconds * 10))
    until "$@"; do
        [ "$tenths" -gt 0 ] || given_up "$text"
        tenths=$((tenths - 1))
        sleep 0.1
    done
}

await() {
    until_true "$1" shown "$1"
}

# Until wine's console takes its keys raw, which on a busy machine can be after it has drawn
# a prompt, the terminal turns the Enter of a typed line into a line feed; wine shows that
# as ^J and waits on, since it is no Enter on Windows. One more Enter then ends the line.
line_answered() {
    shown "$2" || shown "$1^J"
}
line() {
    printf '%s\r' "$1" || exit 0
    until_true "$2" line_answered "$1" "$2"
    if ! shown "$2"; then
        printf '\r' || exit 0
    fi
    await "$2"
}

await_bytes() {
    give_up_at=$(($(date +%s) + await_seconds))
    until [ "$(wc -c <"$screen")" -gt $((seen + $1)) ]; do
        [ "$(date +%s)" -lt "$give_up_at" ] || given_up "$1 more bytes"
    done
}

# The picture drops the keys typed before it first shows, never those typed after: once a
# picture is on the screen, its keys are typed once. So does a step wait once its hint shows.
press() {
    printf "$1" || exit 0
    await "$2"
}

# The final key wait drops the keys typed before it began, and the screen does not tell
# when that was: so the key goes again and again until the terminal is gone, when writing
# to it ends this script. A key more is harmless there: the program has ended.
finish() {
    tenths=$((await_seconds * 10))
    while [ "$tenths" -gt 0 ]; do
        printf "$1" || exit 0
        sleep 1
        tenths=$((tenths - 10))
    done
    echo "keys: the program did not end within $await_seconds seconds" >&2
    printf '\003'
    exit 1
}

# `script` ends the log with this line once the program has ended.
program_ended() {
    grep -q '^Script done on' "$screen" 2>/dev/null
}
ended() {
    until_true "the end of the program" program_ended
}

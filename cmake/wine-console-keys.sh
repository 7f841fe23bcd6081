# Shell functions for the keys typed at a program under wine's console (see
# WineConsole.cmake): read by each test's keys.sh, which runs in WORK with its standard
# output going to the terminal. They wait for what the program shows rather than for a
# fixed time, since wine may take seconds for a start or a step on a busy machine.
#
#   await TEXT          wait until TEXT has been shown
#   line LINE TEXT      type LINE and Enter at a prompt, then wait until TEXT has been shown
#   press KEYS TEXT     type KEYS (printf notation) until TEXT has been shown
#   finish KEYS         type KEYS until the program has ended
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

# Seconds to wait for a text before giving up, and between two presses of the same keys.
await_seconds=60
press_seconds=3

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

# Waits up to SECONDS (tenths counted) for TEXT; false when it did not come.
shown_within() {
    tenths=$(($2 * 10))
    until shown "$1"; do
        [ "$tenths" -gt 0 ] || return 1
        tenths=$((tenths - 1))
        sleep 0.1
    done
}

# Ctrl-C ends the program that waits in vain, so that the test fails now, not on its
# time limit.
given_up() {
    echo "keys: \"$1\" was not shown within $await_seconds seconds" >&2
    printf '\003'
    exit 1
}

await() {
    shown_within "$1" "$await_seconds" || given_up "$1"
}

# Until wine's console takes its keys raw, which on a busy machine can be after it has drawn
# a prompt, the terminal turns the Enter of a typed line into a line feed; wine shows that
# as ^J and waits on, since it is no Enter on Windows. One more Enter then ends the line.
line() {
    printf '%s\r' "$1" || exit 0
    if ! shown_within "$2" "$press_seconds" && shown "$1^J"; then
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

# A key wait drops the keys typed before it began, and the screen does not tell when that
# is: a picture is drawn just before its wait. So keys that did not have their effect after
# a while are typed again. Only for key waits: a line typed at a prompt is kept until read.
press() {
    waited=0
    while :; do
        printf "$1" || exit 0
        shown_within "$2" "$press_seconds" && return
        waited=$((waited + press_seconds))
        [ "$waited" -lt "$await_seconds" ] || given_up "$2"
    done
}

# The final key wait: the keys go again until the terminal is gone, when writing to it
# ends this script (a program that ended early ends it the same way in press).
finish() {
    waited=0
    while [ "$waited" -lt "$await_seconds" ]; do
        printf "$1" || exit 0
        sleep 1
        waited=$((waited + 1))
    done
    echo "keys: the program did not end within $await_seconds seconds" >&2
    printf '\003'
    exit 1
}

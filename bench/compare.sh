#!/usr/bin/env bash
# Runs the programs side by side as a user starts them and compares what they cost: an
# older build against this one, a counted run, a series and the picture against the plain
# run, queens and maze against the same search in plain C, and the trace in MB/s.
#
# The two commands of a case take turns, A B A B ..., the first pair is not counted, and
# each pair gives the ratio B/A of the processor time (user and system) the two took; the
# median of the ratios is the figure to quote, and the quartiles are its spread. A busy
# machine lends its time to other work and changes its speed, but rarely within one pair,
# and the time it lends elsewhere is not the program's.
#
#   bench/compare.sh [-n PAIRS] [--instructions] OLD_BIN NEW_BIN [CASE...]
#
# OLD_BIN and NEW_BIN are the bin/ folders of two builds (bench/measure.sh makes them and
# runs every case on them). Without CASE, every case runs. -n: pairs counted, at least 21
# (31 unless told). --instructions counts instructions with valgrind's callgrind instead
# of timing (one run each: slow, but the same on a busy machine).
#
# Cases:
#   default-PROGRAM   OLD against NEW, no options, standard error into /dev/null
#   terminal-PROGRAM  the same with standard error a terminal, as when a user types it
#   zaehlen-PROGRAM   NEW against NEW --zaehlen
#   reihe-PROGRAM     NEW --zaehlen against the series (--reihe) of the same one size; for
#                     sorttimer, whose series times the plain sort, NEW without options
#   picture-PROGRAM   NEW against NEW --zeigen --tempo=0 on a terminal of 80 x 24 (both
#                     through bench/c/on-screen.c), the picture closed when it ends
#   queens-c, maze-c  the same search in plain C (bench/c/) against NEW
#   trace-PROGRAM     OLD --zeigen into a file against NEW --zeigen, in MB/s
# PROGRAM is queens (12 queens on 12 x 12), maze (bench/mazes/sealed-8x8; its series is
# that of bench/mazes/room-6, maze --reihe=6..6), sortcounter, sorttimer (numgen's file;
# the series: --reihe=10000, the whole file) or numgen.
set -euo pipefail

runs=31
instructions=false
while [ $# -gt 0 ]; do
    case "$1" in
    -n) runs="$2"; shift 2 ;;
    --instructions) instructions=true; shift ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) break ;;
    esac
done
if [ $# -lt 2 ] || [ "$runs" -lt 21 ]; then
    echo "Aufruf: bench/compare.sh [-n PAARE (ab 21)] [--instructions] ALT_BIN NEU_BIN [FALL...]" >&2
    exit 2
fi
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
shift 2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cc -O2 -o "$work/cmaze" "$here/c/maze.c"
cc -O2 -o "$work/cqueens" "$here/c/queens.c"
cc -O2 -o "$work/on-terminal" "$here/c/on-terminal.c" -lutil
cc -O2 -o "$work/on-screen" "$here/c/on-screen.c" -lutil
cc -O2 -o "$work/cpu-time" "$here/c/cpu-time.c"

# Each side's folder and input: the sealed maze, 12 queens, numgen's file.
for build in old new; do
    mkdir -p "$work/$build"
    cp "$here/mazes/sealed-8x8/labyrint.def" "$work/$build/"
    (cd "$work/$build" && "$new/numgen" </dev/null >/dev/null)
done
mkdir -p "$work/room"
cp "$here/mazes/room-6/labyrint.def" "$work/room/"
printf '12 12\n12\n' >"$work/queens.in"
printf '8 8\n\n\n' >"$work/maze.in"
printf '9 8\n\n\n' >"$work/room.in"
: >"$work/empty.in"

input() {
    case "$1" in
    queens) echo "$work/queens.in" ;;
    maze) echo "$work/maze.in" ;;
    *) echo "$work/empty.in" ;;
    esac
}

# What a user types at the picture's terminal, as bench/c/on-screen.c takes it: the answers,
# then q once the picture says it is over, then a key for the program's last wait. Without
# --zeigen the same without the q.
keys() {
    local program=$1 picture=$2
    case "$program" in
    queens) printf '%s\n' 'Dimensionen' '12 12\n' 'Damen eingeben' '12\n' ;;
    maze) printf '%s\n' 'Wie gross' '8 8\n' '' '\n' ;;
    esac
    if [ "$picture" = picture ]; then
        printf '%s\n' 'zu Ende' 'q'
    fi
    printf '%s\n' '' 'x'
}

# One run: folder, where it runs (null: standard error into /dev/null; terminal: standard
# error a terminal; screen:PROGRAM and picture:PROGRAM: all on a terminal, with that
# program's keys), input, output, how it is measured (a command put before the program:
# cpu-time or callgrind), command...
run() {
    local folder=$1 where=$2 in=$3 out=$4 measure=$5
    shift 5
    # shellcheck disable=SC2206
    local measured=($measure "$@")
    case "$where" in
    terminal) (cd "$folder" && "$work/on-terminal" "${measured[@]}" <"$in" >"$out") ;;
    screen:* | picture:*)
        local script=()
        mapfile -t script < <(keys "${where#*:}" "${where%%:*}")
        (cd "$folder" && "$work/on-screen" "${script[@]}" -- "${measured[@]}" >/dev/null)
        ;;
    *) (cd "$folder" && "${measured[@]}" <"$in" >"$out" 2>/dev/null) ;;
    esac
}

seconds() {
    local folder=$1 where=$2 in=$3 out=$4
    shift 4
    rm -f "$work/cpu"
    run "$folder" "$where" "$in" "$out" "$work/cpu-time $work/cpu" "$@"
    cat "$work/cpu"
}

instructionCount() {
    local folder=$1 where=$2 in=$3 out=$4
    shift 4
    run "$folder" "$where" "$in" "$out" \
        "valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file=$work/callgrind.log" "$@"
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind.log"
}

# The quartiles and the median of a column of numbers: "q1 median q3".
quartiles() {
    sort -g | awk '
        { v[NR] = $1 }
        function at(p,   i, f) { i = 1 + (NR - 1) * p; f = int(i); return v[f] + (i - f) * (v[f + 1] - v[f]) }
        END { v[NR + 1] = v[NR]; printf "%.6f %.6f %.6f\n", at(0.25), at(0.5), at(0.75) }'
}

# The alternated pairs of a case, the first one not counted: each side's folder, where it
# runs, its input, its output and its command; the times go to a.times and b.times.
pairs() {
    local i ta tb
    : >"$work/a.times"
    : >"$work/b.times"
    for ((i = 0; i <= runs; ++i)); do
        # shellcheck disable=SC2086
        ta=$(seconds "$1" "$2" "$3" "$4" $5)
        # shellcheck disable=SC2086
        tb=$(seconds "$6" "$7" "$8" "$9" ${10})
        # The first pair warms the caches and is not counted.
        if [ "$i" -gt 0 ]; then
            echo "$ta" >>"$work/a.times"
            echo "$tb" >>"$work/b.times"
        fi
    done
}

# compare NAME WHERE_A WHERE_B INPUT "A command" "B command": B in the new folder, A in the
# old one unless the command is the new build's or a yardstick in C.
compare() {
    local name=$1 whereA=$2 whereB=$3 in=$4 a=$5 b=$6
    local folderA="$work/old" folderB="$work/new"
    case "$a" in "$new"* | "$work/c"*) folderA="$work/new" ;; esac
    case "$name" in reihe-maze) folderA="$work/room" folderB="$work/room" ;; esac
    if $instructions; then
        local ia ib
        # shellcheck disable=SC2086
        ia=$(instructionCount "$folderA" "$whereA" "$in" /dev/null $a)
        # shellcheck disable=SC2086
        ib=$(instructionCount "$folderB" "$whereB" "$in" /dev/null $b)
        awk -v n="$name" -v a="$ia" -v b="$ib" \
            'BEGIN { printf "%-20s A %14.0f  B %14.0f  B/A %.3f instructions\n", n, a, b, b / a }'
        return
    fi
    pairs "$folderA" "$whereA" "$in" /dev/null "$a" "$folderB" "$whereB" "$in" /dev/null "$b"
    paste "$work/a.times" "$work/b.times" | awk '{ printf "%.6f\n", $2 / $1 }' >"$work/ratios"
    local qa qb qr
    read -r -a qa < <(quartiles <"$work/a.times")
    read -r -a qb < <(quartiles <"$work/b.times")
    read -r -a qr < <(quartiles <"$work/ratios")
    printf '%-20s A %.4f s  B %.4f s  B/A %.3f (quartiles %.3f %.3f, %d pairs) CPU time\n' \
        "$name" "${qa[1]}" "${qb[1]}" "${qr[1]}" "${qr[0]}" "${qr[2]}" "$runs"
}

# The trace's speed: its bytes over each side's processor time, and the speed-up B over A;
# the same number of pairs as the others, as the write goes to the busy machine's disk
# cache.
trace() {
    local program=$1 in
    in=$(input "$program")
    if $instructions; then
        compare "trace-$program" null null "$in" "$old/$program --zeigen" "$new/$program --zeigen"
        return
    fi
    pairs "$work/old" null "$in" "$work/trace.old" "$old/$program --zeigen" \
        "$work/new" null "$in" "$work/trace.new" "$new/$program --zeigen"
    paste "$work/a.times" "$work/b.times" | awk '{ printf "%.6f\n", $1 / $2 }' >"$work/ratios"
    if ! cmp -s "$work/trace.old" "$work/trace.new"; then
        echo "trace-$program: the two traces differ" >&2
        return 1
    fi
    local bytes qa qb qr
    bytes=$(wc -c <"$work/trace.new")
    read -r -a qa < <(quartiles <"$work/a.times")
    read -r -a qb < <(quartiles <"$work/b.times")
    read -r -a qr < <(quartiles <"$work/ratios")
    awk -v n="trace-$program" -v by="$bytes" -v a="${qa[1]}" -v b="${qb[1]}" -v r="${qr[1]}" \
        -v r1="${qr[0]}" -v r3="${qr[2]}" -v runs="$runs" \
        'BEGIN { printf "%-20s A %.0f MB/s  B %.0f MB/s  B/A %.2f (quartiles %.2f %.2f, %d pairs, %.0f MB) CPU time\n", n, by / a / 1e6, by / b / 1e6, r, r1, r3, runs, by / 1e6 }'
    rm -f "$work/trace.old" "$work/trace.new"
}

programs="queens maze sortcounter sorttimer numgen"
if [ $# -eq 0 ]; then
    set --
    for p in $programs; do set -- "$@" "default-$p"; done
    for p in $programs; do set -- "$@" "terminal-$p"; done
    for p in queens maze sortcounter sorttimer; do set -- "$@" "zaehlen-$p"; done
    for p in queens maze sortcounter sorttimer; do set -- "$@" "reihe-$p"; done
    set -- "$@" picture-queens picture-maze queens-c maze-c trace-queens trace-maze trace-sortcounter
fi

for case in "$@"; do
    program=${case#*-}
    case "$case" in
    default-*) compare "$case" null null "$(input "$program")" "$old/$program" "$new/$program" ;;
    terminal-*)
        compare "$case" terminal terminal "$(input "$program")" "$old/$program" "$new/$program" ;;
    zaehlen-*)
        compare "$case" null null "$(input "$program")" "$new/$program" "$new/$program --zaehlen" ;;
    reihe-queens)
        compare "$case" null null "$work/queens.in" "$new/queens --zaehlen" "$new/queens --reihe=12..12" ;;
    reihe-maze)
        compare "$case" null null "$work/room.in" "$new/maze --zaehlen" "$new/maze --reihe=6..6" ;;
    reihe-sortcounter)
        compare "$case" null null "$work/empty.in" "$new/sortcounter --zaehlen" "$new/sortcounter --reihe=10000" ;;
    reihe-sorttimer)
        compare "$case" null null "$work/empty.in" "$new/sorttimer" "$new/sorttimer --reihe=10000" ;;
    picture-queens | picture-maze)
        compare "$case" "screen:$program" "picture:$program" /dev/null "$new/$program" \
            "$new/$program --zeigen --tempo=0" ;;
    queens-c) compare "$case" null null "$work/queens.in" "$work/cqueens" "$new/queens" ;;
    maze-c) compare "$case" null null "$work/maze.in" "$work/cmaze" "$new/maze" ;;
    trace-*) trace "$program" ;;
    *) echo "bench/compare.sh: unbekannter Fall $case" >&2; exit 2 ;;
    esac
done

#!/usr/bin/env bash
# Times whole program runs side by side: an older build against this one, a counted run
# against the plain one, maze against the same search in plain C, and the trace in MB/s.
# The two commands of a case take turns, A B A B ..., and each pair gives a ratio A/B, so a
# machine whose speed drifts still compares fairly; the medians are what to quote.
#
#   bench/compare.sh [-n RUNS] [--instructions] OLD_BIN NEW_BIN [CASE...]
#
# OLD_BIN and NEW_BIN are the bin/ folders of two builds (for example the build of the
# commit before a change, made with `git worktree add` and `cmake --preset default`).
# Without CASE, every case runs. --instructions counts instructions with valgrind's
# callgrind instead of timing (one run each; slow, but steady on a busy machine).
#
# Cases:
#   default-PROGRAM   OLD against NEW, no options, standard error into /dev/null
#   terminal-PROGRAM  the same with standard error a terminal, as when a user types it
#   zaehlen-PROGRAM   NEW --zaehlen against NEW without options
#   maze-c            NEW maze against bench/c/maze.c
#   trace-PROGRAM     OLD --zeigen into a file against NEW --zeigen, in MB/s
# PROGRAM is queens (12 queens on 12 x 12), maze (bench/mazes/sealed-8x8), sortcounter,
# sorttimer (numgen's file) or numgen.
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
if [ $# -lt 2 ]; then
    echo "Aufruf: bench/compare.sh [-n RUNS] [--instructions] OLD_BIN NEW_BIN [CASE...]" >&2
    exit 2
fi
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
shift 2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cc -O2 -o "$work/cmaze" "$here/c/maze.c"
cc -O2 -o "$work/on-terminal" "$here/c/on-terminal.c" -lutil

# Each program's folder and input: the sealed maze, 12 queens, numgen's file.
for build in old new; do
    mkdir -p "$work/$build"
    cp "$here/mazes/sealed-8x8/labyrint.def" "$work/$build/"
    (cd "$work/$build" && "$new/numgen" </dev/null >/dev/null)
done
printf '12 12\n12\n' >"$work/queens.in"
printf '8 8\n\n\n' >"$work/maze.in"
: >"$work/empty.in"

input() {
    case "$1" in
    queens) echo "$work/queens.in" ;;
    maze) echo "$work/maze.in" ;;
    *) echo "$work/empty.in" ;;
    esac
}

# One run: folder, standard error (null or terminal), input, output, command...
run() {
    local folder=$1 errors=$2 in=$3 out=$4
    shift 4
    if [ "$errors" = terminal ]; then
        (cd "$folder" && "$work/on-terminal" "$@" <"$in" >"$out")
    else
        (cd "$folder" && "$@" <"$in" >"$out" 2>/dev/null)
    fi
}

seconds() {
    local start=$EPOCHREALTIME
    run "$@"
    local end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

instructionCount() {
    local folder=$1 errors=$2 in=$3 out=$4
    shift 4
    local count=(valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file="$work/callgrind.log" "$@")
    if [ "$errors" = terminal ]; then
        (cd "$folder" && "$work/on-terminal" "${count[@]}" <"$in" >"$out")
    else
        (cd "$folder" && "${count[@]}" <"$in" >"$out" 2>/dev/null)
    fi
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind.log"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# compare NAME ERRORS INPUT "A command" "B command": B in the new folder, A in the old one
# unless the command names the new build.
compare() {
    local name=$1 errors=$2 in=$3 a=$4 b=$5
    local folderA="$work/old" folderB="$work/new"
    case "$a" in "$new"* | "$work/cmaze"*) folderA="$work/new" ;; esac
    if $instructions; then
        local ia ib
        # shellcheck disable=SC2086
        ia=$(instructionCount "$folderA" "$errors" "$in" /dev/null $a)
        # shellcheck disable=SC2086
        ib=$(instructionCount "$folderB" "$errors" "$in" /dev/null $b)
        awk -v n="$name" -v a="$ia" -v b="$ib" \
            'BEGIN { printf "%-22s A %14.0f  B %14.0f  A/B %.3f  B/A %.3f instructions\n", n, a, b, a / b, b / a }'
        return
    fi
    : >"$work/a.times"
    : >"$work/b.times"
    : >"$work/ratios"
    local i ta tb
    for ((i = 0; i <= runs; ++i)); do
        # shellcheck disable=SC2086
        ta=$(seconds "$folderA" "$errors" "$in" /dev/null $a)
        # shellcheck disable=SC2086
        tb=$(seconds "$folderB" "$errors" "$in" /dev/null $b)
        # The first pair warms the caches and is not counted.
        if [ "$i" -gt 0 ]; then
            echo "$ta" >>"$work/a.times"
            echo "$tb" >>"$work/b.times"
            awk -v a="$ta" -v b="$tb" 'BEGIN { printf "%.6f\n", b / a }' >>"$work/ratios"
        fi
    done
    printf '%-22s A %.4f s  B %.4f s  B/A %.3f (median of %d pairs)\n' "$name" \
        "$(median <"$work/a.times")" "$(median <"$work/b.times")" "$(median <"$work/ratios")" "$runs"
}

# The trace's speed: bytes over time of each side, and the speed-up B over A.
trace() {
    local program=$1 in
    in=$(input "$program")
    local bytes ta tb sa=() sb=() i
    for ((i = 0; i < 3; ++i)); do
        ta=$(seconds "$work/old" null "$in" "$work/trace.old" "$old/$program" --zeigen)
        tb=$(seconds "$work/new" null "$in" "$work/trace.new" "$new/$program" --zeigen)
        sa+=("$ta")
        sb+=("$tb")
    done
    if ! cmp -s "$work/trace.old" "$work/trace.new"; then
        echo "trace-$program: the two traces differ" >&2
        return 1
    fi
    bytes=$(wc -c <"$work/trace.new")
    ta=$(printf '%s\n' "${sa[@]}" | median)
    tb=$(printf '%s\n' "${sb[@]}" | median)
    awk -v n="trace-$program" -v by="$bytes" -v a="$ta" -v b="$tb" \
        'BEGIN { printf "%-22s A %.0f MB/s  B %.0f MB/s  B/A %.2f (%d MB, median of 3)\n", n, by / a / 1e6, by / b / 1e6, a / b, by / 1e6 }'
    rm -f "$work/trace.old" "$work/trace.new"
}

programs="queens maze sortcounter sorttimer numgen"
if [ $# -eq 0 ]; then
    set --
    for p in $programs; do set -- "$@" "default-$p"; done
    for p in $programs; do set -- "$@" "terminal-$p"; done
    for p in queens maze sortcounter sorttimer; do set -- "$@" "zaehlen-$p"; done
    set -- "$@" maze-c trace-queens trace-maze trace-sortcounter
fi

for case in "$@"; do
    program=${case#*-}
    case "$case" in
    default-*) compare "$case" null "$(input "$program")" "$old/$program" "$new/$program" ;;
    terminal-*) compare "$case" terminal "$(input "$program")" "$old/$program" "$new/$program" ;;
    zaehlen-*) compare "$case" null "$(input "$program")" "$new/$program" "$new/$program --zaehlen" ;;
    maze-c) compare "$case" null "$work/maze.in" "$work/cmaze" "$new/maze" ;;
    trace-*) trace "$program" ;;
    *) echo "bench/compare.sh: unbekannter Fall $case" >&2; exit 2 ;;
    esac
done

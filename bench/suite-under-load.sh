#!/usr/bin/env bash
# Runs the README's test command, `cmake --workflow --preset default`, again and again on a
# machine made slow in several ways, to show that no test depends on the machine's speed:
# RUNS runs in a row (5) on all cores, on one core (taskset -c 0), on two cores (taskset -c
# 0,1), and on all cores kept busy by twice as many CPU-bound processes as the machine has
# cores; then, unless --no-windows, the Windows workflow once under that load. Ends with a
# table of the runs and of every test that failed (or passed only on the windows preset's
# second run), and with status 1 if any run failed.
#
#   bench/suite-under-load.sh [--runs=N] [--no-windows] [--keep]
#
# It works in a fresh clone of what is committed (in a scratch folder, removed at the end
# unless --keep; the logs of failed runs are kept and named), so the checkout and its
# build/ stay as they are. The busy processes are started and ended by their process ids.
# Other work on the machine is part of the load: each run says how busy it was (the load
# average before and after).
set -euo pipefail

runs=5
windows=true
keep=false
for argument in "$@"; do
    case "$argument" in
    --runs=*) runs=${argument#--runs=} ;;
    --no-windows) windows=false ;;
    --keep) keep=true ;;
    -h | --help)
        sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "usage: bench/suite-under-load.sh [--runs=N] [--no-windows] [--keep]" >&2
        exit 2
        ;;
    esac
done
case "$runs" in
'' | *[!0-9]* | 0)
    echo "suite-under-load: --runs wants a whole number above 0" >&2
    exit 2
    ;;
esac

checkout=$(cd "$(dirname "$0")/.." && pwd)
cores=$(getconf _NPROCESSORS_ONLN)
scratch=$(mktemp -d)
logs=$scratch/logs
mkdir -p "$logs"

hogs=()
# The busy processes, one per entry of `hogs`; each spins until it is ended.
start_load() {
    local i
    for ((i = 0; i < 2 * cores; i++)); do
        sh -c 'while :; do :; done' &
        hogs+=($!)
    done
}
stop_load() {
    local pid
    for pid in "${hogs[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${hogs[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    hogs=()
}
finish() {
    stop_load
    if $keep || [ -n "$(ls -A "$logs")" ]; then
        # The clone goes, the logs of failed runs stay.
        $keep || rm -rf "$scratch/algodemos"
        echo "suite-under-load: logs in $logs"
    else
        rm -rf "$scratch"
    fi
}
trap finish EXIT
trap 'exit 130' INT TERM

echo "== a fresh clone of $(git -C "$checkout" rev-parse --short HEAD) in $scratch"
git clone -q "$checkout" "$scratch/algodemos"
cd "$scratch/algodemos"
echo "== building the default preset once"
cmake --preset default >"$logs/build.log" 2>&1 && cmake --build --preset default >>"$logs/build.log" 2>&1 ||
    {
        tail -n 40 "$logs/build.log"
        exit 1
    }
rm "$logs/build.log"

rows=()
failed_any=0
# The load average over the last minute, as the kernel counts it: every runnable process.
load_now() {
    cut -d ' ' -f 1 /proc/loadavg
}
# Runs the command RUNS times (or once with `once`), and notes a row for the table.
measure() {
    local name=$1 count=$2 failures=0 run start took slowest=0 load_before load_after tests
    shift 2
    local failing=""
    for ((run = 1; run <= count; run++)); do
        local log="$logs/$name-$run.log"
        load_before=$(load_now)
        start=$SECONDS
        if "$@" >"$log" 2>&1; then
            # The windows preset runs a failed test once more; one that passed so is named.
            tests=$(sed -n 's/^.*Test *#[0-9]*: \([^ ]*\) .*\*\*\*\(Failed\|Timeout\|Exception\).*$/\1/p' "$log" |
                sort -u | tr '\n' ' ')
            [ -z "$tests" ] || failing+="run $run passed on a second run of: $tests"
            rm "$log"
        else
            failures=$((failures + 1))
            failed_any=1
            tests=$(sed -n '/The following tests FAILED:/,/^Errors while running CTest/p' "$log" |
                sed -n 's/^[[:space:]]*[0-9]* - \(.*\)$/\1/p' | tr '\n' ' ')
            failing+="run $run: ${tests:-(see $log)} "
        fi
        took=$((SECONDS - start))
        [ "$took" -le "$slowest" ] || slowest=$took
        load_after=$(load_now)
        printf '%-28s run %d of %d: %s in %ds (load %s to %s)\n' "$name" "$run" "$count" \
            "$([ -e "$log" ] && echo FAILED || echo passed)" "$took" "$load_before" "$load_after"
    done
    rows+=("$(printf '%-28s %4d %7d %9ds  %s' "$name" "$count" "$failures" "$slowest" "$failing")")
}

suite="cmake --workflow --preset default"
measure "all $cores cores" "$runs" $suite
measure "one core (taskset -c 0)" "$runs" taskset -c 0 $suite
measure "two cores (taskset -c 0,1)" "$runs" taskset -c 0,1 $suite
start_load
measure "$cores cores, $((2 * cores)) busy processes" "$runs" $suite
stop_load

if $windows; then
    echo "== building the windows preset once"
    cmake --preset windows >"$logs/windows-build.log" 2>&1 &&
        cmake --build --preset windows >>"$logs/windows-build.log" 2>&1 || {
        tail -n 40 "$logs/windows-build.log"
        exit 1
    }
    rm "$logs/windows-build.log"
    start_load
    measure "windows, $((2 * cores)) busy processes" 1 cmake --workflow --preset windows
    stop_load
    # The prefix's wine server goes with the clone.
    WINEPREFIX="$PWD/build/windows/wineprefix" wineserver -k 2>/dev/null || true
fi

echo "== summary ($(date -u '+%Y-%m-%d %H:%M UTC'), $(git rev-parse --short HEAD), $cores cores)"
printf '%-28s %4s %7s %10s  %s\n' "configuration" "runs" "failed" "slowest" "failing tests"
printf '%s\n' "${rows[@]}"
exit $failed_any

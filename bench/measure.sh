#!/usr/bin/env bash
# Every figure of docs/performance.md in one command. Builds, in FOLDER, the build before
# the views (d5f1c13), the build the trace's goal was set on (255ecaa) and this working
# tree, each as RelWithDebInfo (the presets' flags) and as Release (-O3), and this tree
# twice more with its functions aligned otherwise (-falign-functions=32 and =64); then runs
# bench/compare.sh on them, in processor time and in instructions, and measures queens'
# cost per call for n = 8 to 13. Writes what it measured to standard output and to
# FOLDER/report.txt. On a busy machine it takes an hour or more.
#
#   bench/measure.sh [-n PAIRS] [FOLDER]
#
# PAIRS: pairs each case counts (at least 21, the default). FOLDER: where the builds go
# (default /tmp/algodemos-measure); builds found there are built again only where their
# sources changed.
set -euo pipefail

pairs=21
while [ $# -gt 0 ]; do
    case "$1" in
    -n) pairs="$2"; shift 2 ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) break ;;
    esac
done
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
folder=${1:-/tmp/algodemos-measure}
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
report="$folder/report.txt"
: >"$report"

say() {
    echo "$@" | tee -a "$report"
}

# build NAME SOURCE TYPE [FLAGS]: the programs of SOURCE in $folder/NAME, no tests.
build() {
    local name=$1 source=$2 type=$3 flags=${4:-}
    cmake -S "$source" -B "$folder/$name" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
        -DBUILD_TESTING=OFF -DCMAKE_CXX_FLAGS="$flags" >/dev/null
    cmake --build "$folder/$name" >/dev/null
}

for commit in d5f1c13 255ecaa; do
    if [ ! -d "$folder/src-$commit" ]; then
        mkdir -p "$folder/src-$commit"
        git -C "$root" archive "$commit" | tar -x -C "$folder/src-$commit"
    fi
done

for type in RelWithDebInfo Release; do
    build "d5f1c13-$type" "$folder/src-d5f1c13" "$type"
    build "255ecaa-$type" "$folder/src-255ecaa" "$type"
    build "this-$type" "$root" "$type"
    build "this-$type-align32" "$root" "$type" -falign-functions=32
    build "this-$type-align64" "$root" "$type" -falign-functions=64
done

say "Measured on $(date -u +%Y-%m-%d), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)," \
    "$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1); $pairs pairs a case."

# Instructions a call of dame, and the time a call in the series (median of 11 series).
costPerCall() {
    local bin=$1 n calls base full
    for n in 8 9 10 11 12 13; do
        calls=$(printf '%d %d\n%d\n' "$n" "$n" "$n" | "$bin/queens" --zaehlen |
            sed -n 's/^Aufrufe von dame: //p')
        base=$(printf '%d %d\n0\n' "$n" "$n" | valgrind --tool=callgrind \
            --callgrind-out-file=/dev/null "$bin/queens" 2>&1 >/dev/null |
            sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
        full=$(printf '%d %d\n%d\n' "$n" "$n" "$n" | valgrind --tool=callgrind \
            --callgrind-out-file=/dev/null "$bin/queens" 2>&1 >/dev/null |
            sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
        for _ in 1 2 3 4 5 6 7 8 9 10 11; do
            "$bin/queens" --reihe="$n..$n" | awk -v n="$n" '$1 == n { sub(",", ".", $5); print $5 }'
        done | sort -g | awk -v n="$n" -v c="$calls" -v a="$base" -v b="$full" \
            '{ v[NR] = $1 } END { printf "n = %2d  %9d calls  %6.1f instructions a call  %6.2f ns a call\n", n, c, (b - a) / c, v[(NR + 1) / 2] * 1e6 / c }'
    done
}

# Every case but the trace, which has its own older build.
cases=()
for p in queens maze sortcounter sorttimer numgen; do cases+=("default-$p" "terminal-$p"); done
for p in queens maze sortcounter sorttimer; do cases+=("zaehlen-$p" "reihe-$p"); done
cases+=(picture-queens picture-maze queens-c maze-c)
# The ratios that must hold whatever the alignment.
placed=(default-queens default-maze default-sortcounter default-sorttimer)
for p in queens maze sortcounter sorttimer; do placed+=("zaehlen-$p" "reihe-$p"); done

for type in RelWithDebInfo Release; do
    this="$folder/this-$type/bin"
    say ""
    say "== $type: this tree against d5f1c13, and its own plain runs"
    "$here/compare.sh" -n "$pairs" "$folder/d5f1c13-$type/bin" "$this" "${cases[@]}" |
        tee -a "$report"
    "$here/compare.sh" --instructions -n "$pairs" "$folder/d5f1c13-$type/bin" "$this" \
        "${cases[@]}" | tee -a "$report"
    say "== $type: the trace against 255ecaa"
    "$here/compare.sh" -n "$pairs" "$folder/255ecaa-$type/bin" "$this" \
        trace-queens trace-maze trace-sortcounter | tee -a "$report"
    "$here/compare.sh" --instructions -n "$pairs" "$folder/255ecaa-$type/bin" "$this" \
        trace-queens | tee -a "$report"
    say "== $type: queens' cost per call"
    costPerCall "$this" | tee -a "$report"
    for variant in align32 align64; do
        say "== $type, functions aligned otherwise (-falign-functions=${variant#align})"
        "$here/compare.sh" -n "$pairs" "$folder/d5f1c13-$type/bin" \
            "$folder/this-$type-$variant/bin" "${placed[@]}" | tee -a "$report"
    done
done
say ""
say "Written to $report"

#!/usr/bin/env bash
# One session that stays open all day: PAIRS pairs of a generated series, each through the whole
# main path with a zoom and MOVES pointer moves over each plot (make-scenario.sh), run once for
# 100 pairs and once for PAIRS, and the peak resident memory of each run (/usr/bin/time -v).
# Nothing may be kept per command, so the two must agree within a few percent.
#
#   bash bench/long-session/long-session.sh BUILD_DIR [PAIRS] [MOVES] [POINTS]
set -euo pipefail
build=${1:?usage: long-session.sh BUILD_DIR [PAIRS] [MOVES] [POINTS]}
pairs=${2:-1000}
moves=${3:-1000}
points=${4:-500}
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$build/bin/orivane")
work=$(mktemp -d /tmp/orivane-long-XXXXXX)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data TZ=UTC LC_ALL=C

mkdir -p "$work/series"
"$build/bin/orivane_samplegen" "$work/series" --series "$pairs" "$points" "$points"

run() {  # pairs: prints the peak resident memory in kB and the wall time in seconds
    rm -rf "$work/config" "$work/data" "$work/out"
    mkdir -p "$work/out"
    # The scenario is streamed to the runner, which reads it line by line, so its size (millions
    # of lines) reaches neither the disk nor the session's memory.
    bash "$here/make-scenario.sh" "$work/series" "$work/out" "$1" "$moves" |
        /usr/bin/time -v -o "$work/time.txt" "$program" --script /dev/stdin > "$work/transcript.txt"
    if grep -q '^\(ERROR\|STOP\|UNUSED\|IGNORED\)' "$work/transcript.txt"; then
        grep -m 3 '^\(ERROR\|STOP\|UNUSED\|IGNORED\)' "$work/transcript.txt" >&2
        exit 1
    fi
    awk -F': ' '/Maximum resident set size/ {rss = $2}
                /Elapsed \(wall clock\)/ {wall = $2}
                END {printf "%s %s", rss, wall}' "$work/time.txt"
}

read -r small smallWall <<< "$(run 100)"
read -r large largeWall <<< "$(run "$pairs")"
echo "pairs of $points + $points points, $moves pointer moves over each plot of a pair"
for run in "100 $small $smallWall" "$pairs $large $largeWall"; do
    awk -v r="$run" 'BEGIN {split(r, a, " ");
        printf "%6s pairs: peak resident memory %8.1f MB (%s kB), wall time %s\n", a[1], a[2] / 1024, a[2], a[3]}'
done
awk -v a="$small" -v b="$large" 'BEGIN {printf "growth: %+.1f %%\n", 100 * (b - a) / a}'

#!/usr/bin/env bash
# Whole-program timings of `orivane analyze`: 200 generated pairs of 2,000-point scans with -j 1
# and -j 2, and one pair of the largest scans the program reads (32767 + 32767 points).
#
#   bash bench/analyze-timing.sh [BUILD_DIR]
#
# Build a Release tree first (cmake -DCMAKE_BUILD_TYPE=Release). Prints the times, pairs per
# second and the speed-up, with the machine they ran on.
set -euo pipefail
build=${1:-build}
analyze="$build/bin/orivane"
gen="$build/bin/orivane_samplegen"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No user settings reach the timings.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

mkdir -p "$work/series" "$work/largest"
"$gen" "$work/series" --series 200 2000 2000
"$gen" "$work/largest" --series 1 32767 32767

seconds() {  # runs the command; prints its wall time, then its processor time, in seconds
    local TIMEFORMAT='%R %U %S' t
    t=$( { time "$@" >/dev/null; } 2>&1 )
    awk -v t="$t" 'BEGIN{split(t, a, " "); printf "%s %.2f", a[1], a[2] + a[3]}'
}

run() {  # jobs outdir
    rm -rf "$work/$2"
    seconds "$analyze" analyze --series "$work/series/s1a.xyp" --out "$work/$2" -j "$1" --quiet \
        --clock "2026-12-15 10:30:00"
}

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
read -r t1 c1 <<<"$(run 1 j1)"
read -r t2 c2 <<<"$(run 2 j2)"
# The information files name their directory; apart from that both runs wrote the same bytes.
cmp <(cd "$work/j1" && cat ./* | sed "s#$work/j1#DIR#g") \
    <(cd "$work/j2" && cat ./* | sed "s#$work/j2#DIR#g") >/dev/null 2>&1 ||
    echo "note: the result files of -j 1 and -j 2 differ"
printf '200 pairs of 2,000 points, -j 1: %.2f s (%.1f pairs/s), processor %.2f s\n' "$t1" \
    "$(awk "BEGIN{print 200 / $t1}")" "$c1"
printf '200 pairs of 2,000 points, -j 2: %.2f s (%.1f pairs/s), processor %.2f s, speed-up %.2f\n' \
    "$t2" "$(awk "BEGIN{print 200 / $t2}")" "$c2" "$(awk "BEGIN{print $t1 / $t2}")"
read -r tl cl <<<"$(seconds "$analyze" analyze "$work/largest/s1a.xyp" "$work/largest/s2.xyp" \
    --out "$work/l" --quiet)"
printf 'one pair of 32,767 + 32,767 points: %.2f s, processor %.2f s\n' "$tl" "$cl"

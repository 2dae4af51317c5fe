#!/usr/bin/env bash
# Whole-program timing of `orivane analyze` over 1,000, 10,000 and 100,000 pairs of small scans
# (200 + 200 points, --quiet): the time per pair and the peak memory of each run, and both as a
# ratio to the 1,000-pair run. Neither may grow with the number of pairs (nor with the files
# already in the output folder): the ratios stay within 1.2.
#
#   bash bench/analyze-linear.sh [BUILD_DIR] [JOBS] [COUNTS...]
#
# Build a Release tree first. The pairs are 50 generated pairs linked under new names again and
# again, listed in a --pairs list; the run needs about 3 GB of disk for 100,000 pairs.
set -euo pipefail
build=${1:-build}
jobs=${2:-4}
shift $(($# < 2 ? $# : 2))
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 10000 100000)
orivane="$build/bin/orivane"
gen="$build/bin/orivane_samplegen"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

mkdir -p "$work/made"
"$gen" "$work/made" --series 50 200 200

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), -j $jobs"
printf '%8s %9s %10s %11s %10s %10s\n' pairs seconds "ms/pair" "peak KB" "time x" "memory x"
base_ms="" base_kb=""
for n in "${counts[@]}"; do
    rm -rf "$work/in" "$work/out"
    mkdir -p "$work/in"
    python3 "$(dirname "$0")/link-pairs.py" "$work/made" "$work/in" "$n" 50
    /usr/bin/time -f '%e %M' -o "$work/time" "$orivane" analyze --pairs "$work/in/pairs.csv" \
        --out "$work/out" -j "$jobs" --quiet --clock "2026-12-15 10:30:00" >"$work/records.csv" ||
        echo "note: some pairs failed ($(grep -c ',failed,' "$work/records.csv") of $n)"
    read -r seconds kb <"$work/time"
    ms=$(awk -v s="$seconds" -v n="$n" 'BEGIN{printf "%.3f", 1000 * s / n}')
    [ -n "$base_ms" ] || { base_ms=$ms; base_kb=$kb; }
    printf '%8d %9.2f %10.3f %11d %10.2f %10.2f\n' "$n" "$seconds" "$ms" "$kb" \
        "$(awk -v a="$ms" -v b="$base_ms" 'BEGIN{print a / b}')" \
        "$(awk -v a="$kb" -v b="$base_kb" 'BEGIN{print a / b}')"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

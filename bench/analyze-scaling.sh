#!/usr/bin/env bash
# Throughput of `orivane analyze -j N` over 10,000 pairs of 2,000 + 2,000 points: pairs per
# second at N = 1, 2, 4, 8 and the machine's cores, the speed-up, and the single writer's share
# of the wall time: the processor time of the main thread (which files every pair's results and
# log lines and writes the records) over the run's wall time, sampled from /proc during the run.
#
#   bash bench/analyze-scaling.sh [BUILD_DIR] [PAIRS]
#
# Build a Release tree first; needs about 2 GB of disk for 10,000 pairs.
set -euo pipefail
build=${1:-build}
count=${2:-10000}
orivane="$build/bin/orivane"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$work/made" "$work/in"
"$build/bin/orivane_samplegen" "$work/made" --series 20 2000 2000
python3 "$(dirname "$0")/link-pairs.py" "$work/made" "$work/in" "$count" 20

cores=$(nproc)
jobs=(1 2 4 8)
[ "$cores" -gt 8 ] && jobs+=("$cores")
echo "machine: $cores cores, load $(cut -d' ' -f1-3 /proc/loadavg); $count pairs of 2,000 + 2,000 points"
printf '%4s %9s %12s %9s %14s\n' N seconds "pairs/s" speed-up "writer share"
t1=""
for n in "${jobs[@]}"; do
    [ "$n" -le "$cores" ] || continue
    rm -rf "$work/out"
    start=$(date +%s.%N)
    "$orivane" analyze --pairs "$work/in/pairs.csv" --out "$work/out" -j "$n" --quiet \
        --clock "2026-12-15 10:30:00" >"$work/records.csv" &
    pid=$!
    # The writer is the main thread: its processor time, sampled until the run ends.
    writer=0
    while kill -0 "$pid" 2>/dev/null; do
        w=$(awk '{print $14 + $15}' "/proc/$pid/task/$pid/stat" 2>/dev/null || echo "$writer")
        writer=$w
        sleep 0.2
    done
    wait "$pid" || echo "note: some pairs failed"
    end=$(date +%s.%N)
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN{print b - a}')
    [ -n "$t1" ] || t1=$seconds
    printf '%4d %9.2f %12.1f %9.2f %13.0f%%\n' "$n" "$seconds" \
        "$(awk -v s="$seconds" -v c="$count" 'BEGIN{print c / s}')" \
        "$(awk -v a="$t1" -v b="$seconds" 'BEGIN{print a / b}')" \
        "$(awk -v w="$writer" -v s="$seconds" -v hz="$(getconf CLK_TCK)" 'BEGIN{print 100 * w / hz / s}')"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

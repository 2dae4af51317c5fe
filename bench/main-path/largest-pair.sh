#!/usr/bin/env bash
# The whole headless main path on the largest pair the program accepts (a 32767-point peak and a
# 32767-point omega scan): read the peak, accept its background, read the omega scan, correct,
# integrate, file the log line and store the three result files. Prints the wall time and peak
# memory of each run (from /usr/bin/time -v), then the same for a run that only starts and ends,
# so the work of the path can be told from start-up.
#
#   bash bench/main-path/largest-pair.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?usage: largest-pair.sh BUILD_DIR [RUNS]}
runs=${2:-10}
exe=$(realpath "$build/bin/orivane_headless")
work=$(mktemp -d /tmp/orivane-pair-XXXXXX)
trap 'rm -rf "$work"' EXIT
n=32767

# The same shapes as the correction-path benchmark: a Gaussian Bragg peak over 40.68 to 42.68
# degrees two theta and an omega scan over -15 to 15 degrees, lines ended in CR LF.
awk -v n=$n 'BEGIN {
    printf "Generated Bragg peak for the whole-path timing\r\n 2theta = 41.68\r\n I = 0.5\r\n R = 0.2\r\n";
    for (i = 0; i < n; ++i) {
        x = 40.68 + 2.0 * i / (n - 1);
        g = exp(-4 * log(2.0) * ((x - 41.68) / 0.07) ^ 2);
        printf "%.10g %.10g\r\n", x, 60 + 12000 * g + (i % 7);
    }
}' > "$work/peak.xyp"
awk -v n=$n 'BEGIN {
    printf "Generated omega scan for the whole-path timing\r\n 2theta = 41.68\r\n I = 0.5\r\n R = 0.2\r\n";
    for (i = 0; i < n; ++i) {
        w = -15.0 + 30.0 * i / (n - 1);
        t = exp(-4 * log(2.0) * (w / 2.5) ^ 2);
        printf "%.10g %.10g\r\n", w, 60 + 9000 * t + 2500 * cos(w / 20) + (i % 5);
    }
}' > "$work/scan.xyp"

cat > "$work/path.scn" <<SCN
answer $work/config/orivane
press OK
start
clock 2026-12-15 10:30:00
type OutputDirBox $work
choose $work/peak.xyp
click PeakBrowse
mousedown PeakPlot right none 41.5 100
choose $work/scan.xyp
click RockBrowse
type SmoothNumBox 5
click AutoInteg
answer 0
answer 14.5
click CorrectRockingCurve
answer Largest pair
click StoreResults
print IRCPlot.Integral.text
SCN
cat > "$work/start.scn" <<SCN
answer $work/config/orivane
press OK
start
SCN

run() {
    local script=$1 label=$2
    local best=999999 sum=0 rss=0 cpu=999999
    for ((r = 0; r < runs; ++r)); do
        rm -rf "$work/config" "$work/data"
        local t0 t1 ms kb
        t0=$EPOCHREALTIME
        HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
            /usr/bin/time -v "$exe" --script "$script" > "$work/out.txt" 2> "$work/time.txt" || { cat "$work/out.txt" "$work/time.txt" | head -30; exit 1; }
        t1=$EPOCHREALTIME
        ms=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%d", (b - a) * 1000 + 0.5 }')
        kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
        local c
        c=$(awk -F': ' '/User time|System time/ { s += $2 } END { printf "%d", s * 1000 + 0.5 }' \
            "$work/time.txt")
        ((c < cpu)) && cpu=$c
        ((ms < best)) && best=$ms
        sum=$((sum + ms))
        ((kb > rss)) && rss=$kb
    done
    printf '%-26s wall best %4d ms, mean %4d ms; CPU best %4d ms; peak RSS %6d kB (%d runs)\n' \
        "$label" "$best" "$((sum / runs))" "$cpu" "$rss" "$runs"
}

run "$work/path.scn" "main path, 32767 + 32767"
grep -q "Integral" "$work/out.txt" || { cat "$work/out.txt"; exit 1; }
ls -l "$work"/*.crc "$work"/*.ovl | awk '{ print "  " $5 " bytes  " $NF }'
run "$work/start.scn" "start-up only"

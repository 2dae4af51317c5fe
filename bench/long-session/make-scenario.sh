#!/usr/bin/env bash
# Prints a scenario that takes one session through PAIRS pairs of a generated series (peaks
# s1a.xyp, s2a.xyp, ... and omega scans s2.xyp, s3.xyp, ... in SERIES_DIR, as orivane_samplegen
# --series writes them), each through the whole main path: read the peak, accept its
# background, zoom in and out, file the peak record, read the omega scan, correct, integrate,
# file the omega-scan line and store the result files into OUT_DIR; with MOVES pointer moves
# over each plot the pair draws on.
#
#   bash make-scenario.sh SERIES_DIR OUT_DIR PAIRS [MOVES] > long.scn
set -euo pipefail
series=${1:?usage: make-scenario.sh SERIES_DIR OUT_DIR PAIRS [MOVES]}
out=${2:?usage: make-scenario.sh SERIES_DIR OUT_DIR PAIRS [MOVES]}
pairs=${3:?usage: make-scenario.sh SERIES_DIR OUT_DIR PAIRS [MOVES]}
moves=${4:-1000}
HOME_DIR=${HOME_DIR:-$(dirname "$out")}

awk -v series="$series" -v out="$out" -v pairs="$pairs" -v moves="$moves" -v home="$HOME_DIR" '
function sweep(window, lo, hi, ylo, yhi,    k) {
    # Back and forth across the plot, so that every read-out and rubber band is redrawn.
    for (k = 0; k < moves; ++k)
        printf "mousemove %s %.4f %.1f\n", window, lo + (hi - lo) * (k % 97) / 96,
               ylo + (yhi - ylo) * (k % 31) / 30
}
BEGIN {
    printf "answer %s/config/orivane\npress OK\nstart\nclock 2026-12-15 10:30:00\n", home
    printf "type InputDirBox %s\ntype OutputDirBox %s\n", series, out
    for (i = 1; i <= pairs; ++i) {
        printf "echo pair %d\n", i
        printf "type PeakNameBox s%da.xyp\ntype RockNameBox s%d.xyp\n", i, i + 1
        printf "click ReadPeakFile\nmousedown PeakPlot right none 41.5 100\n"
        # A left click zooms to the intensity under the pointer, a double click unzooms.
        printf "mousedown PeakPlot left none 41.68 3000\nmouseup PeakPlot left none 41.68 3000\n"
        sweep("PeakPlot", 41.3, 42.1, 0, 3000)
        printf "dblclick PeakPlot 41.68 3000\n"
        sweep("PeakPlot", 40.7, 42.6, 0, 12000)
        printf "click PeakPlot.PrintToLog\n"
        printf "click ReadRockFile\ntype SmoothNumBox 5\nanswer 0\nclick CorrectRockingCurve\n"
        sweep("RockPlot", -14, 14, 0, 12000)
        sweep("OvlPlot", 0, 14, 0, 12000)
        printf "answer 5\nclick IntegrateRockCurve\n"
        sweep("IRCPlot", 0, 5, 0, 2000)
        printf "click IRCPlot.PrintToLog\nanswer pair %d\nclick StoreResults\n", i
    }
    printf "print IRCPlot.Integral.text\n"
}'

#!/usr/bin/env bash
# Mistyped command lines as a user types them: each ends with status 2 and a message on standard
# error, whether or not there is a display, and never reaches Qt (which would abort, status 134,
# or open the window). And the window program, given nothing to show it on, says so the same way.
#
#   Refusals.sh ORIVANE WORK_DIR
set -uo pipefail
orivane=$1
work=$2
rm -rf "$work"
mkdir -p "$work/folder"
: >"$work/peak.xyp"
: >"$work/tour.scn"
failures=0

# Each case: the expected text on standard error, then the command line. Run without a display,
# and with one named that does not exist, so a line that wrongly reached the window would fail
# differently in each.
while IFS='|' read -r expected args; do
    read -ra words <<<"$args"
    for display in none :97; do
        if [ "$display" = none ]; then
            err=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
                "$orivane" "${words[@]}" 2>&1 >/dev/null)
        else
            err=$(cd "$work" && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$display \
                "$orivane" "${words[@]}" 2>&1 >/dev/null)
        fi
        status=$?
        if [ "$status" -ne 2 ] || ! grep -qF -- "$expected" <<<"$err"; then
            echo "FAILED: orivane $args (display $display): status $status, '$err'" >&2
            failures=$((failures + 1))
        fi
    done
done <<'EOF_CASES'
orivane: unknown command 'analyse' (did you mean 'analyze'?)|analyse x y
orivane: unknown command 'conver' (did you mean 'convert'?)|conver a.raw
orivane: unknown option '--verison' (did you mean '--version'?)|--verison
orivane: unknown option '--scirpt' (did you mean '--script'?)|--scirpt=demo.scn
orivane: unknown option '-x'|-x
orivane: unknown command 'frobnicate'|frobnicate
orivane: no such file 'missing.xyp'|peak.xyp missing.xyp
orivane: 'folder' is a folder, not a data file|folder
at most two files|peak.xyp peak.xyp peak.xyp
orivane: the option '-style' needs a value|-style
the window needs a display, and none could be opened|
the window needs a display, and none could be opened|peak.xyp
the window needs a display, and none could be opened|-style fusion peak.xyp
the window needs a display, and none could be opened|--tour tour.scn pictures
EOF_CASES

[ "$failures" -eq 0 ] || exit 1
echo "every mistyped command line is refused"

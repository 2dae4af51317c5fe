#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) twice, in two build trees, and requires the two
# to be byte for byte the same and lintian --pedantic to find no error or warning in it; then
# tries it as a user of a fresh Debian 12 machine would: in a new, minimal Debian 12 root
# (mmdebstrap, entered with chroot) the package is installed with apt-get, the installed program
# answers --version and --help and refuses a mistyped command line, replays the README's
# volume-fraction scenario and analyses the sample pair, its window opens on a virtual screen
# (Xvfb) with the class its menu entry names, and removing the package takes all its files and
# media types away again.
#
#   bash scripts/package-test.sh [BUILD_DIR]     (default build-package; an existing build tree
#                                                 is used as it is configured; the second build
#                                                 is made afresh in BUILD_DIR-again)
#
# Needs root and Debian's mirror; takes several minutes (mostly the new root's packages), so CI
# does not run it. Inside the root the script runs itself again with --inside.
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
    deb=$2
    export DEBIAN_FRONTEND=noninteractive
    step() { echo "== $*"; }
    fail() {
        echo "FAILED: $*" >&2
        exit 1
    }
    # What a desktop machine has, so that the package's media types, menu entry and icon are
    # taken in by the triggers of these packages, as on a user's machine.
    step "the desktop's databases (shared-mime-info, desktop-file-utils, hicolor-icon-theme)"
    apt-get install -y --no-install-recommends shared-mime-info desktop-file-utils \
        hicolor-icon-theme >/dev/null

    step "apt-get install $deb (without recommended packages: the dependencies must suffice)"
    apt-get install -y --no-install-recommends "$deb"
    version=$(dpkg-query -W -f='${Version}' orivane)
    version=${version%-*}

    step "every library the programs and Qt's display plugin load is installed"
    for f in /usr/bin/orivane /usr/libexec/orivane/orivane-window \
        /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so; do
        [ -e "$f" ] || fail "$f is missing"
        if ldd "$f" | grep 'not found'; then fail "$f lacks libraries"; fi
    done

    step "orivane --version, --help, the manual page"
    [ "$(orivane --version)" = "orivane $version" ] || fail "--version says '$(orivane --version)'"
    help=$(orivane --help)
    for word in orivane-window --script analyze convert; do
        grep -q -e "$word" <<<"$help" || fail "--help does not name $word"
    done
    [ -f /usr/share/man/man1/orivane.1.gz ] || fail "no manual page"
    status=0
    orivane analyse x y 2>"/tmp/refused" || status=$?
    { [ "$status" -eq 2 ] && grep -qF "did you mean 'analyze'?" /tmp/refused; } ||
        fail "a mistyped command: status $status, $(cat /tmp/refused)"
    status=0
    env -u DISPLAY orivane 2>"/tmp/refused" || status=$?
    { [ "$status" -eq 2 ] && grep -qF "the window needs a display" /tmp/refused; } ||
        fail "the window without a display: status $status, $(cat /tmp/refused)"

    step "the desktop took in the media types and the menu entry"
    [ -f /usr/share/mime/application/x-xrdml+xml.xml ] || fail "media types not registered"
    grep -q 'x-xrdml+xml=.*org.orivane.Orivane.desktop' /usr/share/applications/mimeinfo.cache ||
        fail "the menu entry does not open XRDML files"

    step "the README's volume-fraction scenario through the installed program"
    work=$(mktemp -d)
    cat >"$work/volume.scn" <<EOF
answer $work/config/orivane
press OK
start
type OutputDirBox $work
click ReadPeakFile
mousedown PeakPlot right none 41.5 100
click ReadRockFile
type SmoothNumBox 5
answer -0.021
click CorrectRockingCurve
answer 14.5
click IntegrateRockCurve
click IRCPlot.PrintToLog
answer Sample data
click StoreResults
print IRCPlot.Integral.text
EOF
    status=0
    (cd "$work" && HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
        orivane --script volume.scn) >"$work/transcript" || status=$?
    cat "$work/transcript"
    [ "$status" -eq 0 ] || fail "the scenario ended with status $status"
    grep -qF 'IRCPlot.Integral.text = Raw integral = \n72.6371 cps.radians\nIntegral = 61.7373\nInt at OP = 342.2\n' \
        "$work/transcript" || fail "the scenario's volume fraction differs"
    [ -f "$work/textured rocking curve.crc" ] || fail "no result files"

    step "orivane analyze on the installed sample pair"
    HOME=$work orivane analyze "/usr/share/orivane/textured peak.xyp" \
        "/usr/share/orivane/textured rocking curve.xyp" --smooth 5 --centre -0.021 \
        --out "$work/batch" --quiet >"$work/records.csv"
    grep -q ',ok,.*,72\.637' "$work/records.csv" || fail "analyze: $(cat "$work/records.csv")"

    step "the window on a virtual screen"
    apt-get install -y --no-install-recommends xvfb xauth x11-utils >/dev/null
    mkdir "$work/window"
    # A first start: the window asks where to keep the settings. Seeing that dialog mapped shows
    # that the window program started, with its libraries and its display plugin; its class is
    # the one the menu entry names, so that a dock ties the window to the entry and its icon.
    class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/org.orivane.Orivane.desktop)
    # shellcheck disable=SC2016 # the inner script expands its own variables
    HOME=$work/window XDG_CONFIG_HOME=$work/window/config XDG_DATA_HOME=$work/window/data \
        xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
            orivane 2>"$1/window.err" &
            pid=$!
            for _ in $(seq 120); do
                dialog=$(xwininfo -root -tree | sed -n "s/^ *\(0x[0-9a-f]*\) \"First use of program\".*/\1/p")
                if [ -n "$dialog" ]; then
                    class=$(xprop -id "$dialog" WM_CLASS)
                    kill "$pid"
                    grep -qF "\"$2\"" <<<"$class" && exit 0
                    echo "$class"
                    exit 1
                fi
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.5
            done
            xwininfo -root -tree
            kill "$pid" 2>/dev/null
            exit 1' window "$work" "$class" || {
        cat "$work/window.err"
        fail "the window did not show its first-start dialog of class $class"
    }

    step "apt-get purge orivane"
    apt-get purge -y orivane
    for f in /usr/bin/orivane /usr/libexec/orivane /usr/share/orivane /usr/share/doc/orivane \
        /usr/share/man/man1/orivane.1.gz /usr/share/applications/org.orivane.Orivane.desktop \
        /usr/share/metainfo/org.orivane.Orivane.metainfo.xml \
        /usr/share/mime/application/x-xrdml+xml.xml; do
        [ ! -e "$f" ] || fail "$f is left after removal"
    done
    if grep -q orivane /usr/share/applications/mimeinfo.cache 2>/dev/null; then
        fail "the menu entry is still offered for data files"
    fi
    echo "== the package installs, runs and uninstalls on a fresh Debian 12"
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "package-test.sh: run as root (it makes a Debian root and enters it with chroot)" >&2
    exit 1
fi
cd "$(dirname "$0")/.."
start=$(date +%s)
bash scripts/install-deps.sh mmdebstrap lintian
build=${1:-build-package}
debs=$(ORIVANE_JOBS=4 bash scripts/package.sh "$build")
mapfile -t packages <<<"$debs"
deb=$(printf '%s\n' "${packages[@]}" | grep '/orivane_')
for p in "${packages[@]}"; do
    dpkg-deb --info "$p" | grep -E '^ (Package|Version|Section|Depends|Built-Using):'
done

echo "== lintian --pedantic"
bash scripts/lint-package.sh "${packages[@]}"

echo "== a second build of the same tree, afresh in another folder, gives the same package"
rm -rf "$build-again"
again=$(ORIVANE_JOBS=4 bash scripts/package.sh "$build-again" | grep '/orivane_')
if ! cmp "$deb" "$again"; then
    diff <(dpkg-deb -I "$deb"; dpkg-deb -c "$deb") <(dpkg-deb -I "$again"; dpkg-deb -c "$again") || true
    echo "FAILED: two builds of one tree give different packages" >&2
    exit 1
fi

name=$(basename "$deb")
mmdebstrap --variant=apt --mode=root \
    --customize-hook="copy-in '$deb' scripts/package-test.sh /tmp" \
    --customize-hook="chroot \"\$1\" bash /tmp/package-test.sh --inside '/tmp/$name'" \
    bookworm /dev/null
echo "package test passed in $(($(date +%s) - start)) s"

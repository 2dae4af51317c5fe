#!/usr/bin/env bash
# `cmake --install` into a scratch DESTDIR under /usr, as the Debian package is made, and what a
# desktop and a user read from it: the files in their places, the menu entry and the software
# centre's description valid and agreeing with each other, each data format recognised under its
# media type, the manual page without troff warnings, and the installed program running from its
# new place on the installed sample data.
#
#   CheckInstall.sh BUILD_DIR VERSION WORK_DIR
set -euo pipefail
build=$1
version=$2
work=$3
id=org.orivane.Orivane

rm -rf "$work"
mkdir -p "$work"
DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >/dev/null
usr=$work/dest/usr
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# The files in their places.
expected=(bin/orivane libexec/orivane/orivane-window
          "share/orivane/textured peak.xyp" "share/orivane/textured rocking curve.xyp"
          share/orivane/guide/guide.md share/orivane/guide/README.md
          share/doc/orivane/copyright share/doc/orivane/changelog.gz
          share/doc/orivane/changelog.Debian.gz
          share/man/man1/orivane.1.gz "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
          "share/mime/packages/$id.xml" "share/icons/hicolor/scalable/apps/$id.svg")
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
for f in "${expected[@]}"; do
    [ -f "$usr/$f" ] || fail "$f is not installed"
done
# What is not the users': the developers' pages, the runner alone (`orivane --script` is the
# same), a second copy of the licence beside the copyright file.
for f in share/orivane/guide/fuzzing.md share/orivane/guide/dev bin/orivane_headless \
    share/doc/orivane/LICENSE share/doc/orivane/guide.md; do
    [ ! -e "$usr/$f" ] || fail "$f is installed"
done
# Every picture the installed guide shows is there beside it.
while read -r picture; do
    [ -f "$usr/share/orivane/guide/$picture" ] || fail "the guide's picture $picture is not installed"
done < <(grep -o '](images/[^)]*)' "$usr/share/orivane/guide/guide.md" | sed 's/^](//; s/)$//')
# The changelogs: Debian's names this version, the project's is CHANGELOG.md; both compressed
# without a name or time, so that two builds give the same bytes.
zcat "$usr/share/doc/orivane/changelog.Debian.gz" | head -n 1 |
    grep -q "^orivane ($version-1) " || fail "changelog.Debian.gz does not begin with $version-1"
zcat "$usr/share/doc/orivane/changelog.gz" | grep -q "^## $version — " ||
    fail "changelog.gz has no release $version"
for f in share/doc/orivane/changelog.gz share/doc/orivane/changelog.Debian.gz \
    share/man/man1/orivane.1.gz; do
    { gzip -t "$usr/$f" && [ "$(od -An -tu4 -j4 -N4 "$usr/$f" | tr -d ' ')" = 0 ]; } ||
        fail "$f carries a time"
done

# The menu entry: valid, starting an installed program, with an installed icon.
entry=$usr/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$usr/bin/$exec_program" ] || fail "the desktop entry starts $exec_program, not installed"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$icon" = "$id" ] || fail "the desktop entry's icon is $icon"

# The software centre's description: valid, naming the entry, at this version.
metainfo=$usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "the metainfo does not validate"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not name the desktop entry"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, the program is $version"

# The media types: the entry, the description and the type definitions name the same ones, and a
# file of each format is recognised as its type (by name, and by content where the name says
# nothing).
entry_types=$(sed -n 's/^MimeType=//p' "$entry" | tr ';' '\n' | sed '/^$/d' | sort)
provided=$(grep -o '<mediatype>[^<]*' "$metainfo" | sed 's/<mediatype>//' | sort)
defined=$(grep -o '<mime-type type="[^"]*"' "$usr/share/mime/packages/$id.xml" | cut -d'"' -f2 |
          sort)
[ "$entry_types" = "$provided" ] || fail "the entry's and the metainfo's media types differ"
[ "$entry_types" = "$defined" ] || fail "the entry's media types are not the ones defined"

# The type database is a thousand small files: made in memory where there is a memory file system,
# and without syncing each, it takes a second rather than ten on a busy disk.
mime=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d -p "$work")
trap 'rm -rf "$mime"' EXIT
mkdir -p "$mime/mime/packages" "$work/files/zipped/Data0" "$work/files/zipped/Experiment0"
cp /usr/share/mime/packages/freedesktop.org.xml "$usr/share/mime/packages/$id.xml" \
    "$mime/mime/packages/"
XDG_DATA_DIRS=$mime PKGSYSTEM_ENABLE_FSYNC=0 update-mime-database "$mime/mime" || fail "update-mime-database refuses the types"
files=$work/files
printf ' 2theta = 41.7\n40.0 12\n40.1 15\n' >"$files/peak.xyp"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<xrdMeasurements xmlns="http://www.xrdml.com/XRDMeasurement/1.5">\n' \
    >"$files/scan.xrdml"
printf 'RAW1.01\0\0\0\0\0\0\0\0\0' >"$files/scan.raw"
cp "$files/scan.raw" "$files/measurement"
printf '_FILEVERSION=1\n_DRIVE=COUPLED\n' >"$files/scan.uxd"
printf '*RAS_DATA_START\r\n*RAS_HEADER_START\r\n' >"$files/scan.ras"
printf '\xEF\xBB\xBF*RAS_DATA_START\r\n' >"$files/measurement-ras"
printf '0 1\n' >"$files/zipped/Data0/Profile0.txt"
printf '<RawData/>\n' >"$files/zipped/Experiment0/RawData0.xml"
(cd "$files/zipped" && cmake -E tar cf ../scan.rasx --format=zip Data0 &&
    cmake -E tar cf ../scan.brml --format=zip Experiment0)
while read -r name type; do
    found=$(XDG_DATA_DIRS=$mime XDG_DATA_HOME=$work/no-user-types \
        gio info -a standard::content-type "$files/$name" | sed -n 's/.*content-type: //p')
    [ "$found" = "$type" ] || fail "$name is taken as '$found', not $type"
done <<'EOF'
peak.xyp text/x-orivane-scan
scan.xrdml application/x-xrdml+xml
scan.raw application/x-bruker-raw
measurement application/x-bruker-raw
scan.uxd text/x-bruker-uxd
scan.ras text/x-rigaku-ras
measurement-ras text/x-rigaku-ras
scan.brml application/x-bruker-brml
scan.rasx application/x-rigaku-rasx
EOF
# Desktops without gio ask xdg-mime, which asks File::MimeInfo (`mimetype`, as xdg-mime calls
# it): it tries globs before magic of a priority below 80, so the program's magic has 80, and its
# files named like an image format (.raw, .ras) are still taken for what their content says.
if command -v mimetype >/dev/null; then
    for name in scan.raw scan.ras scan.uxd scan.xrdml; do
        found=$(XDG_DATA_DIRS=$mime XDG_DATA_HOME=$work/no-user-types \
            mimetype --brief --dereference "$files/$name")
        case $name in
        *.raw) want=application/x-bruker-raw ;;
        *.ras) want=text/x-rigaku-ras ;;
        *.uxd) want=text/x-bruker-uxd ;;
        *) want=application/x-xrdml+xml ;;
        esac
        [ "$found" = "$want" ] || fail "mimetype takes $name as '$found', not $want"
    done
else
    echo "mimetype (libfile-mimeinfo-perl) is not installed: xdg-mime's answer is not checked"
fi

# The manual page, at this version and free of troff warnings.
page=$work/orivane.1
zcat "$usr/share/man/man1/orivane.1.gz" >"$page"
grep -q "^\.TH ORIVANE 1 .*\"Orivane $version\"" "$page" || fail "the manual page is not of $version"
if command -v groff >/dev/null; then
    warnings=$(groff -man -Tutf8 -ww "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page gives troff warnings: $warnings"
else
    echo "groff is not installed: the manual page's troff is not checked"
fi

# Every subcommand `orivane --help` lists has its paragraph under COMMANDS in the manual page.
subcommands=$("$usr/bin/orivane" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z-]*\) .*/\1/p')
[ -n "$subcommands" ] || fail "orivane --help lists no subcommands"
for name in $subcommands; do
    sed -n '/^\.SH COMMANDS/,/^\.SH /p' "$page" | grep -qx "\.B $name" ||
        fail "the manual page does not describe the subcommand $name"
done

# The installed program, moved to its new place, finds its sample data.
[ "$("$usr/bin/orivane" --version)" = "orivane $version" ] || fail "the installed --version"
records=$(HOME=$work "$usr/bin/orivane" analyze --quiet --out "$work/results" \
    "$usr/share/orivane/textured peak.xyp" "$usr/share/orivane/textured rocking curve.xyp" \
    --smooth 5 --centre -0.021) || fail "the installed analyze failed: $records"
grep -q ',ok,.*,72\.637' <<<"$records" || fail "the installed analyze gives: $records"

[ "$failures" -eq 0 ] || exit 1
echo "the installation is complete and valid"

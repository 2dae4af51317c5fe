#!/usr/bin/env bash
# Makes the user guide's pictures: replays each tour of docs/tours in the program's real window
# under a virtual X server (`orivane --tour`, see src/ui/Tour.h) and writes what it photographs
# to docs/images; then runs the runner page's example through `orivane --script` and puts its
# transcript into docs/runner.md. Rerun it whenever the windows or the main path change, look
# at the pictures, and commit docs/.
#
#   bash scripts/screenshots.sh [BUILD_DIR]      (default: build; configured and built if needed)
#
# The program is installed into a staging directory first, so the pictures show it as installed
# (and the install rules are tried on the way). Each tour starts as a first use, in a scratch
# home, on the sample data that comes with the program.
#
# ORIVANE_SCREEN sets the virtual screen (default 1600x1000); ORIVANE_PICTURES another folder for
# the pictures (default docs/images), to look at the windows at another size without touching
# the guide: the runner page with its new transcript then goes into that folder too.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
screen=${ORIVANE_SCREEN:-1600x1000}

# The virtual X server and the fonts the pictures are taken with.
bash scripts/install-deps.sh xvfb xauth fonts-dejavu-core
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORIVANE_BUILD_UI=ON
fi
# The front builds the window program it starts; the program's install component is what a
# user's installation holds (the Python module, another component, is not needed here).
cmake --build "$build" -j2 --target orivane
pictures=$(realpath -m "${ORIVANE_PICTURES:-docs/images}")
mkdir -p "$pictures"
runner_page=docs/runner.md
if [ "$pictures" != "$(realpath -m docs/images)" ]; then runner_page=$pictures/runner.md; fi

# A fixed place, so that the paths the pictures and the runner page's transcript show do not
# change from one run to the next (nor with TMPDIR); a second run waits for the first.
scratch=/tmp/orivane-guide
exec 9>"$scratch.lock"
flock 9
rm -rf "$scratch"
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/usr" --component orivane >/dev/null
program="$scratch/usr/bin/orivane"
# Only the fonts named above: another font package on the machine (Noto, say) would otherwise
# become the "monospace" of the Text output window and change its line spacing in every picture.
cat >"$scratch/fonts.conf" <<FONTS
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$scratch/fontconfig-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
FONTS
export FONTCONFIG_FILE="$scratch/fonts.conf"
# A fresh home for each run, so that each starts as a first use.
fresh_home() {
    rm -rf "$scratch/home"
    mkdir -p "$scratch/home"
    export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
    export XDG_DATA_HOME="$scratch/home/.local/share"
}

failed=0
for tour in docs/tours/*.scn; do
    name=$(basename "$tour" .scn)
    [ "$name" = runner-example ] && continue
    fresh_home
    echo "== $name"
    status=0
    xvfb-run -a -s "-screen 0 ${screen}x24" "$program" --tour "$tour" "$pictures" \
        >"$scratch/$name.transcript" 2>"$scratch/$name.errors" || status=$?
    grep -E '^(SNAP|IGNORED|ERROR|STOP|END)' "$scratch/$name.transcript" || true
    cat "$scratch/$name.errors" >&2
    # 4: answers left over, as when a step is not offered in this build; the pictures stand.
    if [ "$status" -ne 0 ] && [ "$status" -ne 4 ]; then
        echo "tour $name failed with status $status" >&2
        failed=1
    fi
done

# The runner page's example, with the scratch home written as "~".
fresh_home
"$program" --script docs/tours/runner-example.scn | sed "s|$HOME|~|g" >"$scratch/runner.txt" || true
awk -v file="$scratch/runner.txt" '
    /<!-- transcript -->/ { print; print "```"; while ((getline line < file) > 0) print line; print "```"; skip = 1; next }
    /<!-- end of transcript -->/ { skip = 0 }
    !skip { print }
' docs/runner.md >"$scratch/runner.md"
cp "$scratch/runner.md" "$runner_page"

echo "pictures in $pictures, the runner page in $runner_page; look at them before committing"
exit "$failed"

#!/usr/bin/env bash
# Builds the Debian packages of Orivane (`orivane`, and any other the build's components give)
# as Debian builds its own: with Debian's compiler and linker flags (dpkg-buildflags, with every
# hardening feature), reproducibly (the build's date is SOURCE_DATE_EPOCH, by default the newest
# release's in CHANGELOG.md, and no folder name of the build reaches the programs), then
# finished where CPack cannot: the programs lose their .comment sections (compiler versions),
# and the control file names the source packages compiled into them (Built-Using: the field
# Static-Built-Using, meant for this, is newer than Debian 12's lintian).
#
#   bash scripts/package.sh [BUILD_DIR]     (default build-package; an existing build tree is
#                                            used as it is configured)
#
# Prints the paths of the packages made. Needs dpkg-dev and binutils (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    released=$(sed -n 's/^## [0-9.]* — \([0-9-]*\)$/\1/p' CHANGELOG.md | head -n 1)
    SOURCE_DATE_EPOCH=$(date -u -d "$released" +%s)
    export SOURCE_DATE_EPOCH
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    eval "$(dpkg-buildflags --export=sh)"
    # CMake takes no CPPFLAGS: the preprocessor's (_FORTIFY_SOURCE) go with the compiler's.
    prefix_map="-ffile-prefix-map=$PWD=. -ffile-prefix-map=$(realpath -m "$build")=."
    # shellcheck disable=SC2086
    CXXFLAGS="$CXXFLAGS $CPPFLAGS $prefix_map" cmake -S . -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORIVANE_BUILD_TESTS=OFF ${ORIVANE_CMAKE_ARGS:-} \
        >/dev/null
fi
# Everything installed: the programs, and the Python module when it is configured.
cmake --build "$build" -j"${ORIVANE_JOBS:-2}" >/dev/null
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || {
    cat "$build/cpack.log" >&2
    exit 1
}

# The source packages of what is compiled into the programs: the C++ runtime (linked statically
# into orivane), pugixml (its static library), and the header libraries CLI11, JSON for Modern
# C++ and Boost.Math.
built_using=$(dpkg-query -W -f='${source:Package} (= ${source:Version})\n' libstdc++-12-dev \
    libpugixml-dev libcli11-dev nlohmann-json3-dev libboost1.74-dev | LC_ALL=C sort -u |
    paste -sd, | sed 's/,/, /g')

for deb in "$build"/*.deb; do
    root=$build/deb-root
    rm -rf "$root"
    dpkg-deb -R "$deb" "$root"
    programs=0
    while IFS= read -r -d '' f; do
        if readelf -h "$f" >/dev/null 2>&1; then
            objcopy --remove-section=.comment "$f"
            programs=1
        fi
    done < <(find "$root" -path "$root/DEBIAN" -prune -o -type f -print0)
    if [ "$programs" -eq 1 ]; then
        sed -i "/^Depends:/a Built-Using: $built_using" "$root/DEBIAN/control"
    fi
    (cd "$root" && find . -path ./DEBIAN -prune -o -type f -printf '%P\n' | LC_ALL=C sort |
        xargs -r -d '\n' md5sum) >"$root/DEBIAN/md5sums"
    find "$root" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
    rm -rf "$root"
    echo "$deb"
done

#!/usr/bin/env bash
# Installs the Debian 12 packages Orivane builds and tests with.
set -euo pipefail
packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          libcli11-dev libsleef-dev libboost-math-dev libpugixml-dev libzip-dev)
# The plots' pictures (PNG, SVG, PDF) through cairo, their texts in DejaVu Sans.
packages+=(libcairo2-dev fonts-dejavu-core)
# orivane analyze: its records as JSON Lines, its lists of pairs and records as CSV.
packages+=(nlohmann-json3-dev libcsv-dev)
# The Debian package: cpack computes its dependencies with dpkg-shlibdeps (dpkg-dev). The test of
# the installation validates the menu entry (desktop-file-utils) and the software centre's
# description (appstream), builds the media-type database (shared-mime-info) and asks it the type
# of each data format (gio, libglib2.0-bin), and checks the manual page's troff (groff-base).
packages+=(dpkg-dev desktop-file-utils appstream shared-mime-info libglib2.0-bin groff-base)
# ... and the type xdg-mime gives on a desktop without gio (mimetype, libfile-mimeinfo-perl).
packages+=(libfile-mimeinfo-perl)
# The whole-program benchmarks measure peak memory with /usr/bin/time -v.
packages+=(time)
# bench/startup.sh times the start of the programs without a window with hyperfine.
packages+=(hyperfine)
# The Python module orivane (pybind11 for Debian's python3) and its tests (numpy, pytest).
packages+=(pybind11-dev python3-dev python3-numpy python3-pytest)
# The Python example (examples/series.py, run by the tests): a DataFrame and a picture.
packages+=(python3-pandas python3-matplotlib)
missing=()
for p in "${packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

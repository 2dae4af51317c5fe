#!/usr/bin/env bash
# Renders the program's icon (src/ui/icons/orivane.svg) into the PNG sizes the windows use; the
# PNGs are kept in the tree so that the build needs no SVG renderer. Rerun after editing the SVG.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v rsvg-convert >/dev/null; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends librsvg2-bin
fi
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" src/ui/icons/orivane.svg -o "src/ui/icons/orivane-$size.png"
done
echo "icons written to src/ui/icons"

#!/usr/bin/env bash
# lintian --pedantic on Debian packages: informational tags are listed (the package's overrides
# say why the ones it keeps are meant), an error or a warning fails.
#
#   bash scripts/lint-package.sh DEB...
set -euo pipefail
report=$(lintian --pedantic --info "$@" 2>&1 | grep -v '^running with root privileges' || true)
[ -z "$report" ] || echo "$report"
if grep -qE '^[EW]: ' <<<"$report"; then
    echo "FAILED: lintian finds errors or warnings" >&2
    exit 1
fi
echo "lintian: no error or warning"

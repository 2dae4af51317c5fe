#!/usr/bin/env bash
# lintian --pedantic on Debian packages: informational tags are listed (the package's overrides
# say why the ones it keeps are meant), an error or a warning fails.
#
#   bash scripts/lint-package.sh DEB...
set -euo pipefail
# lintian exits 1 when it finds tags; any other failure means it did not look at the packages.
status=0
output=$(lintian --pedantic --info "$@" 2>&1) || status=$?
if [ "$status" -gt 1 ]; then
    echo "$output" >&2
    echo "FAILED: lintian could not check the packages (status $status)" >&2
    exit 1
fi
report=$(grep -v '^running with root privileges' <<<"$output" || true)
[ -z "$report" ] || echo "$report"
if grep -qE '^[EW]: ' <<<"$report"; then
    echo "FAILED: lintian finds errors or warnings" >&2
    exit 1
fi
echo "lintian: no error or warning"

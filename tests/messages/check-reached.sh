#!/usr/bin/env bash
# Every message of docs/messages.md (the fixed part in backticks that starts its Text column) must
# be reached by some scenario transcript or test under tests/, unless its row says it is not.
#
#   bash check-reached.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: check-reached.sh SOURCE_DIR}
table=$source_dir/docs/messages.md
missing=0
checked=0
while IFS= read -r row; do
    # Rows of a table whose second cell holds a text in backticks; the header rows have none.
    cell=$(awk -F' [|] ' '{print $2}' <<< "$row")
    probe=$(sed -n 's/^[^`]*`\([^`]*\)`.*/\1/p' <<< "$cell")
    [ -n "$probe" ] || continue
    case "$row" in *'*not reached*'*) continue ;; esac
    checked=$((checked + 1))
    if ! grep -rqF --exclude-dir=messages -e "$probe" "$source_dir/tests"; then
        echo "not reached by any scenario or test: $probe"
        missing=$((missing + 1))
    fi
done < <(grep '^| ' "$table")
echo "$checked messages checked, $missing not reached"
[ "$checked" -gt 0 ] && [ "$missing" -eq 0 ]

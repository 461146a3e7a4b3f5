#!/usr/bin/env bash
# The folders of src/ stand in layers, from the bottom up: colour/ (the pure
# colour computations), platform/ (thin Windows helpers), shared/ (what the
# threads and windows share), sampling/, loupe/, face/ (the corner's fields
# and the signs over them), input/, app/. A file may include its own folder's headers and those
# of the folders below it, never one above. A layer's own folders (colour/formats/)
# are part of it.
set -euo pipefail
src=${1:?usage: layout_check.sh <src folder>}
layers=(colour platform shared sampling loupe face input app)
rank() {
    local i
    for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
    echo -1
}
bad=0
for dir in "$src"/*/; do
    folder=$(basename "$dir")
    own=$(rank "$folder")
    [ "$own" -ge 0 ] || { echo "FAIL: src/$folder/ is no known layer"; bad=1; continue; }
    while IFS= read -r line; do
        file=${line%%:*}
        target=$(sed -n 's/.*#include "\([a-z_]*\)\/.*/\1/p' <<<"$line")
        [ -n "$target" ] || continue
        if [ "$(rank "$target")" -gt "$own" ]; then
            echo "FAIL: ${file#"$src"/} includes $target/, a layer above $folder/"
            bad=1
        fi
    done < <(grep -rH '#include "' "$dir")
done
[ "$bad" -eq 0 ] && echo "no folder includes one above it"
exit "$bad"

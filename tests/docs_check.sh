#!/usr/bin/env bash
# The pictures in docs/ are what the build draws: draws them afresh
# (scripts/screenshots) on this display, in $HUEPEEK_WINEPREFIX, waiting at
# each for the screen to show the picture in docs/, and fails naming each
# that it never showed. scripts/run --docs refreshes them.
#   docs_check.sh <source folder> <output folder>
set -euo pipefail
src=${1:?usage: docs_check.sh <source folder> <output folder>}
out=${2:?usage: docs_check.sh <source folder> <output folder>}
export WINEPREFIX=${HUEPEEK_WINEPREFIX:-$src/build/wineprefix}
rm -rf "$out"
if ! "$src/scripts/screenshots" "$out" --expect "$src/docs"; then
    echo "FAIL: the build draws otherwise what docs/ shows (the build's pictures are in $out);" \
        "scripts/run --docs refreshes docs/"
    exit 1
fi
echo "the nine pictures of docs/ are what the build draws"

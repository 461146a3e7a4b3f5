#!/bin/sh
# Runs a Windows test program under Wine in the prefix of the desktop it
# runs on: $HUEPEEK_WINEPREFIX where scripts/test sets it (each desktop of a
# run side by side has a prefix of its own), else build/wineprefix. The
# loader is Wine's 64-bit one, or $HUEPEEK_WINE (the 32-bit one for a 32-bit
# program).
#   in_prefix.sh <program> [arguments]
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX="${HUEPEEK_WINEPREFIX:-$root/build/wineprefix}"
export WINEDEBUG=-all
exec "${HUEPEEK_WINE:-/usr/lib/wine/wine64}" "$@"

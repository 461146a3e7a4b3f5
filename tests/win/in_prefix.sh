#!/bin/sh
# Runs a Windows test program under Wine in the prefix of the desktop it
# runs on: $HUEPEEK_WINEPREFIX where scripts/test sets it (each desktop of a
# run side by side has a prefix of its own), else build/wineprefix. The
# loader is Wine's 64-bit one, or $HUEPEEK_WINE (the 32-bit one for a 32-bit
# program). A test of one display scaling names its copy of the prefix by
# $HUEPEEK_PREFIX_SUFFIX ("-dpi144").
#   in_prefix.sh <program> [arguments]
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX="${HUEPEEK_WINEPREFIX:-$root/build/wineprefix}${HUEPEEK_PREFIX_SUFFIX:-}"
export WINEDEBUG=-all
# A tier that runs on two Wines writes its cases into a folder of its own.
if [ -n "${HUEPEEK_TIER:-}" ] && [ -n "${GTEST_OUTPUT:-}" ]; then
    export GTEST_OUTPUT="${GTEST_OUTPUT%/*}/$HUEPEEK_TIER/${GTEST_OUTPUT##*/}"
fi
exec "${HUEPEEK_WINE:-/usr/lib/wine/wine64}" "$@"

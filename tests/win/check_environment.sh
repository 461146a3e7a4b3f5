#!/bin/sh
# What the Windows tests need before they can run: an X display to show
# their windows on and the Wine prefix to run in ($HUEPEEK_WINEPREFIX where
# scripts/test sets it, else the one named). One line says what is missing
# and what to run instead.
#   check_environment.sh <Wine prefix>
if ! xdpyinfo >/dev/null 2>&1; then
    echo "No X display${DISPLAY:+ at $DISPLAY}: the Windows tests show real windows." \
        "Run scripts/test, which starts Xvfb, or start one and set DISPLAY."
    exit 1
fi
prefix=${HUEPEEK_WINEPREFIX:-$1}
if [ ! -f "$prefix/system.reg" ]; then
    echo "No Wine prefix at $prefix: run scripts/test once, which makes it."
    exit 1
fi
echo "X display $DISPLAY, Wine prefix $prefix"

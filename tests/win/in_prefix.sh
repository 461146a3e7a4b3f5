#!/bin/sh
# Runs a Windows test program under Wine in the prefix of the desktop it
# runs on: $HUEPEEK_WINEPREFIX where scripts/test sets it (each desktop of a
# run side by side has a prefix of its own), else build/wineprefix. The
# loader is Wine's 64-bit one, or $HUEPEEK_WINE (the 32-bit one for a 32-bit
# program). A test of one display scaling names its copy of the prefix by
# $HUEPEEK_PREFIX_SUFFIX ("-dpi144").
#
# With $HUEPEEK_SERVER_HANG_S set, a program still running after that many
# seconds (times $HUEPEEK_DEADLINE_SCALE) is taken to be one that Wine's
# server has left waiting: the program's own watchdog ends any case stuck
# in a call of ours long before, but cannot act while the server that wakes
# it spins. (Seen with Debian 13's Wine in the scaling tier, about one run in
# three: its wineserver busy on a core with no system call, every thread of
# the program waiting on it.)
# Every process of the prefix is then ended, the server too, and the program
# run once more, saying so.
#   in_prefix.sh <program> [arguments]
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX="${HUEPEEK_WINEPREFIX:-$root/build/wineprefix}${HUEPEEK_PREFIX_SUFFIX:-}"
export WINEDEBUG=-all
# A tier that runs on two Wines writes its cases into a folder of its own.
if [ -n "${HUEPEEK_TIER:-}" ] && [ -n "${GTEST_OUTPUT:-}" ]; then
    export GTEST_OUTPUT="${GTEST_OUTPUT%/*}/$HUEPEEK_TIER/${GTEST_OUTPUT##*/}"
fi
wine=${HUEPEEK_WINE:-/usr/lib/wine/wine64}
# A program its watchdog ended (exit 3, stuck in a call) may have held a
# mouse button down, in the middle of a drag: it is let go, so that the next
# program's clicks are clicks.
let_go_if_stuck() {
    [ "$1" -ne 3 ] || xdotool mouseup 1 >/dev/null 2>&1 || true
}
if [ -z "${HUEPEEK_SERVER_HANG_S:-}" ]; then
    status=0
    "$wine" "$@" || status=$?
    let_go_if_stuck "$status"
    exit "$status"
fi

limit=$((HUEPEEK_SERVER_HANG_S * ${HUEPEEK_DEADLINE_SCALE:-1}))
timeout -k 10 "$limit" "$wine" "$@"
status=$?
let_go_if_stuck "$status"
[ "$status" -eq 124 ] || [ "$status" -eq 137 ] || exit "$status"
echo "progress: $(basename "$1") ran $limit s without ending: Wine's server has left it" \
    "waiting; every process of $WINEPREFIX is ended and the program run again"
for process in /proc/[0-9]*; do
    pid=${process#/proc/}
    [ "$pid" != $$ ] || continue
    if tr '\0' '\n' <"$process/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
        kill -9 "$pid" 2>/dev/null
    fi
done
timeout -k 10 "$limit" "$wine" "$@"

#!/bin/sh
# Runs a Windows test program under Wine in the prefix of the desktop it
# runs on: $HUEPEEK_WINEPREFIX where scripts/test sets it (each desktop of a
# run side by side has a prefix of its own), else build/wineprefix. The
# loader is Wine's 64-bit one, or $HUEPEEK_WINE (the 32-bit one for a 32-bit
# program). A test of one display scaling names its copy of the prefix by
# $HUEPEEK_PREFIX_SUFFIX ("-dpi144").
#
# With $HUEPEEK_SERVER_HANG_S set, the program is watched for Wine's server
# leaving it waiting: the program's own watchdog ends any case stuck in a
# call of ours, but cannot act while the server that wakes it spins. (Seen
# with Debian 13's Wine in the scaling tier, about one run in three: its
# wineserver busy on a core with no system call, every thread of the
# program waiting on it.) A server that has had 20 s of the processor in the
# last 60 (it needs well under a second a program otherwise), or a program
# still running after $HUEPEEK_SERVER_HANG_S seconds (times
# $HUEPEEK_DEADLINE_SCALE), is taken to be that: every process of the prefix
# is then ended, the server too, and the program run once more, saying so.
#   in_prefix.sh <program> [arguments]
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX="${HUEPEEK_WINEPREFIX:-$root/build/wineprefix}${HUEPEEK_PREFIX_SUFFIX:-}"
export WINEDEBUG=-all
# A tier that runs on two Wines writes its cases into a folder of its own.
if [ -n "${HUEPEEK_TIER:-}" ] && [ -n "${GTEST_OUTPUT:-}" ]; then
    export GTEST_OUTPUT="${GTEST_OUTPUT%/*}/$HUEPEEK_TIER/${GTEST_OUTPUT##*/}"
fi
wine=${HUEPEEK_WINE:-/usr/lib/wine/wine64}
[ -n "${HUEPEEK_SERVER_HANG_S:-}" ] || exec "$wine" "$@"

limit=$((HUEPEEK_SERVER_HANG_S * ${HUEPEEK_DEADLINE_SCALE:-1}))
ticks_per_s=$(getconf CLK_TCK)

# The prefix's Wine server, by its process id (none before Wine starts it).
prefix_server() {
    for process in /proc/[0-9]*; do
        name=
        read -r name 2>/dev/null <"$process/comm"
        case $name in wineserver*) ;; *) continue ;; esac
        if tr '\0' '\n' 2>/dev/null <"$process/environ" | grep -qx "WINEPREFIX=$WINEPREFIX"; then
            echo "${process#/proc/}"
            return
        fi
    done
}

# Ends every process of the prefix, its server too.
end_prefix() {
    for process in /proc/[0-9]*; do
        pid=${process#/proc/}
        [ "$pid" != $$ ] || continue
        if tr '\0' '\n' 2>/dev/null <"$process/environ" | grep -qx "WINEPREFIX=$WINEPREFIX"; then
            kill -9 "$pid" 2>/dev/null
        fi
    done
}

# Runs the program, checking its server's processor time each second. Sets
# status to the program's exit status, or to 124 where it was ended as one
# its server left waiting.
run_watched() {
    timeout -k 10 "$limit" "$wine" "$@" &
    program=$!
    ticks="" # the server's processor time at each of the last 61 checks
    spun=no
    server=
    while kill -0 "$program" 2>/dev/null; do
        sleep 1
        [ -n "${server:-}" ] && [ -e "/proc/$server" ] || server=$(prefix_server)
        [ -n "$server" ] || continue
        ticks=$(echo "$ticks $(awk '{ print $14 + $15 }' "/proc/$server/stat" 2>/dev/null)" |
            awk '{ for (i = (NF > 61 ? NF - 60 : 1); i <= NF; ++i) printf " %s", $i }')
        spun=$(echo "$ticks" | awk -v busy=$((20 * ticks_per_s)) \
            '{ print (NF == 61 && $NF - $1 >= busy) ? "yes" : "no" }')
        [ "$spun" = no ] || break
    done
    if [ "$spun" = yes ]; then
        end_prefix
        wait "$program"
        status=124
    else
        wait "$program"
        status=$?
    fi
}

run_watched "$@"
[ "$status" -eq 124 ] || [ "$status" -eq 137 ] || exit "$status"
echo "progress: $(basename "$1") was left waiting by Wine's server (it spun, or the program" \
    "ran $limit s); every process of $WINEPREFIX is ended and the program run again"
end_prefix
run_watched "$@"
exit "$status"

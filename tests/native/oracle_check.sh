#!/usr/bin/env bash
# Runs a reference in this test run and checks ours against every value it
# gives (tests/native/oracle_check.cpp says how):
#   apca      1,000,000 pairs against apca-w3, run by node
#   deltaeok    100,000 pairs against colorjs.io, run by node
#   views       200,000 colours against python3-colorspacious, each value
#   every-view  all 16,777,216 colours against it, in 8 bits (about 10 s)
#   more-formats 200,000 colours' texts in HSB, hwb(), lab(), lch(),
#               color(display-p3), floats and #AARRGGBB
#               read back by colorjs.io (or the format's own definition);
#               the second argument is then tests/browser's format_texts
#   more-formats-all  the same for all 16,777,216 colours (about 15 minutes;
#               not part of a test run)
# Usage: oracle_check.sh <apca|deltaeok|views|every-view|more-formats[-all]> <program> [seed]
set -euo pipefail
mode=$1 checker=$2 seed=${3:-20261213}
root=$(cd "$(dirname "$0")/../.." && pwd)
export HUEPEEK_ORACLES=${HUEPEEK_ORACLES:-$root/build/oracles}
case $mode in
apca | deltaeok | more-formats | more-formats-all)
    if [ ! -d "$HUEPEEK_ORACLES/node_modules" ]; then
        echo "no references in $HUEPEEK_ORACLES: scripts/test installs them" >&2
        exit 1
    fi
    ;;
esac
started=$(date +%s.%N)
case $mode in
apca) node "$root/tests/reference/oracles.mjs" apca 1000000 "$seed" | "$checker" apca ;;
deltaeok) node "$root/tests/reference/oracles.mjs" deltaeok 100000 "$seed" | "$checker" deltaeok ;;
# Debian's Python, where python3-colorspacious is, whatever python3 comes first.
views) /usr/bin/python3 "$root/tests/reference/views.py" 200000 "$seed" | "$checker" views ;;
every-view) /usr/bin/python3 "$root/tests/reference/views.py" --every-colour "$checker" ;;
more-formats | more-formats-all)
    colours=(sample "$seed" 200000)
    [ "$mode" = more-formats ] || colours=(range 0 16777216)
    for format in hsb hwb lab lch display-p3 floats argb; do
        "$checker" "$format" "${colours[@]}" |
            node "$root/tests/reference/formats_by_colorjs.mjs" "$format"
    done
    ;;
*) echo "no such check: $mode" >&2; exit 2 ;;
esac
echo "seed $seed, $(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }') s"

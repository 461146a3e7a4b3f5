#!/usr/bin/env bash
# Runs a reference in this test run and checks ours against every value it
# gives (tests/native/oracle_check.cpp says how):
#   apca      1,000,000 pairs against apca-w3, run by node
#   deltaeok    100,000 pairs against colorjs.io, run by node
#   views       200,000 colours against python3-colorspacious, each value
#   every-view  all 16,777,216 colours against it, in 8 bits (about 10 s)
# Usage: oracle_check.sh <apca|deltaeok|views|every-view> <oracle_check> [seed]
set -euo pipefail
mode=$1 checker=$2 seed=${3:-20261213}
root=$(cd "$(dirname "$0")/../.." && pwd)
export HUEPEEK_ORACLES=${HUEPEEK_ORACLES:-$root/build/oracles}
case $mode in
apca | deltaeok)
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
*) echo "no such check: $mode" >&2; exit 2 ;;
esac
echo "seed $seed, $(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }') s"

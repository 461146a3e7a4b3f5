#!/usr/bin/env bash
# scripts/summarise reads every result file whatever a case printed into it:
# a program under Wine writes a failing case's "5 × 5" in the system's ANSI
# code page (the single byte 0xD7, not UTF-8), with perhaps a control
# character. Fed such a file, it must count every case, name the failing one,
# and leave the file valid UTF-8 XML.
#   summarise_check.sh <source folder>
set -euo pipefail
src=${1:?usage: summarise_check.sh <source folder>}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/cases"
printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' \
    '<testsuites><testsuite name="tier"><testcase name="win_area_tests" classname="tier">' \
    '<failure message="Failed"/></testcase></testsuite></testsuites>' >"$folder/tier.xml"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<testsuites><testsuite name="AreaTest">
<testcase name="Shown" classname="AreaTest" status="run"/>
<testcase name="Named" classname="AreaTest" status="run"><failure message="said 11 \xd7 11 average, not 15 \xd7 15\x01"/></testcase>
<testcase name="Later" classname="AreaTest" status="run"/>
</testsuite></testsuites>\n' >"$folder/cases/win_area_tests.xml"
status=0
out=$(/usr/bin/python3 "$src/scripts/summarise" "$folder" "$folder/cases" tier) || status=$?
echo "$out"
bad=0
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, not 1"; bad=1; }
grep -qx "FAILED tier: win_area_tests: AreaTest.Named" <<<"$out" ||
    { echo "FAIL: the failing case is not named"; bad=1; }
grep -qx "2 passed, 1 failed" <<<"$out" || { echo "FAIL: not every case counted"; bad=1; }
/usr/bin/python3 - "$folder/cases/win_area_tests.xml" <<'PY' || bad=1
import sys, xml.etree.ElementTree as ET
data = open(sys.argv[1], "rb").read()
message = ET.fromstring(data.decode("utf-8").encode("utf-8")).find(".//failure").get("message")
if "11 \u00d7 11" not in message:
    print(f"FAIL: the file reads {message!r}")
    sys.exit(1)
PY
[ "$bad" -eq 0 ] && echo "every case counted, the failing one named, the file valid UTF-8 XML"
exit "$bad"

#!/usr/bin/env bash
# The shipped exe carries exactly three resources of its own: the icon group
# MAINICON holding one 16 x 16, 4-bit image; the process manifest (1), which
# makes it per-monitor DPI aware (v2, else v1), names Windows 10 and 11 and
# runs it as the user who starts it, with no common controls 6; and its
# version (1), as CMakeLists.txt's project() sets it.
set -euo pipefail
exe=$1
[ -f "$exe" ] || { echo "$exe is not built"; exit 1; }
list=$(wrestool -l "$exe")
echo "$list"
types=$(sed -n 's/.*--type=\([0-9]*\).*/\1/p' <<<"$list" | sort | tr '\n' ' ')
[ "$types" = "14 16 24 3 " ] ||
    { echo "FAIL: resources other than one icon group, its image, a version and a manifest: $types"; exit 1; }
grep -q -- "--type=14 --name='MAINICON'" <<<"$list" || { echo "FAIL: no MAINICON icon group"; exit 1; }
icons=$(wrestool -x -t 14 -n MAINICON "$exe" | icotool -l -)
echo "$icons"
[ "$(wc -l <<<"$icons")" -eq 1 ] || { echo "FAIL: the group holds more than one image"; exit 1; }
grep -q -- '--width=16 --height=16 --bit-depth=4 --palette-size=16' <<<"$icons" ||
    { echo "FAIL: the image is not 16 x 16 in 16 colours"; exit 1; }

grep -q -- "--type=24 --name=1 " <<<"$list" || { echo "FAIL: no process manifest (1)"; exit 1; }
manifest=$(wrestool -x --raw -t 24 -n 1 "$exe" | tr -d '\r')
python3 - "$manifest" <<'PY' || exit 1
import sys
import xml.etree.ElementTree as ET

root = ET.fromstring(sys.argv[1])
asm1, asm3 = "urn:schemas-microsoft-com:asm.v1", "urn:schemas-microsoft-com:asm.v3"
ws2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
ws2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
compat = "urn:schemas-microsoft-com:compatibility.v1"
def one(path):
    found = root.findall(path, {"v1": asm1, "v3": asm3, "a": ws2005, "b": ws2016, "c": compat})
    if len(found) != 1:
        sys.exit(f"FAIL: the manifest has {len(found)} of {path}")
    return found[0]
checks = [
    (one(".//v3:requestedExecutionLevel").get("level"), "asInvoker"),
    (one(".//v3:windowsSettings/b:dpiAwareness").text, "PerMonitorV2, PerMonitor"),
    (one(".//v3:windowsSettings/a:dpiAware").text, "true/pm"),
    (one(".//c:supportedOS").get("Id"), "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"),  # 10 and 11
]
for seen, wanted in checks:
    if seen != wanted:
        sys.exit(f"FAIL: the manifest says {seen!r}, not {wanted!r}")
if "Common-Controls" in sys.argv[1]:
    sys.exit("FAIL: the manifest asks for common controls 6")
print("manifest ok")
PY
version=$(sed -n 's/^project(Huepeek VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ -n "$version" ] || { echo "FAIL: no version in CMakeLists.txt's project()"; exit 1; }
/usr/bin/python3 - "$exe" "$version" <<'PY' || exit 1
import sys
import pefile

exe, version = sys.argv[1], sys.argv[2]
pe = pefile.PE(exe)
fixed = pe.VS_FIXEDFILEINFO[0]
numbers = tuple(int(n) for n in version.split(".")) + (0,)
def four(ms, ls):
    return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
if four(fixed.FileVersionMS, fixed.FileVersionLS) != numbers:
    sys.exit(f"FAIL: the file version is {four(fixed.FileVersionMS, fixed.FileVersionLS)}")
if four(fixed.ProductVersionMS, fixed.ProductVersionLS) != numbers:
    sys.exit("FAIL: the product version differs")
if fixed.FileType != 1 or fixed.FileOS != 0x40004:
    sys.exit("FAIL: not an application for Windows NT")
strings = {}
for info in pe.FileInfo[0]:
    if info.Key == b"StringFileInfo":
        for table in info.StringTable:
            if table.LangID != b"080904B0":
                sys.exit(f"FAIL: strings in {table.LangID}, not British English in Unicode")
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    if info.Key == b"VarFileInfo":
        if info.Var[0].entry != {b"Translation": "0x0809 0x04b0"}:
            sys.exit(f"FAIL: translation {info.Var[0].entry}")
wanted = {
    "FileDescription": "Huepeek colour picker",
    "FileVersion": version,
    "InternalName": "Huepeek.exe",
    "LegalCopyright": "Copyright (c) 2026 the Huepeek authors",
    "OriginalFilename": "Huepeek.exe",
    "ProductName": "Huepeek",
    "ProductVersion": version,
}
if strings != wanted:
    sys.exit(f"FAIL: the version's strings are {strings}")
print("version", version, "ok")
PY
grep -qx "Copyright (c) 2026 the Huepeek authors" "$(dirname "$0")/../../LICENSE" ||
    { echo "FAIL: LICENSE does not hold the copyright line the exe carries"; exit 1; }
echo "resources ok"

#!/usr/bin/env bash
# A release people can check: scripts/release, run in a copy of the sources
# at another path, and scripts/package of the preset-built exe here give the
# same bytes (exe, zip and SHA256SUMS); the sums check; the zip holds the
# exe, LICENSE and a README.txt with the version, every key and the licence.
#   release_check.sh <source dir> <preset-built Huepeek.exe>
set -euo pipefail
source_dir=$1
shipped=$2
[ -f "$shipped" ] || { echo "FAIL: $shipped is not built"; exit 1; }
work="$source_dir/build/release-check"
rm -rf "$work"
mkdir -p "$work/copy"
cp -r "$source_dir/CMakeLists.txt" "$source_dir/LICENSE" "$source_dir/cmake" "$source_dir/src" \
    "$source_dir/res" "$source_dir/scripts" "$source_dir/tools" "$work/copy/"
"$work/copy/scripts/release" >"$work/release.log" 2>&1 || { cat "$work/release.log"; exit 1; }
"$source_dir/scripts/package" "$shipped" "$work/here"

version=$(sed -n 's/^project(Huepeek VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
status=0
for file in "Huepeek-$version.exe" "Huepeek-$version.zip" SHA256SUMS; do
    if cmp "$work/copy/dist/$file" "$work/here/$file"; then
        echo "same bytes: $file"
    else
        status=1
    fi
done
(cd "$work/here" && sha256sum -c SHA256SUMS) || status=1
/usr/bin/python3 - "$work/here/Huepeek-$version.zip" "$shipped" "$source_dir/LICENSE" "$version" \
    "$source_dir" <<'PY' || status=1
import re
import sys
import zipfile
archive, exe, licence, version, source = sys.argv[1:]
with zipfile.ZipFile(archive) as z:
    names = z.namelist()
    if names != ["Huepeek.exe", "LICENSE", "README.txt"]:
        sys.exit(f"FAIL: the zip holds {names}")
    if z.read("Huepeek.exe") != open(exe, "rb").read():
        sys.exit("FAIL: the zip's exe is not the shipped one")
    if z.read("LICENSE") != open(licence, "rb").read():
        sys.exit("FAIL: the zip's LICENSE differs")
    readme = z.read("README.txt").decode("ascii")
if f"Huepeek {version}" not in readme or "MIT licence" not in readme:
    sys.exit("FAIL: README.txt names no version or licence")
keys = re.findall(r'\{"([^"]+)",', open(f"{source}/src/face/keys.h").read())
missing = [k for k in keys if "  " + k + "\r\n" not in readme and k not in readme]
if missing or len(keys) < 13:
    sys.exit(f"FAIL: README.txt lacks {missing}")
print(f"the zip holds the exe, LICENSE and a README.txt with version {version} and {len(keys)} keys")
PY
rm -rf "$work"
exit $status

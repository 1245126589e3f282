#!/usr/bin/env bash
# Builds the Windows programs and zips the shippable files of dist/ into build/TOLVANI.zip.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

tools/build-win.sh
files=(TOLVANI.exe ZARVO.dll TOLVANI64.exe ZARVO64.dll TOLVANI.TXT TOLVANI.EN.TXT)
for file in "${files[@]}"; do
    [ -f "dist/$file" ] || { echo "package: dist/$file is missing" >&2; exit 1; }
done
zip=$root/build/TOLVANI.zip
rm -f "$zip"
(cd dist && zip -q -X "$zip" "${files[@]}")
echo "$zip"

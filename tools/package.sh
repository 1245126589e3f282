#!/usr/bin/env bash
# Builds the Windows programs and zips the shippable files of dist/ into build/TOLVANI.zip.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

tools/build-win.sh
for file in TOLVANI.exe ZARVO.dll TOLVANI.TXT; do
    [ -f "dist/$file" ] || { echo "package: dist/$file is missing" >&2; exit 1; }
done
zip=$root/build/TOLVANI.zip
rm -f "$zip"
(cd dist && zip -q -X "$zip" TOLVANI.exe ZARVO.dll TOLVANI.TXT)
echo "$zip"

#!/usr/bin/env bash
# The settings window's answer to posted input after Apply, while the real engine
# repaints nine galleries, three of them busy, with a hung and a slow window about, in
# a prefix of its own (TOLVANI's hooks reach every process of a prefix). TOLVANI.exe
# and ZARVO.dll are copied from APPLY_DIST (default dist/) to a scratch folder, so an
# older build's can be measured with the same benchmark. Prints figures; asserts nothing.
#   bash bench/apply_response/run.sh   APPLY_RUNS=N (default 20)  APPLY_DIST=folder  ZARVO_BUILD_DIR=build/win
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
build=$(cd "${ZARVO_BUILD_DIR:-build/win}" && pwd)
dist=${APPLY_DIST:-dist}
work=$root/build/bench-apply-response
rm -rf "$work"
mkdir -p "$work"
cp "$dist/TOLVANI.exe" "$dist/ZARVO.dll" "$work/"
echo "apply response: TOLVANI.exe and ZARVO.dll from $dist"
unset ZARVO_HARNESS
WINEPREFIX=$root/build/prefix-bench-apply "$root/tools/wine-run.sh" \
    "$build/bench/apply_response/apply_response_bench.exe" "Z:${work//\//\\}" \
    "$build/fixtures/gallery/gallery.exe" "$build/fixtures/stalled_window/stalled_window.exe" "${APPLY_RUNS:-20}"

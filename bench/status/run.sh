#!/usr/bin/env bash
# The status window's read with fifty galleries running, in a prefix of its own.
# Prints figures; asserts nothing.
#   bash bench/status/run.sh      STATUS_REPEATS=N (default 20)  ZARVO_BUILD_DIR=build/win
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
build=${ZARVO_BUILD_DIR:-build/win}
unset ZARVO_HARNESS
WINEPREFIX=$root/build/prefix-bench "$root/tools/wine-run.sh" "$build/bench/status/status_bench.exe" \
    "$build/fixtures/gallery/gallery.exe" "${STATUS_REPEATS:-20}"

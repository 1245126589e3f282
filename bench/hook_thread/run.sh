#!/usr/bin/env bash
# The hooking thread's answer time under a busy UI thread, in a prefix of its own
# (TOLVANI's hooks reach every process of a prefix), with dist/'s TOLVANI.exe and
# ZARVO.dll copied to a scratch folder. Prints figures; asserts nothing.
#   bash bench/hook_thread/run.sh      HOOK_THREAD_RUNS=N (default 5)  ZARVO_BUILD_DIR=build/win
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
build=${ZARVO_BUILD_DIR:-build/win}
work=$root/build/bench-hook-thread
rm -rf "$work"
mkdir -p "$work"
cp dist/TOLVANI.exe dist/ZARVO.dll "$work/"
unset ZARVO_HARNESS
WINEPREFIX=$root/build/prefix-bench "$root/tools/wine-run.sh" "$build/bench/hook_thread/hook_thread_bench.exe" \
    "Z:${work//\//\\}" "${HOOK_THREAD_RUNS:-5}"

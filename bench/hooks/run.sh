#!/usr/bin/env bash
# Runs the hook benchmark under Wine in a prefix of its own: system-wide hooks reach
# every process of a prefix, so nothing else may run in it meanwhile.
#   ZARVO_BENCH_BUILD   build tree holding bench/hooks (default build/win)
#   ZARVO_BENCH_ENGINE  folder of ZARVO.dll (default dist)
#   ZARVO_BENCH_REPEATS repeats, at least 15
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${ZARVO_BENCH_BUILD:-$root/build/win}
engine=${ZARVO_BENCH_ENGINE:-$root/dist}

unset ZARVO_HARNESS
export WINEPREFIX=$root/build/prefix-bench
# The started program's window is left to Wine: with no window manager on the
# virtual display, Wine would wait two seconds for one when the window goes.
"$root/tools/wine-run.sh" wine reg add 'HKCU\Software\Wine\AppDefaults\first_window.exe\X11 Driver' \
    /v Managed /t REG_SZ /d N /f >/dev/null
"$root/tools/wine-run.sh" "$build/bench/hooks/hook_bench.exe" "$engine" "${ZARVO_BENCH_REPEATS:-15}"

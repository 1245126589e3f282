#!/usr/bin/env bash
# Runs the hook benchmark under Wine in a prefix of its own: system-wide hooks reach
# every process of a prefix, so nothing else may run in it meanwhile. ZARVO.dll runs
# in a 32-bit prefix, then ZARVO64.dll (with the x86_64 build of the benchmark and
# its pass-through hooks) in a 64-bit one.
#   ZARVO_BENCH_BUILD   build tree holding bench/hooks and programs64/ (default build/win)
#   ZARVO_BENCH_ENGINE  folder of ZARVO.dll and ZARVO64.dll (default dist)
#   ZARVO_BENCH_REPEATS repeats, at least 15
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${ZARVO_BENCH_BUILD:-$root/build/win}
engine=${ZARVO_BENCH_ENGINE:-$root/dist}
repeats=${ZARVO_BENCH_REPEATS:-15}

unset ZARVO_HARNESS
# The started program's window is left to Wine: with no window manager on the
# virtual display, Wine would wait two seconds for one when the window goes.
for arch in win32 win64; do
    prefix=$root/build/prefix-bench
    [ "$arch" = win32 ] || prefix=$root/build/prefix-bench64
    WINEPREFIX=$prefix ZARVO_WINE_ARCH=$arch "$root/tools/wine-run.sh" wine reg add \
        'HKCU\Software\Wine\AppDefaults\first_window.exe\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
done
WINEPREFIX=$root/build/prefix-bench \
    "$root/tools/wine-run.sh" "$build/bench/hooks/hook_bench.exe" "$engine" "$repeats"
WINEPREFIX=$root/build/prefix-bench64 ZARVO_WINE_ARCH=win64 \
    "$root/tools/wine-run.sh" "$build/programs64/bench/hooks/hook_bench.exe" "$engine" "$repeats"

#!/usr/bin/env bash
# The stress run under Wine in a prefix of its own: system-wide hooks reach every
# process of a prefix, so nothing else may run in it meanwhile. Prints figures and
# ends with "stress: passed" or "stress: FAILED".
#   STRESS_SECONDS    seconds of load (default 30)
#   STRESS_PROCESSES  gallery processes, at least 4 (default 4)
#   ZARVO_BUILD_DIR   build tree (default build/win); ZARVO.dll from dist/
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${ZARVO_BUILD_DIR:-$root/build/win}
engine=$root/dist

unset ZARVO_HARNESS
export WINEPREFIX=$root/build/prefix-bench-stress
"$root/tools/wine-run.sh" "$build/bench/stress/zarvo_stress.exe" "$engine" \
    "$build/fixtures/gallery/gallery.exe" "$build/fixtures/block_scrambler/block_scrambler.exe" \
    "$build/fixtures/stalled_window/stalled_window.exe" "${STRESS_SECONDS:-30}" "${STRESS_PROCESSES:-4}"

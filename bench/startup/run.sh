#!/usr/bin/env bash
# Start-up benchmark: time to the tray icon and working set of TOLVANI.exe against a
# minimal tray program, interleaved, in a prefix of its own. Prints figures; asserts nothing.
#   bash bench/startup/run.sh          STARTUP_RUNS=N (default 9)  ZARVO_BUILD_DIR=build/win
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"

build=${ZARVO_BUILD_DIR:-build/win}
bench=$build/bench/startup
runs=${STARTUP_RUNS:-9}
for exe in startup_measure.exe tray_minimal.exe; do
    [ -f "$bench/$exe" ] || { echo "startup: $bench/$exe is missing; build first (tools/build-win.sh)"; exit 1; }
done

work=$root/build/bench-startup
rm -rf "$work"
mkdir -p "$work/minimal"
cp "$bench/tray_minimal.exe" "$work/minimal/"
windows_path() { local p=${1//\//\\}; echo "Z:$p"; }
programs=("minimal=$(windows_path "$work/minimal/tray_minimal.exe")")

if [ -f dist/TOLVANI.exe ]; then
    mkdir -p "$work/tolvani"
    cp dist/TOLVANI.exe "$work/tolvani/"
    if [ -f dist/ZARVO.dll ]; then
        engine=dist/ZARVO.dll
    else
        engine=$build/tests/e2e/frontend_double/full/ZARVO.dll
    fi
    cp "$engine" "$work/tolvani/ZARVO.dll"
    # An existing settings file keeps TOLVANI in the tray at start.
    printf '[TOLVANI]\r\n' >"$work/tolvani/TOLVANI.INI"
    echo "startup: TOLVANI.exe from dist/, engine $engine"
    programs+=("tolvani=$(windows_path "$work/tolvani/TOLVANI.exe")")
else
    echo "startup: dist/TOLVANI.exe does not exist yet; measuring the minimal program only"
fi

WINEPREFIX=$root/build/prefix-bench-startup tools/wine-run.sh "$bench/startup_measure.exe" "$runs" "${programs[@]}"

#!/usr/bin/env bash
# Start-up benchmark: time to the tray icon and working set of TOLVANI.exe against a
# minimal tray program, interleaved, in a prefix of its own; then the settings window's
# first show against a later one, and where the resident memory differs. Prints figures;
# asserts nothing.
# Then the same in a 64-bit prefix, where TOLVANI also starts its 64-bit host: TOLVANI
# with the 32-bit files only, and with ZARVO64.dll and TOLVANI64.exe beside it.
#   bash bench/startup/run.sh          STARTUP_RUNS=N (default 9)  ZARVO_BUILD_DIR=build/win
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"

build=${ZARVO_BUILD_DIR:-build/win}
bench=$build/bench/startup
runs=${STARTUP_RUNS:-9}
for exe in startup_measure.exe tray_minimal.exe first_show_measure.exe; do
    [ -f "$bench/$exe" ] || { echo "startup: $bench/$exe is missing; build first (tools/build-win.sh)"; exit 1; }
done

work=$root/build/bench-startup
rm -rf "$work"
windows_path() { local p=${1//\//\\}; echo "Z:$p"; }

# A folder of its own for one program: the label, then the files to copy there, the
# first being the program.
programs=()
add_program() {
    local label=$1
    shift
    mkdir -p "$work/$label"
    cp "$@" "$work/$label/"
    programs+=("$label=$(windows_path "$work/$label/$(basename "$1")")")
}

add_program minimal "$bench/tray_minimal.exe"
if [ -f dist/TOLVANI.exe ]; then
    if [ -f dist/ZARVO.dll ]; then
        engine=dist/ZARVO.dll
    else
        engine=$build/fixtures/engine_double/full/ZARVO.dll
    fi
    echo "startup: TOLVANI.exe from dist/, engine $engine"
    add_program tolvani dist/TOLVANI.exe "$engine"
else
    echo "startup: dist/TOLVANI.exe does not exist yet; measuring the minimal program only"
fi
# An existing settings file keeps TOLVANI in the tray at start.
settings() { printf '[TOLVANI]\r\n' >"$work/$1/TOLVANI.INI"; }
[ -d "$work/tolvani" ] && settings tolvani

echo "startup, 32-bit prefix:"
WINEPREFIX=$root/build/prefix-bench-startup tools/wine-run.sh "$bench/startup_measure.exe" "$runs" "${programs[@]}"
if [ -d "$work/tolvani" ]; then
    WINEPREFIX=$root/build/prefix-bench-startup tools/wine-run.sh "$bench/first_show_measure.exe" "$runs" \
        "$(windows_path "$work/tolvani/TOLVANI.exe")"
fi

if [ -d "$work/tolvani" ]; then
    echo "startup, 32-bit prefix: where the resident memory differs, 4 s after the start (two idle threads beside the minimal program show what a thread adds):"
    WINEPREFIX=$root/build/prefix-bench-startup tools/wine-run.sh bash bench/startup/resident_parts.sh 4 \
        "minimal=$work/minimal/tray_minimal.exe" "minimal+threads=$work/minimal/tray_minimal.exe 2" \
        "tolvani=$work/tolvani/TOLVANI.exe"
fi

if [ -d "$work/tolvani" ] && [ -f dist/ZARVO64.dll ] && [ -f dist/TOLVANI64.exe ]; then
    add_program tolvani+host dist/TOLVANI.exe "$engine" dist/ZARVO64.dll dist/TOLVANI64.exe
    settings tolvani+host
    echo "startup, 64-bit prefix (TOLVANI's 64-bit host included in its working set):"
    WINEPREFIX=$root/build/prefix-bench-startup64 ZARVO_WINE_ARCH=win64 \
        tools/wine-run.sh "$bench/startup_measure.exe" "$runs" "${programs[@]}"
fi

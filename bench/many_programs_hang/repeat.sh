#!/usr/bin/env bash
# Runs the many-programs recipe (main.cpp) and counts the bad starts: RUNS runs of
# STARTS starts each (default 1), each run in a fresh wineserver; LANES runs at once,
# each lane with its own prefix, wineserver and Xvfb display. Not run by CTest or
# tools/bench.sh: about half a minute a start. A bad start's folder keeps TOLVANI's trace.
#
#   bash bench/many_programs_hang/repeat.sh [RUNS] [LANES]     (defaults 30 and 4)
#   HANG_STARTS     starts one after another in each run's wineserver (default 1)
#   HANG_ARCH=win64 in 64-bit prefixes, with the host (HANG_PRODUCT then holds all four files)
#   HANG_BARE=1     without the suite's tray anchor and unmanaged TOLVANI (main.cpp)
#   HANG_WITHOUT_TOLVANI=1  the desktop, the moves and the probes alone
#   HANG_PROGRAMS   Wine's programs to start, apart by commas (default the suite's fourteen)
#   HANG_CPUS       CPUs per lane, lane i pinned to its own from HANG_CPU_FIRST on
#                   (default: not pinned), its Xvfb too: a machine of that size
#   HANG_PRODUCT    folder of TOLVANI.exe and ZARVO.dll (default build/win/shipped32/bin)
#   HANG_OUT        where each run's folder goes (default build/many_programs_hang)
#   HANG_PREFIXES   the lanes' prefixes, with -0, -1, ... added (default build/prefix-hang)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
runs=${1:-30}
lanes=${2:-4}
build=$root/build/win
product=${HANG_PRODUCT:-$build/shipped32/bin}
out=${HANG_OUT:-$root/build/many_programs_hang}
prefixes=${HANG_PREFIXES:-$root/build/prefix-hang}
starts=${HANG_STARTS:-1}
bare=
[ -z "${HANG_BARE:-}" ] || bare=bare
[ -z "${HANG_WITHOUT_TOLVANI:-}" ] || bare="$bare none"
recipe=$build/bench/many_programs_hang/many_programs_hang.exe
rm -rf "$out"
mkdir -p "$out"
unset ZARVO_HARNESS

free_display() {
    local n=$1
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    echo "$n"
}

lane() {
    local index=$1 display=$2 pin=
    if [ -n "${HANG_CPUS:-}" ]; then
        local first=$((index * HANG_CPUS + ${HANG_CPU_FIRST:-0}))
        pin="taskset -c $first-$((first + HANG_CPUS - 1))"
    fi
    export DISPLAY=":$display" WINEPREFIX=$prefixes-$index ZARVO_WINE_ARCH=${HANG_ARCH:-win32}
    local run
    for ((run = index + 1; run <= runs; run += lanes)); do
        local folder=$out/run-$run
        mkdir -p "$folder"
        $pin timeout $((120 + 60 * starts)) "$root/tools/wine-run.sh" "$recipe" "$product/TOLVANI.exe" "$product" \
            "$folder" "$starts" $bare >"$folder/verdicts" 2>"$folder/stderr" || true
        grep -q '^bad\|^setup' "$folder/verdicts" || [ "$(grep -c '^good' "$folder/verdicts")" = "$starts" ] ||
            echo "bad: no verdict after $(grep -c '^good' "$folder/verdicts") good (timed out or crashed)" >>"$folder/verdicts"
        echo "run $run (lane $index): $(tr '\n' ' ' <"$folder/verdicts")"
    done
}

pids=() xvfbs=()
trap 'for p in "${pids[@]}" "${xvfbs[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
display=150
for ((i = 0; i < lanes; i++)); do
    display=$(free_display "$display")
    xpin=
    [ -z "${HANG_CPUS:-}" ] || xpin="taskset -c $((i * HANG_CPUS + ${HANG_CPU_FIRST:-0}))-$((i * HANG_CPUS + ${HANG_CPU_FIRST:-0} + HANG_CPUS - 1))"
    $xpin Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfbs+=($!)
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
    lane "$i" "$display" &
    pids+=($!)
    display=$((display + 1))
done
for p in "${pids[@]}"; do wait "$p" || true; done

good=$(cat "$out"/run-*/verdicts | grep -c '^good' || true)
bad=$(cat "$out"/run-*/verdicts | grep -c '^bad' || true)
setup=$(cat "$out"/run-*/verdicts | grep -c '^setup' || true)
echo "many programs: $((good + bad)) starts, $bad bad ($runs runs of up to $starts, $lanes at once," \
    "${HANG_ARCH:-win32}, product $product); $setup runs without the desktop up"
grep -H '^bad' "$out"/run-*/verdicts || true

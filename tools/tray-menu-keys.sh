#!/usr/bin/env bash
# Shows whether a tray menu takes keys on this display: the smallest tray program
# (fixtures/tray_menu_probe) opens its menu as Windows documents for tray menus, a real
# right click opens it, and its access key is pressed. With --wm the display runs
# Debian's openbox first. Not part of the test command: it shows a fact of Wine.
#
#   tools/tray-menu-keys.sh [--wm] [tray_menu_probe.exe]
#
# Prints "the menu took the key" or "the menu took no key"; exits 0 or 1 likewise.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
wm=
if [ "${1:-}" = --wm ]; then wm=1; shift; fi
probe=$(realpath "${1:-$root/build/win/fixtures/tray_menu_probe/tray_menu_probe.exe}")

if [ -z "${ZARVO_HARNESS:-}" ]; then
    # A display of its own: a window manager there must not reach another run's windows.
    unset DISPLAY
    exec env WINEPREFIX="${WINEPREFIX:-$root/build/wineprefix-tray}" "$root/tools/wine-run.sh" "$0" ${wm:+--wm} "$probe"
fi

wm_pid=
if [ -n "$wm" ]; then
    openbox >/dev/null 2>&1 &
    wm_pid=$!
fi
trap '[ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true' EXIT

wait_for() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

wine "$probe" &
probe_pid=$!
tray=
find_tray() { tray=$(xdotool search --onlyvisible --name '^Wine System Tray$' 2>/dev/null | head -1); [ -n "$tray" ]; }
wait_for find_tray || { echo "tray-menu-keys.sh: no tray window appeared" >&2; exit 2; }
menu_shown() { xdotool search --onlyvisible --classname 'tray_menu_probe.exe' >/dev/null 2>&1; }
xdotool mousemove --window "$tray" 8 8 click 3
wait_for menu_shown || { echo "tray-menu-keys.sh: the menu did not open" >&2; exit 2; }
xdotool key c
ended() { ! kill -0 "$probe_pid" 2>/dev/null; }
if wait_for ended; then
    status=0
    wait "$probe_pid" || status=$?
    if [ "$status" = 0 ]; then echo "the menu took the key"; exit 0; fi
fi
echo "the menu took no key"
kill "$probe_pid" 2>/dev/null || true
exit 1

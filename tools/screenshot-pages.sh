#!/usr/bin/env bash
# Photographs the ten pages of TOLVANI's settings window under Xvfb, one PNG each.
#
#   tools/screenshot-pages.sh [TOLVANI.exe] [OUTPUT_DIR] [SETTINGS]
#
# Defaults: build/win/shipped32/bin/TOLVANI.exe, build/screenshots. The program
# and the engine beside it run in a scratch folder, so that no settings file is picked
# up but SETTINGS: lines "key=value" of the user's section (docs/screenshot-settings.txt
# ticks a box of each page, so that its sample shows it).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exe=$(realpath "${1:-$root/build/win/shipped32/bin/TOLVANI.exe}")
out=$(realpath -m "${2:-$root/build/screenshots}")
settings=${3:+$(realpath "$3")}

if [ -z "${ZARVO_HARNESS:-}" ]; then
    exec "$root/tools/wine-run.sh" "$0" "$exe" "$out" ${settings:+"$settings"}
fi

mkdir -p "$out"
scratch=$(mktemp -d)
cp "$exe" "$scratch/"
engine=$(dirname "$exe")/ZARVO.dll
[ -f "$engine" ] && cp "$engine" "$scratch/"
if [ -n "$settings" ]; then
    # The section is the logon name, which Wine takes from the user running it.
    { printf '[%s]\r\n' "$(id -un)"; sed 's/$/\r/' "$settings"; } >"$scratch/TOLVANI.INI"
fi
# A start with a settings file stays in the tray unless asked for the window.
wine "$scratch/$(basename "$exe")" /settings >/dev/null 2>&1 &
program=$!
trap 'kill $program 2>/dev/null || true; wait $program 2>/dev/null || true; rm -rf "$scratch"' EXIT

window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --classname "$(basename "$exe" | tr 'A-Z' 'a-z')" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared" >&2; exit 1; }
sleep 1

eval "$(xdotool getwindowgeometry --shell "$window")"
for page in $(seq 1 10); do
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/page$page.png"
    # The tab strip has the focus; the right arrow selects the next tab.
    xdotool key --window "$window" Right
    sleep 0.4
done
echo "$out"

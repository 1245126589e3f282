#!/usr/bin/env bash
# The run command: builds everything, then starts the product from dist/ under Wine
# beside the gallery, a window holding each of the seven managed common controls, so
# the effect shows. With DISPLAY set this happens on that display and lasts until
# TOLVANI is ended from its tray menu; without one it happens on Xvfb with every
# feature on, the settings window opened from the tray icon, a screenshot saved and
# its path printed.
#
#   bash tools/run.sh
#
# WINEPREFIX picks another Wine prefix (default build/wineprefix).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

if [ "${1:-}" != --inside ]; then
    tools/setup.sh
    tools/build-win.sh
    keep_open=${DISPLAY:+1}
    ZARVO_RUN_KEEP_OPEN=${keep_open:-0} exec tools/wine-run.sh bash "$root/tools/run.sh" --inside
fi

# From here on inside the Wine harness: DISPLAY and WINEPREFIX are set.
build=$root/build/win
screenshot=$root/build/screenshot.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

windows_path() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }

# Polls for up to $1 seconds until the command that follows succeeds.
wait_for() {
    local seconds=$1; shift
    for _ in $(seq $((seconds * 20))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "run.sh: gave up waiting for: $*" >&2
    return 1
}

# Starts the gallery and returns once its window is on the screen.
start_gallery() {
    wine "$build/fixtures/gallery/gallery.exe" &
    gallery_pid=$!
    wait_for 30 xdotool search --onlyvisible --name '^ZARVO gallery$'
}

stop_gallery() {
    kill "$gallery_pid" 2>/dev/null || true
    wait "$gallery_pid" 2>/dev/null || true
}

# TOLVANI as a user starts it. With a display it runs from dist/ itself, so the
# settings persist there as on Windows; on Xvfb it runs from a copy that holds a
# settings file with every feature on, so the screenshot shows the effect at once.
start_tolvani() {
    local folder=$1
    wine "$folder/TOLVANI.exe" &
    tolvani_pid=$!
    wait_for 30 xdotool search --name '^Wine System Tray$'
}

# Settings for the logon user Wine reports: the Unix user.
write_demo_settings() {
    local ini=$1/TOLVANI.INI
    printf '[%s]\r\n' "$(id -un)" >"$ini"
    local key value
    while read -r key value; do
        printf '%s=%s\r\n' "$key" "$value" >>"$ini"
    done <<'SETTINGS'
boTVFlag 1
boLVFlag 1
boTBFlag 1
boTCFlag 1
boHDFlag 1
boPBFlag 1
boTRFlag 1
dwTVExStyle 4864
dwLVExStyle 37
iLVAutoWidth -1
dwTBExStyle 2048
dwTCExStyle 200
dwTCExStyle2 1
dwHDExStyle 4
dwPBExStyle 1
dwTRExStyle 256
boSingleClk 1
boMenuHotTrack 1
boExitFlag 1
SETTINGS
}

if [ "$ZARVO_RUN_KEEP_OPEN" = 1 ]; then
    start_tolvani "$root/dist"
    start_gallery
    echo "TOLVANI is in the tray (its window opens at once on a first start);"
    echo "the gallery shows the effect. Choose 終了(&X) from TOLVANI's tray menu to end."
    wait "$tolvani_pid" || true
    stop_gallery
else
    cp "$root/dist/TOLVANI.exe" "$root/dist/ZARVO.dll" "$root/dist/TOLVANI.TXT" "$root/dist/TOLVANI.EN.TXT" "$work/"
    write_demo_settings "$work"
    start_tolvani "$work"
    start_gallery
    # The settings window opens at the system's default place; keep the gallery clear of it.
    xdotool search --name '^ZARVO gallery$' windowmove 460 40
    # Open the settings window the way a user does: double-click the tray icon.
    tray=$(xdotool search --name '^Wine System Tray$' | head -n 1)
    xdotool mousemove --window "$tray" 8 8 click --repeat 2 --delay 80 1
    wait_for 30 xdotool search --onlyvisible --name '^TOLVANI'
    sleep 2  # Wine paints new windows asynchronously; nothing tells when it is done
    import -window root "$screenshot"
    echo "screenshot: $screenshot"
    stop_gallery
fi

#!/usr/bin/env bash
# The run command: builds everything, then shows the engine at work. The engine
# driver installs ZARVO's hooks from dist/ with every feature on, and the gallery, a
# window holding each of the seven managed common controls, is started under them.
# With DISPLAY set this happens on that display and lasts until the gallery is closed;
# without one it happens on Xvfb, a screenshot is saved and its path printed.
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
screenshot=$root/build/screenshot-gallery.png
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

# The engine driver on file descriptor 3, answering on $work/driver.out.
start_engine() {
    mkfifo "$work/driver.in"
    wine "$build/fixtures/driver/zarvo_driver.exe" "$(windows_path "$root/dist")" \
        <"$work/driver.in" >"$work/driver.out" &
    driver_pid=$!
    exec 3>"$work/driver.in"
}

engine_answered() { [ "$(wc -l <"$work/driver.out")" -ge "$1" ]; }

engine_command() {
    local answers
    answers=$(($(wc -l <"$work/driver.out") + 1))
    echo "$1" >&3
    wait_for 30 engine_answered "$answers"
    local answer
    answer=$(tail -n 1 "$work/driver.out" | tr -d '\r')
    [ "$answer" = ok ] || { echo "run.sh: engine: $answer" >&2; return 1; }
}

stop_engine() {
    exec 3>&-  # the end of its input removes the hooks
    wait "$driver_pid" || true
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

start_engine
engine_command "hook all"
start_gallery
if [ "$ZARVO_RUN_KEEP_OPEN" = 1 ]; then
    echo "The gallery shows every feature; close it to end."
    wait "$gallery_pid" || true
else
    sleep 2  # Wine paints the new window asynchronously; nothing tells when it is done
    import -window root "$screenshot"
    echo "screenshot: $screenshot"
    stop_gallery
fi
stop_engine

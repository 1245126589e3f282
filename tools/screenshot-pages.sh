#!/usr/bin/env bash
# Photographs TOLVANI's windows in one language under Xvfb, one PNG each: the usage
# box, the ten pages of the settings window, the tray menu, the about box, the
# editors of the excluded programs and of the rules, a rule's dialog and the status
# window.
#
#   tools/screenshot-pages.sh [TOLVANI.exe] [OUTPUT_DIR] [ja|en] [SETTINGS]
#
# Defaults: build/win/shipped32/bin/TOLVANI.exe, build/screenshots, ja. The program
# runs in a scratch copy of its folder, whose settings file holds only the language
# and SETTINGS: lines "key=value" of the user's section (docs/screenshot-settings.txt
# ticks a box of each page, so that its sample shows it).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exe=$(realpath "${1:-$root/build/win/shipped32/bin/TOLVANI.exe}")
out=$(realpath -m "${2:-$root/build/screenshots}")
language=${3:-ja}
settings=${4:+$(realpath "$4")}

if [ -z "${ZARVO_HARNESS:-}" ]; then
    exec "$root/tools/wine-run.sh" "$0" "$exe" "$out" "$language" ${settings:+"$settings"}
fi

# The texts of the chosen language that name the windows and the menu's access keys.
case $language in
    ja) settings_title='TOLVANI コモンコントロール拡張' editor_title=除外するプログラム rules_title=プログラムごとの機能 rule_title=規則の追加
        status_title=動作状況 ;;
    en) settings_title='TOLVANI Common Controls Extender' editor_title='Excluded Programs' rules_title='Per-Program Features' rule_title='Add Rule'
        status_title=Status ;;
    *) echo "screenshot-pages.sh: the language is ja or en, not $language" >&2; exit 2 ;;
esac

mkdir -p "$out"
scratch=$(mktemp -d)
# The engine beside the program, as shipped.
cp "$(dirname "$exe")"/* "$scratch/"
program_file=$scratch/$(basename "$exe")
# The section of the logon user Wine reports: the Unix user.
{
    printf '[%s]\r\nLanguage=%s\r\n' "$(id -un)" "$language"
    [ -z "$settings" ] || sed 's/$/\r/' "$settings"
} >"$scratch/TOLVANI.INI"
program=
trap '[ -z "$program" ] || { kill $program 2>/dev/null || true; wait $program 2>/dev/null || true; }; rm -rf "$scratch"' EXIT

# Wine paints a new window asynchronously and nothing tells when it is done.
settle() { sleep 0.6; }

# Polls for up to ten seconds for a visible window whose title matches and that is
# still there once painted (a start shows short-lived windows too); prints its id.
find_window() {
    local found
    for _ in $(seq 15); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)
        settle
        [ -n "$found" ] && xdotool getwindowgeometry "$found" >/dev/null 2>&1 && { echo "$found"; return 0; }
    done
    echo "screenshot-pages.sh: no window named $1 appeared" >&2
    return 1
}

shoot() {
    local window=$1 name=$2 X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$name.png"
    point_at "$window"
}

# With no window manager X gives the keys to the window under the pointer.
point_at() {
    xdotool mousemove --window "$1" 40 40
    settle
}

# The usage, from a copy that finds no TOLVANI running.
wine "$program_file" '/?' >/dev/null 2>&1 &
usage=$!
window=$(find_window '^TOLVANI$')
shoot "$window" usage
xdotool key Return
wait $usage || true

wine "$program_file" /settings >/dev/null 2>&1 &
program=$!
window=$(find_window "^$settings_title\$")
# A click on the bare margin below the buttons makes it the active window.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" 4 $((HEIGHT - 4)) click 1
settle
for page in $(seq 1 10); do
    shoot "$window" "page$page"
    # The tab strip has the focus; the right arrow selects the next tab.
    xdotool key Right
    settle
done
# Cancel hides the window, so the menu and the windows below stand alone.
xdotool key Escape

tray=$(xdotool search --name '^Wine System Tray$' | head -1)
# Opens the tray menu and chooses the item of the access key given, if any.
tray_menu() {
    xdotool mousemove --window "$tray" 8 8 click 3
    settle
    [ -z "${1:-}" ] || xdotool key "$1"
}
tray_menu
# With the settings window hidden, the menu is the program's one window shown.
menu=$(xdotool search --onlyvisible --classname "$(basename "$exe" | tr 'A-Z' 'a-z')" | tail -1)
shoot "$menu" tray-menu
xdotool key Escape
settle

tray_menu a
# Wine's about box puts the whole of ShellAbout's first text in its title.
window=$(find_window '#TOLVANI v')
shoot "$window" about-box
xdotool key Return

tray_menu e
window=$(find_window "^$editor_title\$")
shoot "$window" excluded-programs
xdotool key Escape

tray_menu f
window=$(find_window "^$rules_title\$")
shoot "$window" program-rules
xdotool key alt+a
rule=$(find_window "^$rule_title\$")
shoot "$rule" rule-dialog
xdotool key Escape
settle
xdotool key Escape

tray_menu i
window=$(find_window "^$status_title\$")
shoot "$window" status
xdotool key Escape
echo "$out"

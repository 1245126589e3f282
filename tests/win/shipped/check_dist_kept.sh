#!/usr/bin/env bash
# Staging the shipped files into a folder that already holds a run of the product
# replaces the shipped files and leaves the user's files there byte for byte.
#   check_dist_kept.sh STAGE_SCRIPT BUILD_DIR
set -euo pipefail
stage=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dist=$work/dist
mkdir -p "$dist/notes"
# A settings file as Windows leaves it: ANSI (code page 932) with CRLF line ends.
printf '[user]\r\nboTVFlag=1\r\nExcludedPrograms=\x83\x65\x83\x58\x83\x67.exe|notepad.exe\r\n' >"$dist/TOLVANI.INI"
printf 'the user own\n' >"$dist/notes/kept.txt"
printf 'an older build\n' >"$dist/TOLVANI.exe"
cp "$dist/TOLVANI.INI" "$work/ini.before"

bash "$stage" "$build" "$dist"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
cmp -s "$dist/TOLVANI.INI" "$work/ini.before" || fail "TOLVANI.INI changed by the staging"
[ "$(cat "$dist/notes/kept.txt" 2>/dev/null)" = "the user own" ] || fail "a file of the user's lost"
# Stripping stamps each image with the time, so the shipped files are judged by their
# presence and the older build by its being gone.
for file in TOLVANI.exe ZARVO.dll TOLVANI64.exe ZARVO64.dll TOLVANI.TXT TOLVANI.EN.TXT; do
    [ -s "$dist/$file" ] || fail "$file not staged"
done
[ "$(head -c 2 "$dist/TOLVANI.exe")" = "MZ" ] || fail "the older TOLVANI.exe was not replaced"
[ "$failures" -eq 0 ]

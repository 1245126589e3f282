#!/usr/bin/env bash
# The shipped help documents: UTF-16 with a byte-order mark and CRLF line ends, which
# Notepad reads on any NT system whatever its code page, and a version line that says
# what the version resource says.
#   check_help.sh version.rc TOLVANI.TXT TOLVANI.EN.TXT
set -euo pipefail
resource=$1
shift
fail() { echo "FAIL: $*" >&2; exit 1; }

read -r major minor _ revision < <(sed -n 's/^FILEVERSION *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p' "$resource")
expected=$(printf 'Version %d.%02d.%04d' "$major" "$minor" "$revision")

for help in "$@"; do
    [ -f "$help" ] || fail "$help is missing"
    [ "$(head -c 2 "$help" | od -An -tx1 | tr -d ' ')" = fffe ] || fail "$help: no UTF-16LE byte-order mark"
    text=$(tail -c +3 "$help" | iconv -f UTF-16LE -t UTF-8) || fail "$help: not UTF-16LE"
    lines=$(printf '%s\n' "$text" | wc -l)
    crlf=$(printf '%s\n' "$text" | grep -c $'\r$' || true)
    [ "$lines" -eq "$crlf" ] || fail "$help: $((lines - crlf)) of $lines lines lack CR"
    [[ $text != *@VERSION@* ]] || fail "$help: version placeholder left in"
    version_line=$(printf '%s\n' "$text" | sed -n 2p | tr -d '\r')
    [[ $version_line == *"$expected" ]] || fail "$help: version line '$version_line', resource says '$expected'"
    echo "ok: $help: UTF-16LE with BOM, $lines CRLF lines, $expected"
done

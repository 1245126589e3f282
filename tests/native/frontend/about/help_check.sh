#!/usr/bin/env bash
# Each help document must name every page, option, button, menu item, switch and file
# as the window shows them in its language (help_names.txt).
#   help_check.sh help_names.txt ja.rc TOLVANI.TXT en.rc TOLVANI.EN.TXT ...
set -euo pipefail
names=$1
shift

# A text of the string tables as shown: "" a double quote, no access-key marks, and
# without the space or the value put in before it ("%1: ...", "%1\t...").
shown_text() {
    local script=$1 id=$2 text
    text=$(sed -n "s/^[[:space:]]*$id[[:space:]]*\"\(.*\)\"[[:space:]]*$/\1/p" "$script")
    [ -n "$text" ] || { echo "$script has no text $id" >&2; return 1; }
    text=${text//\"\"/\"}
    text=${text//&/}
    text=${text# }
    text=${text#%1: }
    printf '%s\n' "${text#%1\\t}"
}

missing=0
while [ $# -gt 0 ]; do
    script=$1 help=$2
    shift 2
    while IFS= read -r name; do
        case $name in '' | '#'*) continue ;; IDS_*) name=$(shown_text "$script" "$name") || { missing=1; continue; } ;; esac
        grep -qF -- "$name" "$help" || { echo "$(basename "$help") does not name: $name"; missing=1; }
    done <"$names"
done
exit $missing

#!/bin/sh
# Fails for a quoted text with a character beyond ASCII in the front end's code: such
# texts belong in the string tables of frontend/language/, one line in each language.
# Comments are left out, as is everything after a // on its line.
frontend=$1
found=$(find "$frontend" \( -name '*.cpp' -o -name '*.h' \) -print | sort | while read -r file; do
    sed -e 's://.*$::' "$file" | grep -nP '"[^"]*[^\x00-\x7F][^"]*"' | sed -e "s:^:$file\::"
done)
if [ -n "$found" ]; then
    echo "texts in the code, not in the string tables:"
    echo "$found"
    exit 1
fi

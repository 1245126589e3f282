# Sourced by the checks of the shipped files: counting failures, and running a
# script's check_file on every program and library of the given folders, failing when
# there are none.
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

check_shipped_files() {
    local checked=0 folder file
    for folder in "$@"; do
        for file in "$folder"/*.exe "$folder"/*.dll; do
            [ -e "$file" ] || continue
            check_file "$file"
            checked=$((checked + 1))
        done
    done
    [ "$checked" -gt 0 ] || fail "no programs in $*"
    [ "$failures" -eq 0 ]
}

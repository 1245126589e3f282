#!/usr/bin/env bash
# Where a Wine program's resident memory goes, against the first program's. Under Wine a
# program's working set is its Unix process's resident set, so the process's smaps split
# the figure startup_measure prints into the files mapped (DLLs, the theme, fonts) and
# anonymous memory (heaps, each thread's stack and Wine's own area for each thread).
# Starts each program alone in the running prefix, reads it a few seconds later and ends
# the prefix's processes. Run inside tools/wine-run.sh:
#   bash resident_parts.sh SECONDS "label=/unix/path.exe [argument]" ...
set -euo pipefail
seconds=$1
shift
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# The Wine process of a program is the largest one whose command line names it (the
# others are the loader's short-lived steps).
wine_process() {
    local pid best= most=0 rss
    for pid in $(pgrep -f "$(basename "$1")"); do
        rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
        if [ "${rss:-0}" -gt "$most" ]; then most=$rss; best=$pid; fi
    done
    echo "$best"
}

# "threads N" and then one "kB name" line per mapped file or kind of memory.
snapshot() {
    echo "threads $(ls "/proc/$1/task" | wc -l)"
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6 == "" ? "anonymous" : $6; sub(/.*\//, "", name); next }
         /^Rss:/ { kb[name] += $2 }
         END { for (n in kb) print kb[n], n }' "/proc/$1/smaps"
}

labels=()
for pair in "$@"; do
    label=${pair%%=*}
    read -r exe argument <<<"${pair#*=}"
    (cd "$(dirname "$exe")" && exec wine "$exe" ${argument:+"$argument"}) >/dev/null 2>&1 &
    sleep "$seconds"
    pid=$(wine_process "$exe")
    [ -n "$pid" ] || { echo "resident: $label did not start"; exit 1; }
    snapshot "$pid" >"$shots/$label"
    labels+=("$label")
    wineserver -k
    wait || true
done

# Each against the first: the whole, the threads, then the parts that differ most.
base=${labels[0]}
for label in "${labels[@]:1}"; do
    awk -v label="$label" -v base="$base" '
        FNR == 1 { threads[FILENAME == ARGV[1]] = $2; next }
        { kb[$2] += FILENAME == ARGV[1] ? -$1 : $1; total += FILENAME == ARGV[1] ? -$1 : $1 }
        END {
            printf "%s against %s: resident %+.2f MiB, %+d threads (%d against %d)\n", label, base,
                   total / 1024, threads[0] - threads[1], threads[0], threads[1]
            for (n in kb) if (kb[n] >= 10 || kb[n] <= -10) printf "  %+10.2f MiB  %s\n", kb[n] / 1024, n | "sort -rn | head -8"
        }' "$shots/$base" "$shots/$label"
done

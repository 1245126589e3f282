#!/usr/bin/env bash
# Builds the Windows programs and runs every benchmark; each prints its own figures.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

tools/setup.sh
tools/build-win.sh
for runner in bench/*/run.sh; do
    [ -f "$runner" ] && bash "$runner"
done

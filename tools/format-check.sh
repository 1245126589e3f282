#!/usr/bin/env bash
# Fails when a C or C++ source does not follow .clang-format; prints how it differs.
# `tools/format-check.sh --fix` rewrites them instead.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

mapfile -t sources < <(git ls-files '*.c' '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format-14 -i "${sources[@]}"
    exit 0
fi
if ! clang-format-14 --dry-run --Werror "${sources[@]}"; then
    echo "These sources do not follow .clang-format: tools/format-check.sh --fix rewrites them." >&2
    exit 1
fi

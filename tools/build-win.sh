#!/usr/bin/env bash
# Cross-builds the Windows programs into build/win and stages the shippable files in dist/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/win -j "$(nproc)"
rm -rf dist
cmake --install build/win --prefix dist >/dev/null

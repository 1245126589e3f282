#!/usr/bin/env bash
# Cross-builds the Windows programs into build/win (the test programs, with the ship
# builds in build/win/shipped32 and build/win/shipped64) and stages the shippable
# files in dist/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/win -j "$(nproc)"
rm -rf dist
# Shipped without symbol tables: Wine reads a whole image into memory, so they would
# add to the working set of TOLVANI and of every process that the hooks reach.
for ship in shipped32 shipped64; do
    cmake --install "build/win/$ship" --prefix dist --strip >/dev/null
done

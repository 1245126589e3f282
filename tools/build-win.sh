#!/usr/bin/env bash
# Cross-builds the Windows programs into build/win (the test programs, with the ship
# builds in build/win/shipped32 and build/win/shipped64) and stages the shippable
# files in dist/, keeping whatever else is there (the settings file above all).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/win -j "$(nproc)"
tools/stage-dist.sh build/win dist

#!/usr/bin/env bash
# Holds the sources to .clang-format, then builds and runs every test: the host logic
# under sanitizers and a bounded fuzz run, then the Windows programs in-process and end
# to end under Wine.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

tools/setup.sh
tools/format-check.sh

cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build/native -j "$(nproc)"
ctest --test-dir build/native --output-on-failure -j "$(nproc)"

tools/build-win.sh
tools/wine-run.sh ctest --test-dir build/win --output-on-failure

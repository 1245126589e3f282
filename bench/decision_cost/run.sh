#!/usr/bin/env bash
# Times one process's decision about the excluded programs and the program rules,
# natively and optimised, against the recording fake window system: lists under the
# free bound, lists of hostile patterns under it, and the longest lists against the
# longest path. The engine's budget charges decisions by their bound in matcher steps;
# these are the times those steps take.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=$root/build/bench-native
mkdir -p "$out"
sources=$(ls "$root"/engine/*/*.cpp | grep -v -e platform_win32.cpp -e dll_main.cpp)
clang++-14 -std=c++17 -O2 -DNDEBUG -I"$root/engine" -I"$root/common" -I"$root/tests/native/support" \
    $sources "$root/common/program_match.cpp" "$root/common/program_rules.cpp" "$root/common/style_merges.cpp" \
    "$root/tests/native/support/fake_platform.cpp" "$root/bench/decision_cost/main.cpp" -o "$out/decision_cost"
"$out/decision_cost" "${ZARVO_BENCH_REPEATS:-15}"

#!/usr/bin/env bash
# Puts the shippable files of the ship builds into a folder, replacing the ones there
# and leaving the rest as it finds it: the folder is also where the product runs, and
# its settings file (TOLVANI.INI) is the user's.
#   stage-dist.sh BUILD_DIR DIST_DIR
set -euo pipefail
build=$1 dist=$2
# Shipped without symbol tables: Wine reads a whole image into memory, so they would
# add to the working set of TOLVANI and of every process that the hooks reach.
for ship in shipped32 shipped64; do
    cmake --install "$build/$ship" --prefix "$dist" --strip >/dev/null
done

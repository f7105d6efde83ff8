#!/usr/bin/env bash
# Configures and builds the game, its data and its tests into build/.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/build-env.sh
jobs=$(quarrendel_cores)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j "$jobs"

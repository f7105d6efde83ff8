#!/usr/bin/env bash
# Configures and builds the game, its data and its tests into build/. With --game first it builds
# only the game and its data (what ./play.sh needs); the other arguments go to CMake's configure.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/build-env.sh
jobs=$(quarrendel_cores)
targets=()
if [ "${1:-}" = "--game" ]; then
  targets=(--target quarrendel_game)
  shift
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j "$jobs" "${targets[@]}"

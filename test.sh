#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
./build.sh
jobs=$(nproc 2>/dev/null || echo 2)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd build
ctest --output-on-failure -j "$jobs" --timeout 300

#!/usr/bin/env bash
# Sets up the machine, builds the game with its data, and runs it. The tests, the fuzz harnesses
# and the benchmarks are left to ./test.sh, which builds them into the same folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
./build.sh --game
exec build/game/quarrendel

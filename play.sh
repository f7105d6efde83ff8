#!/usr/bin/env bash
# Sets up the machine, builds the game with its data, and runs it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
./build.sh
exec build/game/quarrendel

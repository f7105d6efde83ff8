#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
. scripts/build-env.sh
# Tests need no debugger information; leaving it out makes compiling and linking faster.
./build.sh -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
jobs=$(quarrendel_cores)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd build
ctest --output-on-failure -j "$jobs" --timeout 300
cd ..

# The readers of the player's own files, and a case saved and continued (a save that no longer
# fits among them), once more under AddressSanitizer and UBSan: a damaged save must never read
# outside what it holds. Then every reader of outside data under libFuzzer for a few seconds
# each (tests/fuzz/run.sh --seconds N runs them for as long as asked). One clang build serves
# both, so the game library is compiled once for the two. Of the campaign tests only those that
# save a case and continue it are built there (test_campaign_saves; all of them ran above); they
# read the game folder generated above. Line tables are all a sanitizer's stack trace needs.
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DQUARRENDEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DQUARRENDEL_TEST_GAME_DIR="$PWD/build/game" >/dev/null
cmake --build build-sanitize -j "$jobs" --target test_profiles test_campaign_saves fuzzers
cd build-sanitize
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs" --timeout 300 -E '_NOT_BUILT$'
cd ..
tests/fuzz/run.sh --seconds 4 --jobs "$jobs" --build build-sanitize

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
cd ..

# The readers of the player's own files once more under AddressSanitizer and UBSan: a damaged
# save must never read outside what it holds. Only the profile tests are built there.
cmake -S . -B build-asan -DQUARRENDEL_ASAN=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan -j "$jobs" --target test_profiles
cd build-asan
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs" --timeout 300 -E '_NOT_BUILT$'

cd ..
# Every reader of outside data under libFuzzer (clang, AddressSanitizer, UBSan) for a few seconds
# each; tests/fuzz/run.sh --seconds N runs them for as long as asked.
tests/fuzz/run.sh --seconds 4 --jobs "$jobs"

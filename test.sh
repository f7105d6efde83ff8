#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
# Tests need no debugger information; leaving it out makes compiling and linking faster.
./build.sh -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
jobs=$(nproc 2>/dev/null || echo 2)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd build
ctest --output-on-failure -j "$jobs" --timeout 300
cd ..

# The readers of the player's own files once more under AddressSanitizer and UBSan: a damaged
# save must never read outside what it holds. Only the profile tests are built there.
# Line tables are all a sanitizer's stack trace needs.
cmake -S . -B build-asan -DQUARRENDEL_ASAN=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DCMAKE_C_FLAGS_DEBUG=-g1 >/dev/null
cmake --build build-asan -j "$jobs" --target test_profiles
cd build-asan
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs" --timeout 300 -E '_NOT_BUILT$'

cd ..
# Every reader of outside data under libFuzzer (clang, AddressSanitizer, UBSan) for a few seconds
# each; tests/fuzz/run.sh --seconds N runs them for as long as asked.
tests/fuzz/run.sh --seconds 4 --jobs "$jobs"

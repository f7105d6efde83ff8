#!/usr/bin/env bash
# Builds the fuzz harnesses (clang, AddressSanitizer, UBSan, libFuzzer) and runs each one for as
# long as asked, several at once, over a working copy of its committed seed corpus.
#
#   tests/fuzz/run.sh [--seconds N] [--jobs J] [--build DIR] [reader ...]
#
# N seconds per harness (default 300), J harnesses at once (default 3), the build folder
# (default build-fuzz). New inputs go to DIR/fuzz-work/<reader>/corpus, anything that breaks a
# property or crashes to DIR/fuzz-work/<reader>/artifacts. Exits non-zero when any harness failed.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=300
jobs=3
build=build-fuzz
readers=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) readers+=("$1"); shift ;;
  esac
done
if [ ${#readers[@]} -eq 0 ]; then
  for harness in tests/fuzz/*/harness.cpp; do readers+=("$(basename "$(dirname "$harness")")"); done
fi

. scripts/build-env.sh
# A folder configured before for the fuzzers (test.sh's sanitizer build, which also builds tests)
# keeps its settings and is not configured again: a changed compiler launcher alone would make
# Ninja compile everything again, and the build below reconfigures it when a CMake file changed.
if ! grep -qx 'QUARRENDEL_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  settings=(-DQUARRENDEL_FUZZ=ON)
  if [ ! -f "$build/CMakeCache.txt" ]; then
    settings+=(-DQUARRENDEL_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
    if command -v ccache >/dev/null; then
      settings+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
  fi
  CC=clang CXX=clang++ cmake -S . -B "$build" "${settings[@]}" >/dev/null
fi
targets=()
for reader in "${readers[@]}"; do targets+=("fuzz_$reader"); done
cmake --build "$build" -j "$jobs" --target "${targets[@]}" >/dev/null

# Harnesses driven by the shipped data read the game folder that build.sh generates, wherever the
# fuzz build itself was configured to look.
if [ -z "${QUARRENDEL_GAME_DIR:-}" ] && [ -f build/game/data/data.bin ]; then
  export QUARRENDEL_GAME_DIR="$PWD/build/game"
fi
work="$build/fuzz-work"
run_one() {
  local reader=$1 seconds=$2 build=$3 work=$4
  local dir="$work/$reader"
  mkdir -p "$dir/corpus" "$dir/artifacts"
  local status=0
  # A single allocation above 256 MiB or a process above 2 GiB is a finding, as is any input
  # that takes more than 10 seconds.
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/fuzz_$reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "$dir/corpus" "tests/fuzz/$reader/corpus" \
    >"$dir/log.txt" 2>&1 || status=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log.txt" | grep -o '[0-9]*$' || echo "?")
  if [ "$status" -eq 0 ]; then
    printf '%-16s ok      %10s executions in %ss\n' "$reader" "$runs" "$seconds"
  else
    printf '%-16s FAILED  %10s executions; see %s\n' "$reader" "$runs" "$dir/log.txt"
  fi
  return "$status"
}
export -f run_one
printf '%s\n' "${readers[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$build" "$work"

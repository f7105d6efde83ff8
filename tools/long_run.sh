#!/usr/bin/env bash
# The automated player through the whole campaign, outside CI: builds the game, its data and the
# player, then plays every case to the outro at both difficulties (side by side) and prints each
# run's per-case table with its wall time. Logs go to LOG_DIR (long_run_logs/); a stuck run leaves
# its report under <build>/auto_player/long_run_<difficulty>_stuck/. The runs play a copy of the
# test program, so the build may go on while they run.
#
#   tools/long_run.sh                      both difficulties
#   tools/long_run.sh --difficulty 1       one of them
#   tools/long_run.sh --replay DIR [--from stuck]
#                                          plays a stuck report's run again (from its start files,
#                                          or on from the files it was stuck with)
# Environment: BUILD_DIR (build), LOG_DIR (long_run_logs), JOBS (4), QUARRENDEL_LONG_RUN_SEED,
# QUARRENDEL_LONG_RUN_RESTART.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
logs=$(realpath -m "${LOG_DIR:-long_run_logs}")
difficulties=(0 1)
replay=""
replay_from=start
while [[ $# -gt 0 ]]; do
  case "$1" in
    --difficulty) difficulties=("$2"); shift 2 ;;
    --replay) replay=$(realpath "$2"); shift 2 ;;
    --from) replay_from="$2"; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${JOBS:-4}" --target test_bot assetgen_run quarrendel_game >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QUARRENDEL_HEADLESS=1
mkdir -p "$logs"
tests="$logs/test_bot"
cp "$build/test_bot" "$tests"

if [[ -n "$replay" ]]; then
  QUARRENDEL_REPLAY_REPORT="$replay" QUARRENDEL_REPLAY_FROM="$replay_from" \
    "$tests" --gtest_also_run_disabled_tests --gtest_filter='AutoPlayerReplay.*'
  exit $?
fi

started=$(date +%s)
pids=()
for d in "${difficulties[@]}"; do
  QUARRENDEL_LONG_RUN_DIFFICULTY="$d" "$tests" --gtest_also_run_disabled_tests \
    --gtest_filter='AutoPlayerLongRun.*' >"$logs/long_run_$d.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

for d in "${difficulties[@]}"; do
  echo "== difficulty $d ($([[ $d == 0 ]] && echo easier || echo harder) cases)"
  table="$build/auto_player/long_run_$d/table.txt"
  if [[ -f "$table" ]]; then cat "$table"; else tail -20 "$logs/long_run_$d.log"; fi
  grep -E '^\[  (FAILED|PASSED)' "$logs/long_run_$d.log" || true
done
echo "wall time $(( $(date +%s) - started )) s"
cp -r "$build/auto_player/long_run_"* "$logs/" 2>/dev/null || true
exit $status

#!/usr/bin/env bash
# Outside CI: kills the automated player at random moments of play, many times over one data
# folder, and counts what the next start finds each time: the newer save continued, the older
# one, no save yet, or a career lost (gone back beyond the last save), broken files or files set
# aside. A lost career, a broken file or a set-aside keeps a copy of the data folder and of the
# saves noted so far under the work folder (kept-<kill>), and play starts over from nothing.
#
#   tools/kill_saves.sh [--kills N] [--longest SECONDS] [--slow-fsync MS] [--seed N] [--player FILE]
#
# --kills        kills in all (300)
# --longest      a run lives a random time up to this many seconds before its kill (8)
# --slow-fsync   every fsync of the player's process first waits this many milliseconds (an
#                LD_PRELOAD shim, tools/slow_fsync.c): a slowed disk
# --seed         the first run's seed (each later run takes the next one) and the kill moments'
# --player       a test_bot of another build to run, to compare builds (else this tree's, built)
# Environment: BUILD_DIR (build), JOBS (4), WORK_DIR (a new folder under /tmp).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
kills=300
longest=8
slow_ms=0
seed=20261215
player=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --kills) kills="$2"; shift 2 ;;
    --longest) longest="$2"; shift 2 ;;
    --slow-fsync) slow_ms="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --player) player=$(realpath "$2"); shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done

if [[ -z "$player" ]]; then
  cmake --build "$build" -j "${JOBS:-4}" --target test_bot assetgen_run >/dev/null
  player="$build/test_bot"
fi
work=${WORK_DIR:-$(mktemp -d /tmp/quarrendel-kills-XXXXXX)}
mkdir -p "$work/data"
cp "$player" "$work/test_bot"
preload=""
if (( slow_ms > 0 )); then
  cc -shared -fPIC -O2 -o "$work/slow_fsync.so" tools/slow_fsync.c -ldl
  preload="$work/slow_fsync.so"
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QUARRENDEL_HEADLESS=1
export QUARRENDEL_KILL_DATA="$work/data" QUARRENDEL_KILL_LOG="$work/saves.log" QUARRENDEL_SLOW_FSYNC_MS="$slow_ms"
RANDOM=$seed

declare -A counts=()
started=$(date +%s)
for ((i = 1; i <= kills; i++)); do
  mkdir -p "$work/tmp"
  TMPDIR="$work/tmp" QUARRENDEL_KILL_SEED=$((seed + i)) LD_PRELOAD="$preload" "$work/test_bot" \
    --gtest_also_run_disabled_tests --gtest_filter='AutoPlayerKillRun.DISABLED_PlayUntilKilled' \
    >"$work/run.log" 2>&1 &
  pid=$!
  delay_ms=$(( (RANDOM * 32768 + RANDOM) % (longest * 1000) + 1 ))
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  ended=killed
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; else ended=ended; fi
  wait "$pid" 2>/dev/null || true
  rm -rf "$work/tmp"
  line=$("$work/test_bot" --gtest_also_run_disabled_tests --gtest_filter='AutoPlayerKillRun.DISABLED_CheckAfterKill' \
    2>>"$work/check.err" | grep '^outcome:' || echo "outcome: nocheck")
  word=$(awk '{print $2}' <<<"$line")
  counts[$word]=$(( ${counts[$word]:-0} + 1 ))
  echo "kill $i after $delay_ms ms ($ended): ${line#outcome: }" >>"$work/kills.log"
  case "$word" in
    lost|broken|aside|nocheck)
      # Kept for a look, then the next run starts from nothing, so one fault counts once.
      mkdir -p "$work/kept-$i"
      cp -r "$work/data" "$work/saves.log" "$work/run.log" "$work/kept-$i/"
      rm -rf "$work/data" "$work/saves.log"
      mkdir -p "$work/data" ;;
  esac
done

echo "kills: $kills over $(( $(date +%s) - started )) s, slowed fsync: $slow_ms ms, work folder: $work"
for word in newer older none lost broken aside nocheck; do
  printf '  %-8s %d\n' "$word" "${counts[$word]:-0}"
done
echo "saves begun: $(wc -l <"$work/saves.log" 2>/dev/null || echo 0)"

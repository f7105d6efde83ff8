#!/usr/bin/env bash
# Starts the game under Xvfb beside AisleRiot (Triple Peaks) and prints, side by side from one run:
# first drawn frame after exec, peak and steady memory, processor use of the idle main menu (the
# other program's idle game), of the same window unfocused and of it unmapped as when minimised;
# the peak memory through start-up, the menu and a card level (bench_memory_path, on the same
# display); the processor use of the screens a player looks at for hours, each at rest in a real
# window on the real clock (bench_desktop_screens: the main menu, a card level, the map where it
# opens and by the water, headquarters, its computer) beside the other program's still table; then the frame
# benchmarks. Installs xvfb, xdotool and aisleriot with apt-get when missing.
# Usage: bench/measure_desktop.sh [runs]   (build first: ./build.sh -DQUARRENDEL_BENCH=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
# QUARRENDEL_BENCH_GAME names another build of the game inside build/game (say, a saved earlier one),
# QUARRENDEL_BENCH_MEMORY another build of bench_memory_path.
game=${QUARRENDEL_BENCH_GAME:-build/game/quarrendel}
memory_path=${QUARRENDEL_BENCH_MEMORY:-build/bench_memory_path}
# QUARRENDEL_BENCH_SCREENS another build of bench_desktop_screens.
screens=${QUARRENDEL_BENCH_SCREENS:-build/bench_desktop_screens}
here=$(pwd)

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
[ -x /usr/games/sol ] || missing+=(aisleriot)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
[ -x "$game" ] || { echo "build the game first (./build.sh)"; exit 1; }

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
sleep 1
# Both programs start without a session bus or accessibility bridge, which Xvfb does not have.
export NO_AT_BRIDGE=1 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
ticks=$(getconf CLK_TCK)

cpu_percent() {  # pid seconds
  local a b
  a=$(awk '{print $14 + $15}' "/proc/$1/stat")
  sleep "$2"
  b=$(awk '{print $14 + $15}' "/proc/$1/stat")
  echo $(( (b - a) * 1000 / ($2 * ticks) )) | sed 's/\(.\)$/.\1/'
}

kib() { awk -v k="$2:" '$1 == k {print int($2 / 1024)}' "/proc/$1/status"; }

# One start of a program: prints "first_ms hwm_mib rss_mib cpu_idle cpu_unfocused cpu_hidden".
measure() {  # settle_seconds command...
  local settle=$1 pid first window idle unfocused hidden hwm rss
  shift
  read -r first pid < <(python3 "$here/bench/x_watch.py" first-frame "$@")
  sleep "$settle"
  idle=$(cpu_percent "$pid" 10)
  rss=$(kib "$pid" VmRSS)
  python3 "$here/bench/x_watch.py" focus-root
  sleep 1
  unfocused=$(cpu_percent "$pid" 10)
  window=$(xdotool search --onlyvisible --pid "$pid" | head -1)
  xdotool windowunmap "$window"
  sleep 1
  hidden=$(cpu_percent "$pid" 10)
  xdotool windowmap "$window"
  hwm=$(kib "$pid" VmHWM)
  kill "$pid"
  # The watcher started it, so this shell cannot wait for it: wait until it is gone.
  while kill -0 "$pid" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ]; do
    sleep 0.1
  done
  echo "$first $hwm $rss $idle $unfocused $hidden"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# The game's peak through start-up, the splash, the menu and a card level it deals, plays and
# clears (the driven clock steps it; the window is real, on this display).
level_peak() {
  [ -x "$memory_path" ] || { echo "-"; return; }
  SDL_AUDIODRIVER=dummy "$memory_path" --benchmark_format=json 2>/dev/null |
    python3 -c 'import json, sys; print(round(json.load(sys.stdin)["benchmarks"][0]["level_hwm_mib"]))'
}

# The screens at rest: "menu level map map_water hq computer", per cent of a core each.
screens_at_rest() {
  [ -x "$screens" ] || { echo "- - - - - -"; return; }
  "$screens" --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
b = json.load(sys.stdin)["benchmarks"][0]
print(" ".join("%.1f" % b[k] for k in ("menu_cpu_pct", "level_cpu_pct", "map_cpu_pct", "map_water_cpu_pct", "hq_cpu_pct", "computer_cpu_pct")))'
}

declare -a gameRows solRows screenRows
for ((i = 0; i < runs; ++i)); do
  gameRows+=("$(measure 20 "$here/$game") $(level_peak)")
  solRows+=("$(measure 5 /usr/games/sol --variation=triple-peaks)")
  screenRows+=("$(screens_at_rest)")
done

column_median() {  # column rows...
  local c=$1
  shift
  printf '%s\n' "$@" | awk -v c="$c" '{print $c}' | median
}

echo "machine: $(nproc) cores, $(uptime | sed 's/.*load/load/'), $runs runs each, medians"
printf '%-36s %12s %12s\n' "" "Quarrendel" "AisleRiot"
labels=("first drawn frame after exec (ms)" "peak memory VmHWM (MiB)" "steady memory VmRSS (MiB)"
        "CPU, idle menu / game (% core)" "CPU, unfocused (% core)" "CPU, unmapped (% core)")
for c in 1 2 3 4 5 6; do
  printf '%-36s %12s %12s\n' "${labels[$((c - 1))]}" "$(column_median $c "${gameRows[@]}")" \
    "$(column_median $c "${solRows[@]}")"
done
# The other game's peak is taken in its game already: the same figure stands beside the level's.
printf '%-36s %12s %12s\n' "peak VmHWM through a card level (MiB)" "$(column_median 7 "${gameRows[@]}")" \
  "$(column_median 2 "${solRows[@]}")"
[ -x "$memory_path" ] || echo "(card level peak: configure with -DQUARRENDEL_BENCH=ON and build bench_memory_path)"
# Each screen at rest beside the other program's still table (its idle game above).
screenLabels=("CPU, main menu at rest (% core)" "CPU, card level at rest (% core)" "CPU, map at rest (% core)"
              "CPU, map at rest by the water (% core)" "CPU, headquarters at rest (% core)"
              "CPU, police computer at rest (% core)")
for c in 1 2 3 4 5 6; do
  printf '%-36s %12s %12s\n' "${screenLabels[$((c - 1))]}" "$(column_median $c "${screenRows[@]}")" \
    "$(column_median 4 "${solRows[@]}")"
done
[ -x "$screens" ] || echo "(screens at rest: configure with -DQUARRENDEL_BENCH=ON and build bench_desktop_screens)"

if [ -x build/bench_frame_bench ]; then
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/bench_frame_bench --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E "median|Benchmark|---"
else
  echo "(frame benchmarks: configure with -DQUARRENDEL_BENCH=ON and build bench_frame_bench)"
fi
# The screens' own frames, headless from the real start-up: median_ms is the median frame.
for bench in level_frame_bench map_frame_bench hq_frame_bench; do
  [ -x "build/bench_$bench" ] || continue
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "build/bench_$bench" --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E "_median"
done

#!/usr/bin/env bash
# Processor time the game spends from exec to its first presented frame (the loading bar), with
# the dummy video and audio drivers: a start-up figure that a busy machine hardly changes, unlike
# the wall-clock one of measure_desktop.sh. Stops the game at its first present (gdb): SDL_RenderPresent,
# or SDL_UpdateWindowSurface(Rects) where the picture is drawn on the processor.
# Usage: bench/first_frame_cpu.sh [runs] [game]   (defaults: 3, build/game/quarrendel)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
game=${2:-build/game/quarrendel}
command -v gdb >/dev/null || { echo "needs gdb"; exit 1; }
for ((i = 0; i < runs; ++i)); do
  (cd "$(dirname "$game")" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy gdb -q -batch \
    -ex 'set breakpoint pending on' -ex 'break SDL_RenderPresent' \
    -ex 'break SDL_UpdateWindowSurface' -ex 'break SDL_UpdateWindowSurfaceRects' -ex run \
    -ex 'python import gdb; f = open("/proc/%d/stat" % gdb.selected_inferior().pid).read().split(); print("cpu_ms", (int(f[13]) + int(f[14])) * 1000 // int(gdb.parse_and_eval("(long)sysconf(2)")))' \
    -ex kill "./$(basename "$game")" 2>/dev/null | awk '/^cpu_ms/ {print $2}')
done | sort -n | awk '{v[NR] = $1} END {print "first presented frame: " v[int((NR + 1) / 2)] " ms of processor time (median of " NR ")"}'

/*
 * Starts the real game for benchmarks and turns measured frame times into counters. The headless
 * start sets dummy SDL drivers and keeps its scratch home under the temp directory, and a static
 * flag lets it run once per process. The windowed start empties its named home on every call and
 * leaves the video driver as it is. tFrameStopwatch puts the game on the driven clock when it is
 * built. In each frame, stepClock advances that clock 16 ms and stamps the real time, and lap then
 * records the gap since the previous lap.
 */
#include "bench/support/headless_game.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "app/game_main.h"
#include "platform/clock.h"
#include "profiles/player_profile.h"

namespace fs = std::filesystem;

void startHeadlessGameOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("QUARRENDEL_HEADLESS", "1", 1);
  const fs::path home = fs::temp_directory_path() / "quarrendel_bench_home";
  fs::create_directories(home);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  fs::current_path(QUARRENDEL_GAME_DIR);
  runStartUp();
  currentPlayer->Reset();
}

void startWindowedGame(const char* homeName) {
  // Last argument 0 keeps any audio driver already set; only an unset one becomes dummy.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const fs::path home = fs::temp_directory_path() / homeName;
  // Emptied first, so each run starts with no files left from an earlier one.
  fs::remove_all(home);
  fs::create_directories(home);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  fs::current_path(QUARRENDEL_GAME_DIR);
  runStartUp();
  currentPlayer->Reset();
}

void reportFrameTimes(benchmark::State& state, std::vector<double> times) {
  if (times.empty()) {
    state.SkipWithError("no frame was measured");
    return;
  }
  std::sort(times.begin(), times.end());
  state.counters["frames"] = double(times.size());
  // For an even count this is the upper median: 240 sorted times read index 120.
  state.counters["median_ms"] = times[times.size() / 2];
  // 240 * 95 / 100 = 228; the integer division keeps the index below the size for any count that
  // is not empty.
  state.counters["p95_ms"] = times[times.size() * 95 / 100];
}

namespace {
constexpr int kStepMillis = 16;
constexpr int kClockStart = 100000;
}  // namespace

tFrameStopwatch::tFrameStopwatch() { SetDrivenClock(true, kClockStart); }

void tFrameStopwatch::stepClock() {
  AdvanceDrivenClock(kStepMillis);
  frameStart_ = tClock::now();
}

void tFrameStopwatch::lap() {
  if (finished()) return;
  // Frames 0 to 40 only set lastLap_. Frames 41 to 280 each push one time, 240 in all, and the
  // increment to 281 makes finished() true.
  if (frame_ > kWarmUpFrames) times.push_back(std::chrono::duration<double, std::milli>(frameStart_ - lastLap_).count());
  lastLap_ = frameStart_;
  ++frame_;
}

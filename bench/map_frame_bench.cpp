// Frame time of the city map on the software renderer, headless, from the real start-up with a
// new case's pins: the corner with the water, and the camera gliding corner to corner over the
// traffic, the chimney smoke and the fountain. Each run measures 240 frames and reports the
// median and the 95th percentile in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/game_main.h"
#include "bench/support/headless_game.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "gui/gui.h"
#include "gui/screen_registry.h"
#include "platform/clock.h"
#include "platform/draw_queue_hidden.h"
#include "platform/random.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/screen_frame.h"

namespace {

void startGameOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  startHeadlessGameOnce();
  crimeHandler->startNewInvestigation(1);
  crimeScenes->populateMapNodes();
}

struct tLoad {
  int vehicles = 0, smokeParticles = 0, waterParticles = 0;
} lastLoad;

int vehiclesOf(const tGameMap& map) {
  int n = 0;
  for (const auto& route : map.roads->roadVehicles) n += int(route.size());
  return n;
}

std::vector<double> measureFrames(const std::function<void(tGameMap&, int frame)>& eachFrame) {
  startGameOnce();
  tFrameStopwatch watch;
  sharedServices().frameDriver = [&] {
    watch.stepClock();
    if (!gameMap || currentScreen != SCREEN_MAP || gameMap->fader.fadeStatus != 0 || watch.finished()) return;
    tGameMap& map = *gameMap;
    const int frame = watch.frame();
    watch.lap();
    eachFrame(map, frame);
    lastLoad = {vehiclesOf(map), map.smoke->particleManager->particleCount(), map.waterParticleManager->particleCount()};
    if (watch.finished()) map.requestBackToMenu();
  };
  gui->GUI_RESET();
  // The same traffic, smoke and water every run, so two builds can be compared frame for frame.
  SeedRandom(1);
  gameMap = std::make_shared<tGameMap>();
  gameMap->Play(0);
  gameMap.reset();
  sharedServices().frameDriver = nullptr;
  return watch.times;
}

// Argument 0 draws everything, hidden or not, to compare with leaving hidden draws out (1).
void report(benchmark::State& state, std::vector<double> times) {
  SetDrawingShortcuts(true);
  reportFrameTimes(state, std::move(times));
  state.counters["vehicles"] = lastLoad.vehicles;
  state.counters["smoke_particles"] = lastLoad.smokeParticles;
  state.counters["water_particles"] = lastLoad.waterParticles;
}

void BM_MapFrameAtTheWater(benchmark::State& state) {
  for (auto _ : state) {
    SetDrawingShortcuts(state.range(0) != 0);
    report(state, measureFrames([](tGameMap& map, int frame) {
      if (frame == 0) map.centreOnMapPosition(1653, 1346, true);
    }));
  }
}

void BM_MapFrameGlidingOverTheCity(benchmark::State& state) {
  for (auto _ : state) {
    SetDrawingShortcuts(state.range(0) != 0);
    report(state, measureFrames([](tGameMap& map, int) {
      if (map.moveSpeed != 0) return;
      const bool atTopLeft = map.mapX < 100;
      map.centreOnMapPosition(atTopLeft ? 2048 : 0, atTopLeft ? 1536 : 0, false);
    }));
  }
}

}  // namespace

BENCHMARK(BM_MapFrameAtTheWater)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrameGlidingOverTheCity)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

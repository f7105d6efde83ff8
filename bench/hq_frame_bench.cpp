// Frame time of police headquarters on the software renderer, headless, from the real start-up:
// the office with a full trophy wall, new awards pulsing, the monitor flashing, the fan turning,
// the cup's smoke and both bars, with the pointer over a plaque. 240 frames are measured after
// the fade-in; the median and the 95th percentile are reported in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "app/game_main.h"
#include "bench/support/headless_game.h"
#include "campaign/crime_handler.h"
#include "campaign/lineup.h"
#include "campaign/map_hud.h"
#include "campaign/police_hq.h"
#include "gui/gui.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "profiles/player_profile.h"
#include "shell/screen_frame.h"

namespace {

std::vector<double> measureFrames(int& particles) {
  startHeadlessGameOnce();
  currentPlayer->awards = (1 << 20) - 1;
  currentPlayer->newAwards = {{"3", "3"}, {"11", "11"}, {"19", "19"}};
  crimeHandler->suspects->List.assign(4, std::make_shared<tCharacterProfile>());
  currentPlayer->clueCount = 7;
  std::shared_ptr<tPoliceHQ> hq;
  std::shared_ptr<tMapHud> hud;
  tPoliceHQLinks links;
  links.mapHudUpdate = [&] { hud->Update(); };
  links.mapHudDraw = [&] { hud->Draw(); };
  links.mapHudClickCheck = [&] { hud->clickCheck(); };
  hq = tPoliceHQ::Create(links);
  hud = tMapHud::Create(536, 0, tMapHudLinks{}.withGameServices());

  tFrameStopwatch watch;
  sharedServices().frameDriver = [&] {
    watch.stepClock();
    if (watch.frame() == 0 && (hq->fader.fadeStatus != 0 || hq->fader.Alpha > 0)) return;
    if (watch.frame() == 0) ScriptMouseMove(float(hq->cAward[11].x + 15), float(hq->cAward[11].y + 20));
    if (watch.finished()) return;
    watch.lap();
    particles = hq->particleManager->particleCount();
    if (watch.finished()) hq->requestMap();
  };
  gui->GUI_RESET();
  hq->Play();
  sharedServices().frameDriver = nullptr;
  return watch.times;
}

void BM_HeadquartersFrame(benchmark::State& state) {
  for (auto _ : state) {
    int particles = 0;
    std::vector<double> times = measureFrames(particles);
    reportFrameTimes(state, std::move(times));
    state.counters["smoke_particles"] = particles;
  }
}

}  // namespace

BENCHMARK(BM_HeadquartersFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

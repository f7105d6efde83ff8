// Processor use of the screens a player looks at for hours, each left at rest in a real window
// on the real clock (measure_desktop.sh runs it under Xvfb beside the other game): the main menu
// (the front end's moving city), a card level dealt with its bars in, the city map where it opens
// and at the corner with the water, police headquarters and its computer. Each screen runs until it has faded
// in and settled, then the process's processor time over kSeconds of wall time is taken, in per
// cent of one core, and the screen is left. The game's own frame pacing runs as it does for a
// player; sound goes to the environment's audio driver, silent where it has none.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "app/game_main.h"
#include "bench/support/headless_game.h"
#include "campaign/computer.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "campaign/lineup.h"
#include "campaign/map_hud.h"
#include "campaign/police_hq.h"
#include "cardplay/card_grid.h"
#include "cardplay/sidebar.h"
#include "cardplay/solitaire.h"
#include "gui/front_end.h"
#include "gui/gui.h"
#include "gui/screen_registry.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/screen_fader.h"
#include "shell/screen_frame.h"

namespace fs = std::filesystem;

namespace {

constexpr double kSeconds = 10;
constexpr double kSettleSeconds = 2;

double seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Watches a screen from the frame it is at rest: waits kSettleSeconds, then measures the
// processor time of the process over kSeconds and asks the screen to leave.
class tRestWindow {
 public:
  // Called every frame with whether the screen is at rest; `leave` ends the screen.
  void frame(bool atRest, const std::function<void()>& leave) {
    if (done_) return;
    if (!atRest && restSince_ < 0) return;
    const double now = seconds(CLOCK_MONOTONIC);
    if (restSince_ < 0) restSince_ = now;
    if (startWall_ < 0 && now - restSince_ >= kSettleSeconds) {
      startWall_ = now;
      startCpu_ = seconds(CLOCK_PROCESS_CPUTIME_ID);
      return;
    }
    if (startWall_ >= 0 && now - startWall_ >= kSeconds) {
      percent = 100 * (seconds(CLOCK_PROCESS_CPUTIME_ID) - startCpu_) / (now - startWall_);
      done_ = true;
      leave();
    }
  }
  double percent = -1;

 private:
  double restSince_ = -1, startWall_ = -1, startCpu_ = 0;
  bool done_ = false;
};

void startGame() {
  startWindowedGame("quarrendel_desktop_home");
  SetParticleUpdateFrequency(60);
  crimeHandler->startNewInvestigation(1);
  crimeScenes->populateMapNodes();
}

double menuAtRest() {
  tRestWindow window;
  sharedServices().frameDriver = [&] {
    if (!frontEnd) return;
    window.frame(true, [] { frontEnd->startGame(tFrontEnd::NEW_GAME); });
  };
  gui->GUI_RESET();
  runFrontEnd();
  return window.percent;
}

double levelAtRest() {
  tRestWindow window;
  bool barsIn = false;
  sharedServices().frameDriver = [&] {
    if (!solitaire || currentScreen != SCREEN_LEVEL || !solitaire->fader) return;
    tSolitaire& level = *solitaire;
    if (!barsIn && level.fader->fadeStatus == 0) {
      level.runCounter->moveIn();
      barsIn = true;
    }
    const tCardGrid& grid = *level.table.grid;
    window.frame(barsIn && grid._initialFlipDone && grid.flippingCards.empty(), [&] { level.requestBackToMap(); });
  };
  gui->GUI_RESET();
  auto scene = std::make_shared<tLevelScene>();
  scene->deckID = 4;
  scene->mapNodeID = 7;
  runLevel(scene, u"Bench");
  return window.percent;
}

// The map where a new case opens it, or moved at once to the corner with the water.
double mapAtRest(bool byTheWater) {
  tRestWindow window;
  bool placed = !byTheWater;
  sharedServices().frameDriver = [&] {
    if (!gameMap || currentScreen != SCREEN_MAP || gameMap->fader.fadeStatus != 0) return;
    tGameMap& map = *gameMap;
    if (!placed) {
      map.centreOnMapPosition(1653, 1346, true);
      placed = true;
    }
    window.frame(map.moveSpeed == 0, [&] { map.requestBackToMenu(); });
  };
  gui->GUI_RESET();
  // The same traffic, smoke and water every run: what moves on the map is drawn by chance.
  SeedRandom(1);
  gameMap = std::make_shared<tGameMap>();
  gameMap->Play(0);
  gameMap.reset();
  return window.percent;
}

// Headquarters over the map's bar, as the map opens it, with four suspects on the board.
struct tHeadquarters {
  std::shared_ptr<tPoliceHQ> hq;
  std::shared_ptr<tMapHud> hud;
};

// The links point at `h`'s hud, so `h` must stay where it is while headquarters lives.
void openHeadquarters(tHeadquarters& h) {
  crimeHandler->suspects->List.assign(4, std::make_shared<tCharacterProfile>());
  tPoliceHQLinks links;
  links.mapHudUpdate = [&h] { h.hud->Update(); };
  links.mapHudDraw = [&h] { h.hud->Draw(); };
  links.mapHudClickCheck = [&h] { h.hud->clickCheck(); };
  h.hq = tPoliceHQ::Create(links);
  h.hud = tMapHud::Create(536, 0, tMapHudLinks{}.withGameServices());
}

double headquartersAtRest() {
  tHeadquarters h;
  openHeadquarters(h);
  tPoliceHQ& hq = *h.hq;
  tRestWindow window;
  sharedServices().frameDriver = [&] {
    window.frame(hq.fader.fadeStatus == 0 && hq.fader.Alpha <= 0, [&] { hq.requestMap(); });
  };
  gui->GUI_RESET();
  hq.Play();
  return window.percent;
}

// The police computer switched on from headquarters, its panels up and nothing under the pointer.
double computerAtRest() {
  tHeadquarters h;
  openHeadquarters(h);
  tComputer& computer = *h.hq->computer;
  tRestWindow window;
  sharedServices().frameDriver = [&] {
    window.frame(computer.fader.fadeStatus == 0 && computer.borderY == 0, [&] { computer.BACKTODESK = 1; });
  };
  gui->GUI_RESET();
  computer.Play();
  return window.percent;
}

// QUARRENDEL_BENCH_SCREEN=<name> (menu, level, map, map_water, hq, computer) measures that screen
// alone, to profile it; the menu runs first in any case, as it starts the game.
bool measuring(const char* screen) {
  const char* only = getenv("QUARRENDEL_BENCH_SCREEN");
  return !only || std::string_view(only) == screen;
}

void BM_ScreensAtRest(benchmark::State& state) {
  for (auto _ : state) {
    startGame();
    const double menu = menuAtRest();
    if (measuring("menu")) state.counters["menu_cpu_pct"] = menu;
    if (measuring("level")) state.counters["level_cpu_pct"] = levelAtRest();
    if (measuring("map")) state.counters["map_cpu_pct"] = mapAtRest(false);
    if (measuring("map_water")) state.counters["map_water_cpu_pct"] = mapAtRest(true);
    if (measuring("hq")) state.counters["hq_cpu_pct"] = headquartersAtRest();
    if (measuring("computer")) state.counters["computer_cpu_pct"] = computerAtRest();
    sharedServices().frameDriver = nullptr;
  }
}

}  // namespace

BENCHMARK(BM_ScreensAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

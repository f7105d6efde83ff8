// Peak memory (VmHWM) of the game along start-up, the main menu and a card level, on whatever
// video driver the environment gives (measure_desktop.sh runs it under Xvfb beside the other
// game). After the splash, the front end runs for a while, then a new game is started: the intro
// plays for a while as a new game's first screen, then a level deals, plays and ends with the
// night sky and its fireworks (the newspaper and the map in between are not visited). Counters:
// the peak after each stretch, in MiB.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_main.h"
#include "bench/support/headless_game.h"
#include "cardplay/card_grid.h"
#include "cardplay/fireworks.h"
#include "cardplay/solitaire.h"
#include "campaign/intro.h"
#include "gui/front_end.h"
#include "gui/gui.h"
#include "gui/screen_registry.h"
#include "platform/clock.h"
#include "platform/particles.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/screen_fader.h"
#include "shell/screen_frame.h"
#include "shell/splash.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStepMillis = 16;
constexpr int kMenuFrames = 600;
constexpr int kIntroFrames = 400;
constexpr int kLevelFrames = 400;
constexpr int kEndFrames = 400;

double statusMiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == std::string(field) + ":") {
      double kib = 0;
      status >> kib;
      return kib / 1024;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

void startGame() {
  startWindowedGame("quarrendel_memory_home");
}

// The splash as the game plays it after start-up, on the driven clock.
void playSplash() {
  sharedServices().frameDriver = [] { AdvanceDrivenClock(kStepMillis); };
  tSplash().Play();
  SetParticleUpdateFrequency(60);
}

// Runs the front end for kMenuFrames frames, then starts a new game from it.
void visitMenu() {
  int frame = 0;
  sharedServices().frameDriver = [&] {
    AdvanceDrivenClock(kStepMillis);
    if (++frame == kMenuFrames && frontEnd) frontEnd->startGame(tFrontEnd::NEW_GAME);
  };
  gui->GUI_RESET();
  runFrontEnd();
}

// The intro as a new game opens with it, continued after kIntroFrames frames.
void playIntro() {
  int frame = 0;
  sharedServices().frameDriver = [&] {
    AdvanceDrivenClock(kStepMillis);
    if (++frame == kIntroFrames && intro) intro->requestContinue();
  };
  gui->GUI_RESET();
  intro = std::make_shared<tIntro>();
  intro->Play();
  intro.reset();
}

// Plays a level: dealt and left running, then cleared with the night sky and fireworks.
void playLevel() {
  int frame = 0;
  sharedServices().frameDriver = [&] {
    AdvanceDrivenClock(kStepMillis);
    if (!solitaire || currentScreen != SCREEN_LEVEL || !solitaire->fader) return;
    tSolitaire& level = *solitaire;
    if (level.fader->fadeStatus != 0 && frame == 0) return;
    ++frame;
    if (frame == kLevelFrames) {
      level.table.flags.LEVEL_STATUS = LEVEL_COMPLETE;
      level.table.flags.gotPerfect = true;
      level.fireworks->Alpha = 1;
    }
    if (frame > kLevelFrames && level.fireworks->trails.size() < 3) level.fireworks->addFireworkTrail();
    if (frame == kLevelFrames + kEndFrames) level.requestBackToMap();
  };
  gui->GUI_RESET();
  auto scene = std::make_shared<tLevelScene>();
  scene->deckID = 4;
  scene->mapNodeID = 7;
  runLevel(scene, u"Bench");
}

void BM_MemoryPath(benchmark::State& state) {
  for (auto _ : state) {
    startGame();
    state.counters["startup_hwm_mib"] = statusMiB("VmHWM");
    SetDrivenClock(true, 100000);
    playSplash();
    visitMenu();
    state.counters["menu_hwm_mib"] = statusMiB("VmHWM");
    playIntro();
    playLevel();
    sharedServices().frameDriver = nullptr;
    state.counters["level_hwm_mib"] = statusMiB("VmHWM");
    state.counters["level_rss_mib"] = statusMiB("VmRSS");
  }
}

}  // namespace

BENCHMARK(BM_MemoryPath)->Iterations(1)->Unit(benchmark::kMillisecond);

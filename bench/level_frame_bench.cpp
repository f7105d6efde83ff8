// Frame time of the card level on the software renderer, headless, from the real start-up: a
// mid-level frame (a dealt table with the run bars in) and the busiest frame (night sky full,
// rockets bursting, both particle managers full, 50 cards, bars in). Each run measures 240
// frames and reports the median and the 95th percentile in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/game_main.h"
#include "bench/support/headless_game.h"
#include "cardplay/card_graphics.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/deck_file.h"
#include "cardplay/fireworks.h"
#include "cardplay/game_stats.h"
#include "cardplay/sidebar.h"
#include "cardplay/solitaire.h"
#include "gui/gui.h"
#include "gui/screen_registry.h"
#include "platform/clock.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/screen_fader.h"
#include "shell/screen_frame.h"

namespace {

void startGameOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  startHeadlessGameOnce();
  currentPlayer->cardColor = 2;
  cardGraphics->loadCardBacks(2);
}

// Fifty cards in two layers over the whole table.
tDeckFile fiftyCards() {
  tDeckFile deck;
  deck.runLength = 5;
  for (int i = 0; i < 50; ++i) {
    tDeckRecord r;
    r.uniqueID = i + 1;
    r.layer = i / 25;
    r.x = 110 + (i % 25 % 9) * 70 + r.layer * 35;
    r.y = 110 + (i % 25 / 9) * 70 + r.layer * 35;
    deck.records.push_back(r);
  }
  return deck;
}

void fillToBusiest(tSolitaire& level) {
  tCardTable& table = level.table;
  table.grid = tCardGrid::fromDeckFile(fiftyCards(), 0);
  table.grid->table = &table;
  table.stack = tCardStack::Create(&table);
  table.grid->populate(table.grid->runLength);
  table.grid->refreshCollisionLayer();
  table.stack->newBaseCard(true, false);
  for (const tCardPtr& c : table.grid->allCards()) c->Status = 1, c->flipAngle = 1;
  table.grid->_initialFlipDone = 1;
  table.flags.LEVEL_STATUS = LEVEL_COMPLETE;
  table.flags.gotPerfect = true;
  level.endDialogShown = 1;  // the page stays shut: the table is what is measured
  level.fireworks->Alpha = 1;
}

// Keeps both particle managers topped up and rockets in the air.
void keepBusy(tSolitaire& level) {
  while (level.particleManager->particleCount() < level.particleManager->maxParticles() - 20) {
    const int before = level.particleManager->particleCount();
    level.table.addEffect("award", float(100 + before * 3 % 600), float(150 + before * 7 % 300));
    level.particleManager->Update();
    if (level.particleManager->particleCount() <= before) break;
  }
  tFireworks& sky = *level.fireworks;
  if (sky.ParticleManager->particleCount() < sky.ParticleManager->maxParticles() - 50) {
    sky.addFireworkExplosion(float(200 + level.particleManager->particleCount() % 400), 200);
  }
  if (sky.trails.size() < 3) sky.addFireworkTrail();
}

// What the last measured frame held.
struct tLoad {
  int cards = 0, levelParticles = 0, skyParticles = 0;
} lastLoad;

// Runs the level, applying setUp once it has faded in, and returns the frame times measured.
std::vector<double> measureFrames(const std::function<void(tSolitaire&)>& setUp,
                                  const std::function<void(tSolitaire&)>& eachFrame) {
  startGameOnce();
  tFrameStopwatch watch;
  sharedServices().frameDriver = [&] {
    watch.stepClock();
    if (!solitaire || currentScreen != SCREEN_LEVEL || !solitaire->fader || watch.finished()) return;
    tSolitaire& level = *solitaire;
    if (level.fader->fadeStatus != 0 && watch.frame() == 0) return;
    if (watch.frame() == 0) setUp(level);
    watch.lap();
    eachFrame(level);
    lastLoad = {level.table.grid->cardCount(), level.particleManager->particleCount(),
                level.fireworks->ParticleManager->particleCount()};
    if (watch.finished()) level.requestBackToMap();
  };
  gui->GUI_RESET();
  auto scene = std::make_shared<tLevelScene>();
  scene->deckID = 4;
  scene->mapNodeID = 7;
  runLevel(scene, u"Bench");
  sharedServices().frameDriver = nullptr;
  return watch.times;
}

void report(benchmark::State& state, std::vector<double> times) {
  reportFrameTimes(state, std::move(times));
  state.counters["cards"] = lastLoad.cards;
  state.counters["level_particles"] = lastLoad.levelParticles;
  state.counters["sky_particles"] = lastLoad.skyParticles;
}

void BM_LevelFrameMidLevel(benchmark::State& state) {
  for (auto _ : state) {
    report(state, measureFrames([](tSolitaire& level) { level.runCounter->moveIn(); }, [](tSolitaire&) {}));
  }
}

void BM_LevelFrameBusiest(benchmark::State& state) {
  for (auto _ : state) {
    report(state, measureFrames(
                      [](tSolitaire& level) {
                        fillToBusiest(level);
                        level.runCounter->moveIn();
                      },
                      keepBusy));
  }
}

}  // namespace

BENCHMARK(BM_LevelFrameMidLevel)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelFrameBusiest)->Iterations(1)->Unit(benchmark::kMillisecond);

// Processor time of whole frames on the software renderer at 1024 x 768: the main menu's
// scrolling city (moving, and standing still as when the window is inactive) and a busy card
// level (52 masked, filtered cards, some turned, over a full-screen picture), each drawn, read
// back and flipped as the game loop does. Needs the built game folder (build/game).
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "cardplay/card_graphics.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "shell/audio_cache.h"
#include "shell/front_end_backdrop.h"
#include "shell/game_clock.h"
#include "shell/game_paths.h"
#include "shell/sound_sets.h"

namespace {

bool openGameDisplay(benchmark::State& state) {
  dataPath = std::string(QUARRENDEL_GAME_DIR) + "/";
  if (!OpenDisplay({1024, 768, false, 60})) {
    state.SkipWithError("no display");
    return false;
  }
  SetVirtualResolution(800, 600);
  return true;
}

void finishFrame() {
  benchmark::DoNotOptimize(GrabBackBuffer(1, 1, 1, 1));
  Flip(false);
}

void backdropFrames(benchmark::State& state, bool moving) {
  if (!openGameDisplay(state)) return;
  SetDrivenClock(true, 1000);
  tickClock = std::make_shared<TTickClock>(10);
  SeedRandom(99);
  // The backdrop's sounds as silent entries: the bench times drawing, not mixing.
  std::map<std::string, TSoundPtr> silent;
  for (const tSoundSetEntry& s : soundSet(9))
    silent[std::string(s.name) + ".ogg"] = std::make_shared<TSound>(std::vector<float>(441, 0.0f), 1, 44100, s.looping);
  audioCache = std::make_shared<tAudioCache>(silent);
  {
    tScrollingBackground background;
    for (auto _ : state) {
      if (moving) {
        tickClock->SetTicks(tickClock->Ticks() + 1);
        background.Update();
      }
      Cls();
      background.Draw();
      finishFrame();
    }
  }
  tickClock.reset();
  audioCache.reset();
  SetDrivenClock(false);
  CloseDisplay();
}

void BM_MenuBackdropMoving(benchmark::State& state) { backdropFrames(state, true); }
void BM_MenuBackdropStill(benchmark::State& state) { backdropFrames(state, false); }
BENCHMARK(BM_MenuBackdropMoving)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MenuBackdropStill)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_BusyLevelFrame(benchmark::State& state) {
  if (!openGameDisplay(state)) return;
  {
    const TImagePtr cards = LoadImageStrip(dataPath + "graphics/cards/cards.png", CARD_FRAME_WIDTH,
                                           CARD_FRAME_HEIGHT, 0, CARD_FACES, IMAGE_MASKED | IMAGE_FILTERED);
    const TImagePtr clouds = LoadImageStrip(dataPath + "graphics/backgrounds/clouds.png", 512, 512, 0, 2);
    if (!cards || !clouds) {
      state.SkipWithError("no game folder: build the game first");
      CloseDisplay();
      return;
    }
    int frame = 0;
    for (auto _ : state) {
      Cls();
      SetBlendMode(EBlend::SOLID);
      SetDrawScale(800.f / 512.f, 600.f / 512.f);
      SetDrawRotation(0);
      DrawImage(clouds, 0, 0);
      SetBlendMode(EBlend::MASK);
      SetDrawScale(0.4f, 0.4f);
      for (int i = 0; i < CARD_FACES; ++i) {
        // Most cards lie straight in their rows; a few are flying and turning.
        SetDrawRotation(i % 9 == 0 ? float((frame * 3 + i * 40) % 360) : 0.f);
        DrawImage(cards, 40.f + float(i % 13) * 56.f, 40.f + float(i / 13) * 120.f, i);
      }
      SetDrawRotation(0);
      SetDrawScale(1, 1);
      SetBlendMode(EBlend::ALPHA);
      finishFrame();
      ++frame;
    }
  }
  CloseDisplay();
}
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The map's water glows alone, as the map starts them: large soft pictures, each stretched to a
// size that grows every frame, added onto a plain screen.
void BM_WaterGlows(benchmark::State& state) {
  if (!openGameDisplay(state)) return;
  {
    SeedRandom(7);
    const TEffectsLibraryPtr fx = LoadEffectsLibrary(dataPath + "fx/map.eff");
    const TEffectPtr water = fx ? CopyEffect(fx, "water") : nullptr;
    if (!water) {
      state.SkipWithError("no game folder: build the game first");
      CloseDisplay();
      return;
    }
    const TParticleManagerPtr glows = CreateParticleManager(40, 1);
    water->setPosition(400, 300);
    glows->addEffect(water, 0, 100);
    for (auto _ : state) {
      glows->Update();
      Cls();
      DrawParticles(glows, 1, -1);
      finishFrame();
    }
    state.counters["glows"] = glows->particleCount();
  }
  CloseDisplay();
}
BENCHMARK(BM_WaterGlows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// The game's own pictures at a 1024 x 768 window: frames drawn from pictures scaled once and kept
// read back as the first frame, which the renderer stretched as it drew.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "cardplay/card_graphics.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/audio_cache.h"
#include "shell/front_end_backdrop.h"
#include "shell/game_clock.h"
#include "shell/game_paths.h"
#include "shell/sound_sets.h"

namespace {

// Uses the game's own data folder. With a 1024 by 768 window over an 800 by 600 virtual
// resolution, everything is stretched by 1024 / 800 = 1.28.
class ScaledDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDataPath = dataPath;
    dataPath = std::string(QUARRENDEL_GAME_DIR) + "/";
    ASSERT_TRUE(OpenDisplay({1024, 768, false, 60}));
    SetVirtualResolution(800, 600);
    SetClsColour(0, 0, 0);
  }
  void TearDown() override {
    // Draw state is put back to its defaults before closing, so later tests do not inherit blend,
    // colour, alpha, rotation or scale.
    SetBlendMode(EBlend::ALPHA);
    SetDrawColour(255, 255, 255);
    SetDrawAlpha(1);
    SetDrawRotation(0);
    SetDrawScale(1, 1);
    CloseDisplay();
    dataPath = savedDataPath;
  }
  // Three frames of the same picture: the first stretched as drawn, the third from the cache.
  template <typename tDraw>
  void expectCachedFramesMatchTheStretchedOne(tDraw draw) {
    // The same draw call fills three back buffers in a row, with a Flip after each grab.
    std::vector<TPixmap> frames;
    for (int i = 0; i < 3; ++i) {
      Cls();
      draw();
      frames.push_back(GrabBackBuffer(0, 0, 1024, 768));
      Flip(false);
    }
    // Frames 0 and 2 are compared pixel by pixel, and the largest difference in any one colour
    // channel is kept with where it occurred. Up to 2 levels per channel is allowed.
    int worst = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x) {
        const tPixel a = frames[0].ReadPixel(x, y), b = frames[2].ReadPixel(x, y);
        const int most = std::max({std::abs(pixelRed(a) - pixelRed(b)), std::abs(pixelGreen(a) - pixelGreen(b)),
                                   std::abs(pixelBlue(a) - pixelBlue(b))});
        if (most > worst) {
          worst = most;
          worstX = x;
          worstY = y;
        }
      }
    EXPECT_LE(worst, 2) << "at " << worstX << "," << worstY << ": " << std::hex << frames[0].ReadPixel(worstX, worstY)
                        << " then " << frames[2].ReadPixel(worstX, worstY);
  }
  std::string savedDataPath;
};

TEST_F(ScaledDrawing, MenuBackdropWithBirdsAndAPlane) {
  // The driven clock, a fixed tick clock and a fixed seed make the backdrop's birds and plane come
  // out the same on every run.
  SetDrivenClock(true, 1000);
  tickClock = std::make_shared<TTickClock>(10);
  SeedRandom(5);
  std::map<std::string, TSoundPtr> silent;
  // Each entry of sound set 9 is given a silent 441-sample sound with its own looping flag, so the
  // backdrop finds every sound it names in the cache.
  for (const tSoundSetEntry& s : soundSet(9))
    silent[std::string(s.name) + ".ogg"] = std::make_shared<TSound>(std::vector<float>(441, 0.0f), 1, 44100, s.looping);
  audioCache = std::make_shared<tAudioCache>(silent);
  {
    tScrollingBackground background;
    ASSERT_TRUE(background.imgCity) << "the game's pictures are built with the game";
    // Far enough on for birds and a plane to be about.
    for (int step = 0; step < 400; ++step) {
      tickClock->SetTicks(step);
      background.Update();
    }
    expectCachedFramesMatchTheStretchedOne([&] { background.Draw(); });
  }
  audioCache.reset();
  tickClock.reset();
  SetDrivenClock(false);
}

TEST_F(ScaledDrawing, CardLevelCards) {
  // The card faces are loaded as a masked, filtered strip cut into CARD_FACES frames.
  const TImagePtr cards = LoadImageStrip(dataPath + "graphics/cards/cards.png", CARD_FRAME_WIDTH, CARD_FRAME_HEIGHT,
                                         0, CARD_FACES, IMAGE_MASKED | IMAGE_FILTERED);
  ASSERT_TRUE(cards);
  expectCachedFramesMatchTheStretchedOne([&] {
    SetBlendMode(EBlend::MASK);
    SetDrawAlpha(1);
    SetDrawScale(0.4f, 0.4f);
    for (int i = 0; i < CARD_FACES; ++i) {
      SetDrawRotation(i % 9 == 0 ? float(i * 40 % 360) : 0.f);
      // Cards are laid out 13 to a row, 56 apart across and 120 apart down, at 0.4 scale with mask
      // blending.
      DrawImage(cards, 40.f + float(i % 13) * 56.f, 40.f + float(i / 13) * 120.f, i);
    }
    SetBlendMode(EBlend::ALPHA);
    // One card is then drawn alpha-blended at 60% and scaled to 1.3, so the check also covers a
    // translucent, enlarged drawing.
    SetDrawAlpha(0.6f);
    SetDrawScale(1.3f, 1.3f);
    SetDrawRotation(0);
    DrawImage(cards, 600, 400, 7);
  });
}

}  // namespace

// The city map's water corner on a window larger than the screen, drawn as the map draws it (the
// water's glows, then the tiles over them): the glows added up on the processor read back the same,
// frame after frame, as every copy drawn by the renderer.
#include <gtest/gtest.h>

#include "campaign/game_map.h"
#include "campaign/map_graphics.h"
#include "platform/clock.h"
#include "platform/draw_queue_hidden.h"
#include "platform/graphics.h"
#include "platform/particles.h"
#include "platform/particles_library.h"
#include "platform/random.h"
#include "shell/game_paths.h"

namespace {

constexpr int kWindowWidth = 1024, kWindowHeight = 768;

class MapWaterFrames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SetDrivenClock(true, 1000);
    ASSERT_TRUE(OpenDisplay({kWindowWidth, kWindowHeight, false, 60}));
    SetVirtualResolution(800, 600);
    dataPath = std::string(QUARRENDEL_GAME_DIR) + "/";
    art = std::make_shared<tMapGraphics>();
    effects = LoadEffectsLibrary(dataPath + "fx/map.eff");
    ASSERT_TRUE(art->map && effects) << "the map art is generated with the game folder: build everything first";
  }
  static void TearDownTestSuite() {
    art.reset();
    effects.reset();
    dataPath.clear();
    SetDrawingShortcuts(true);
    CloseDisplay();
    SetDrivenClock(false);
  }

  // The frames of the water corner from the same start, the glows growing and drifting between.
  static std::vector<TPixmap> waterFrames(bool shortcuts) {
    SetDrawingShortcuts(shortcuts);
    SeedRandom(2026);
    tGameMap map;
    map.mapGraphics = art;
    map.fxLib = effects;
    map.startWaterParticles();
    map.centreOnMapPosition(1653, 1346, true);
    std::vector<TPixmap> frames;
    for (int frame = 0; frame < 4; ++frame) {
      map.waterParticleManager->setOrigin(float(400 + map.mapX), float(300 + map.mapY), 1);
      for (int step = 0; step < 7; ++step) map.waterParticleManager->Update();
      Cls();
      DrawParticles(map.waterParticleManager, 1.0f, -1);
      SetDrawOrigin(float(map.viewport->x1), float(map.viewport->y1));
      map.drawMap();
      SetDrawOrigin(0, 0);
      frames.push_back(GrabBackBuffer(0, 0, kWindowWidth, kWindowHeight));
      Flip(false);
    }
    return frames;
  }

  static std::shared_ptr<tMapGraphics> art;
  static TEffectsLibraryPtr effects;
};

std::shared_ptr<tMapGraphics> MapWaterFrames::art;
TEffectsLibraryPtr MapWaterFrames::effects;

TEST_F(MapWaterFrames, GlowsAddedUpOnTheProcessorReadBackAsTheRendererDrawsThem) {
  const std::vector<TPixmap> drawn = waterFrames(false);
  const long long addedBefore = ShortcutCounts().addedUp;
  const std::vector<TPixmap> addedUp = waterFrames(true);
  EXPECT_GE(ShortcutCounts().addedUp - addedBefore, 4) << "a frame drew its glows one by one";
  ASSERT_EQ(drawn.size(), addedUp.size());
  for (std::size_t f = 0; f < drawn.size(); ++f) {
    int differing = 0, lit = 0;
    for (int y = 0; y < kWindowHeight; ++y)
      for (int x = 0; x < kWindowWidth; ++x) {
        const tPixel want = drawn[f].ReadPixel(x, y), got = addedUp[f].ReadPixel(x, y);
        lit += pixelBlue(want) > pixelRed(want) + 40;
        if (want != got && differing++ < 3)
          ADD_FAILURE() << "frame " << f << " at " << x << "," << y << ": " << std::hex << want << " drawn, " << got
                        << " added up";
      }
    EXPECT_EQ(differing, 0) << "frame " << f;
    // The corner shows the water, not a blank screen compared with another.
    EXPECT_GT(lit, kWindowWidth * kWindowHeight / 20) << "frame " << f;
  }
}

}  // namespace

// The level's bottom bar: where its parts sit, and what the slots and the clip show, drawn
// headless with small pictures made in the test and read back.
#include <gtest/gtest.h>

#include "mechanics_fixture.h"
#include "platform/graphics.h"

namespace {

// A strip whose frame f is filled with (40 + 20 f, 255 - 20 f, 60); centred handles.
TImagePtr numberedStrip(int frames, int w, int h) {
  std::vector<TPixmap> strip;
  for (int f = 0; f < frames; ++f) strip.emplace_back(w, h, makePixel(255, 40 + 20 * f, 255 - 20 * f, 60));
  TImagePtr image = CreateImageFromFrames(std::move(strip));
  CentreImageHandle(image);
  return image;
}

class GameHudTest : public MechanicsTest {
 protected:
  TPixmap screen;

  void SetUp() override {
    MechanicsTest::SetUp();
    rowOfCards({1, 2, 3}, 4);
  }

  void TearDown() override {
    CloseDisplay();
    MechanicsTest::TearDown();
  }

  void drawHud() {
    ASSERT_TRUE(OpenDisplay({1024, 768, false, 60}));
    SetVirtualResolution(800, 600);
    SetClsColour(0, 0, 0);
    Cls();
    hud->Draw();
    screen = GrabBackBuffer(0, 0, GetDisplayWidth(), GetDisplayHeight());
  }

  // The colour at a virtual point of the drawn screen.
  std::array<int, 3> colourAt(float vx, float vy) {
    const float sx = float(GetDisplayWidth()) / 800.0f;
    const float sy = float(GetDisplayHeight()) / 600.0f;
    const tPixel p = screen.ReadPixel(int(vx * sx), int(vy * sy));
    return {pixelRed(p), pixelGreen(p), pixelBlue(p)};
  }

  static std::array<int, 3> frameColour(int f) { return {40 + 20 * f, 255 - 20 * f, 60}; }

  static void expectNear(const std::array<int, 3>& got, const std::array<int, 3>& want, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[std::size_t(i)], want[std::size_t(i)], 2) << what << " channel " << i;
  }
};

TEST_F(GameHudTest, ThePartsSitWhereTheBarPutsThem) {
  EXPECT_EQ(hud->yPos, 536);
  EXPECT_EQ(hud->bonusWheel->x, 145);
  EXPECT_EQ(hud->bonusWheel->y, 568);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(powerUps().gauge(i)->x, 220 + 75 * i);
    EXPECT_EQ(powerUps().gauge(i)->y, 568);
  }
  for (int v = 2; v <= 9; ++v) EXPECT_EQ(clip().slotX(v), 610 + 24 * (v - 2));
  EXPECT_EQ(clip().y, 571);
  EXPECT_EQ(clip().maxBullets, 8);
  EXPECT_EQ(clip().ammofallLookup.startSpeed, -20);

  // Another bar height moves every part with it.
  auto low = tGameHud::Create(*table, 500);
  EXPECT_EQ(low->bonusWheel->y, 532);
  EXPECT_EQ(low->powerUps->gauge(4)->x, 520);
  EXPECT_EQ(low->clip->y, 535);
}

TEST_F(GameHudTest, SlotsShowWhetherAPowerUpIsAvailableAndCharged) {
  powerUps().IMG = numberedStrip(10, 64, 64);
  powerUps().imgEmpty = numberedStrip(1, 64, 64);
  // Undo charged, scanner available without a charge shown, search not available, wild card
  // and reveal charged.
  player->active = {true, true, false, true, true};
  for (int i : {0, 3, 4}) powerUps().gauge(i)->num = 1;
  drawHud();
  expectNear(colourAt(220, 568), frameColour(5), "undo with charges");
  expectNear(colourAt(295, 568), frameColour(1), "scanner without charges");
  expectNear(colourAt(370, 568), frameColour(0), "search not available");
  expectNear(colourAt(445, 568), frameColour(8), "wild card with charges");
  expectNear(colourAt(520, 568), frameColour(9), "reveal with charges");
}

TEST_F(GameHudTest, TheClipIsDimmedWithoutTheGunAndShowsTheBulletsHeld) {
  clip().IMG = numberedStrip(9, 32, 64);
  player->carried = {{"3", "3"}, {"8", "8"}};
  struct {
    bool gun;
    float alpha;
  } cases[] = {{true, 1.0f}, {false, 0.75f}};
  for (const auto& c : cases) {
    player->gun = c.gun;
    drawHud();
    for (int v = 2; v <= 9; ++v) {
      const bool held = v == 3 || v == 8;
      std::array<int, 3> want = frameColour(held ? v - 1 : 0);
      for (int& channel : want) channel = int(channel * c.alpha + 0.5f);
      expectNear(colourAt(float(clip().slotX(v)), 571), want, "bullet " + std::to_string(v));
    }
  }
}

}  // namespace

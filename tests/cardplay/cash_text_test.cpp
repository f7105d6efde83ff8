// Floating cash texts: the glows' draws in order, a second of life with fifty steps opaque,
// the drift, the angles' remainder, and the two drawing passes below and above the HUD.
#include <gtest/gtest.h>

#include "cardplay/card_graphics.h"
#include "cardplay/cash_text.h"
#include "platform/graphics.h"
#include "random_replay.h"
#include "shell/game_fonts.h"

namespace {

TEST(CashText, GlowsDrawAnglesThenSpeedsAndTurnOppositeWays) {
  bool sawEachSide[2] = {false, false};
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    tCashTextHandler handler;
    handler.add(40, 50, 7, 1);
    const tCashText& t = *handler.List.front();
    tDrawReplay r(seed);
    const float a1 = float(r.real(0, 360)), a2 = float(r.real(0, 360));
    float s1 = float(r.real(0.2, 1.0)), s2;
    const int side = r.whole(0, 1);
    if (side == 1) {
      s1 = -s1;
      s2 = float(r.real(0.2, 1.0));
    } else {
      s2 = float(r.real(-1.0, -0.2));
    }
    sawEachSide[side] = true;
    EXPECT_EQ(t.starAngle1, a1);
    EXPECT_EQ(t.starAngle2, a2);
    EXPECT_EQ(t.starAngleSpeed1, s1);
    EXPECT_EQ(t.starAngleSpeed2, s2);
    EXPECT_LT(t.starAngleSpeed1 * t.starAngleSpeed2, 0) << "the glows turn against each other";
    EXPECT_EQ(RandomUnit(), r.unit()) << "five draws, no more";
    EXPECT_EQ(t.txt, u"+7");
    EXPECT_EQ(t.x, 40);
    EXPECT_EQ(t.y, 50);
    EXPECT_EQ(t.Alpha, 6.0f);
    EXPECT_EQ(t.scale, 0.3f);
  }
  EXPECT_TRUE(sawEachSide[0] && sawEachSide[1]) << "the seeds cover both turns";
}

// Sixty steps of 0.1 in single precision leave a sliver above 0, so a text goes on the 61st.
TEST(CashText, LivesSixtyOneStepsOpaqueForFiftyAndDriftsByLayer) {
  struct {
    std::uint8_t above;
    float yAfterTen;
  } cases[] = {{0, 105}, {1, 95}};
  for (const auto& c : cases) {
    tCashTextHandler handler;
    handler.add(0, 100, 1, c.above);
    auto t = handler.List.front();
    int steps = 0, opaqueSteps = 0;
    while (!handler.List.empty()) {
      handler.Update();
      ++steps;
      if (t->Alpha >= 1) ++opaqueSteps;
      if (steps == 10) {
        EXPECT_FLOAT_EQ(t->y, c.yAfterTen);
      }
      ASSERT_LT(steps, 100);
    }
    EXPECT_EQ(steps, 61);
    EXPECT_EQ(opaqueSteps, 50);
  }
}

TEST(CashText, AnglesKeepTheSignOfTheirSum) {
  struct {
    float angle, speed, expected;
  } cases[] = {{359.5f, 1.0f, 0.5f}, {0.25f, -0.5f, -0.25f}, {-359.75f, -0.5f, -0.25f}, {100, 0.5f, 100.5f}};
  for (const auto& c : cases) {
    tCashTextHandler handler;
    handler.add(0, 0, 1, 0);
    tCashText& t = *handler.List.front();
    t.starAngle1 = c.angle;
    t.starAngleSpeed1 = c.speed;
    t.starAngle2 = c.angle;
    t.starAngleSpeed2 = c.speed;
    handler.Update();
    EXPECT_FLOAT_EQ(t.starAngle1, c.expected) << c.angle << " + " << c.speed;
    EXPECT_FLOAT_EQ(t.starAngle2, c.expected);
  }
}

TEST(CashText, RemovesOnlyTheSpentTexts) {
  tCashTextHandler handler;
  handler.add(0, 0, 1, 0);
  for (int i = 0; i < 30; ++i) handler.Update();
  handler.add(0, 0, 2, 1);
  for (int i = 0; i < 31; ++i) handler.Update();
  ASSERT_EQ(handler.List.size(), 1u);
  EXPECT_EQ(handler.List.front()->txt, u"+2");
}

class CashTextDrawing : public ::testing::Test {
 protected:
  std::shared_ptr<tCardGraphics> savedArt = cardGraphics;
  TBitmapFontPtr savedFont = uiFont;

  void SetUp() override {
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SetVirtualResolution(800, 600);
    auto art = std::make_shared<tCardGraphics>();
    art->imgGlow = CreateImageFromPixmap(TPixmap(9, 9, makePixel(255, 255, 255, 255)), 0);
    CentreImageHandle(art->imgGlow);
    cardGraphics = art;
    uiFont.reset();  // the glows alone tell the passes apart
  }
  void TearDown() override {
    cardGraphics = savedArt;
    uiFont = savedFont;
  }

  // The red channel at a point after one pass over a black screen.
  int redAfterPass(const tCashTextHandler& handler, std::uint8_t pass, int x, int y) {
    SetClsColour(0, 0, 0);
    Cls();
    handler.Draw(pass);
    const TPixmap shot = GrabBackBuffer(0, 0, 800, 600);
    return pixelRed(shot.ReadPixel(x, y));
  }
};

TEST_F(CashTextDrawing, EachPassDrawsOnlyItsOwnLayer) {
  tCashTextHandler handler;
  handler.add(100, 100, 5, 0);
  handler.add(300, 100, 5, 1);
  EXPECT_GT(redAfterPass(handler, 0, 100, 100), 200);
  EXPECT_EQ(redAfterPass(handler, 0, 300, 100), 0);
  EXPECT_EQ(redAfterPass(handler, 1, 100, 100), 0);
  EXPECT_GT(redAfterPass(handler, 1, 300, 100), 200);
}

TEST_F(CashTextDrawing, TheGlowFadesOnlyInTheLastTenSteps) {
  tCashTextHandler handler;
  handler.add(100, 100, 5, 1);  // drifting up half a pixel a step
  for (int i = 0; i < 50; ++i) handler.Update();
  const int opaque = redAfterPass(handler, 1, 100, 75);
  for (int i = 0; i < 5; ++i) handler.Update();
  const int half = redAfterPass(handler, 1, 100, 72);
  EXPECT_GT(opaque, 240);
  EXPECT_NEAR(half, 255, 2) << "two additive glows at alpha one half still fill the red channel";
  // Yellow and white add up in red; blue comes from the white glow alone and shows the alpha.
  SetClsColour(0, 0, 0);
  Cls();
  handler.Draw(1);
  const TPixmap shot = GrabBackBuffer(0, 0, 800, 600);
  EXPECT_NEAR(pixelBlue(shot.ReadPixel(100, 72)), 127, 3);
}

}  // namespace

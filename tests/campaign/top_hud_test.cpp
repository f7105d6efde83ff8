// The top bar: titles by screen, the cash colour against the case goal, and the rank meter's
// bar drawn headless and read back.
#include <gtest/gtest.h>

#include "campaign/top_hud.h"
#include "platform/graphics.h"

namespace {

TImagePtr solidStrip(int w, int h, const std::vector<tPixel>& colours) {
  std::vector<TPixmap> frames;
  for (tPixel c : colours) frames.emplace_back(w, h, c);
  return CreateImageFromFrames(std::move(frames), 0);
}

// Frame 0 of the bar strip is the empty bar and frame 1 the full one. kClear is the pixel that the
// clear colour (0, 0, 16) gives at full alpha, so reading it means nothing was drawn there.
constexpr tPixel kEmptyBar = 0xFF505050u;
constexpr tPixel kFullBar = 0xFF20C040u;
constexpr tPixel kClear = 0xFF000010u;

// Records each drawText call, together with the draw colour and alpha in force at that moment, so
// a test can check how the HUD set up its state before drawing.
struct tDrawnText {
  std::string text;
  float x, y;
  int align;
  int r, g, b;
  float alpha;
};

class TopHudTest : public ::testing::Test {
 protected:
  // The cash of 900 starts below the goal of 1000, so the cash text begins in its below-goal
  // colour.
  int screen = 2, rank = 2, cash = 900, required = 1000, ticks = 0;
  float progress = 50;
  std::vector<tDrawnText> texts;
  std::shared_ptr<tTopHud> hud;
  TPixmap shot;

  void SetUp() override {
    tTopHudLinks links;
    links.currentScreen = [this] { return screen; };
    links.rank = [this] { return rank; };
    links.rankProgress = [this] { return progress; };
    links.cash = [this] { return cash; };
    links.requiredCash = [this] { return required; };
    links.cashString = [] { return std::string("$900"); };
    // Locale text comes back as "T" plus the id, so an expected title such as "T2005" names the id
    // the HUD chose.
    links.localeText = [](int id) { return "T" + std::to_string(id); };
    links.sceneName = [] { return std::string("Dock Street"); };
    links.ticks = [this] { return ticks; };
    links.drawText = [this](const std::string& t, float x, float y, bool, int align) {
      tDrawnText d{t, x, y, align, 0, 0, 0, GetDrawAlpha()};
      GetDrawColour(d.r, d.g, d.b);
      texts.push_back(d);
    };
    hud = tTopHud::Create(0, links);
    std::vector<tPixel> insignia;
    // Each of the seven insignia frames has red 40 + 30 × i, so a pixel's red tells which rank's
    // frame was drawn: rank 0 gives 40, and rank 6 gives 220.
    for (int i = 0; i < 7; ++i) insignia.push_back(makePixel(255, 40 + 30 * i, 0, 200));
    hud->rankometer->imgInsignia = solidStrip(64, 64, insignia);
    SetImageHandle(hud->rankometer->imgInsignia, 30, 30);
    hud->rankometer->imgBar = solidStrip(128, 32, {kEmptyBar, kFullBar});
    hud->IMG = nullptr;
  }

  // Each call opens the display, clears it to kClear, draws only the rank meter and grabs the
  // whole 800×600 back buffer into shot.
  void drawMeter() {
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SetVirtualResolution(800, 600);
    SetClsColour(0, 0, 16);
    Cls();
    hud->rankometer->Draw(hud->links);
    shot = GrabBackBuffer(0, 0, 800, 600);
  }
};

// Screen 3 puts the scene name after its locale text, and screens 1 and 7 have no title. When
// there is a title, it is the first of two texts, centred (align 1) at x 400, which is half the
// 800-wide screen.
TEST_F(TopHudTest, TitleByScreen) {
  struct {
    int screen;
    const char* title;
  } cases[] = {{2, "T2005"}, {3, "T2006 Dock Street"}, {4, "T2450"}, {5, "T2456"}, {1, ""}, {7, ""}};
  for (const auto& c : cases) {
    screen = c.screen;
    texts.clear();
    hud->drawHUDText();
    EXPECT_EQ(hud->title(), c.title);
    if (*c.title) {
      ASSERT_EQ(texts.size(), 2u);
      EXPECT_EQ(texts[0].text, c.title);
      EXPECT_EQ(texts[0].x, 400);
      EXPECT_EQ(texts[0].align, 1);
    } else {
      ASSERT_EQ(texts.size(), 1u) << "no title, only the cash";
    }
  }
}

// With cashAlpha 0.25 the below-goal text shows at alpha 0.75 in light red, right-aligned at x
// 704. Once cash reaches the goal of 1000, it is white at full alpha.
TEST_F(TopHudTest, CashPulsesLightRedUntilTheGoalIsMet) {
  hud->cashAlpha = 0.25f;
  hud->drawHUDText();
  const tDrawnText& below = texts.back();
  EXPECT_EQ(below.text, "$900");
  EXPECT_EQ(below.x, 704);
  EXPECT_EQ(below.align, 2);
  EXPECT_EQ(std::vector<int>({below.r, below.g, below.b}), std::vector<int>({255, 128, 128}));
  EXPECT_FLOAT_EQ(below.alpha, 0.75f);
  cash = 1000;
  hud->drawHUDText();
  EXPECT_EQ(std::vector<int>({texts.back().r, texts.back().g, texts.back().b}), std::vector<int>({255, 255, 255}));
  EXPECT_FLOAT_EQ(texts.back().alpha, 1);
}

// The filled part ends at x 68 + 128 × progress / 100 − 1; for example, 50 gives 68 + 64 − 1 =
// 131. Progress is held within 0 to 100, so −20 fills nothing and 150 fills to 195. Sampling
// starts at x 80, past the insignia, and x 197 lies outside the bar.
TEST_F(TopHudTest, BarFillFollowsRankProgressWithinTheBar) {
  // The bar lies at (68, 6), 128 wide; the insignia covers its first few pixels.
  struct {
    float progress;
    int lastFilledX;  // -1: nothing filled
  } cases[] = {{50, 131}, {0, -1}, {-20, -1}, {100, 195}, {150, 195}, {25, 99}};
  for (const auto& c : cases) {
    progress = c.progress;
    drawMeter();
    for (int x = 80; x < 196; x += 3) {
      const tPixel expected = x <= c.lastFilledX ? kFullBar : kEmptyBar;
      ASSERT_EQ(shot.ReadPixel(x, 20), expected) << "progress " << c.progress << " at x " << x;
    }
    EXPECT_EQ(shot.ReadPixel(197, 20), kClear);
  }
}

// At rank 6 the bar area at x 140 stays clear while the rank-6 insignia frame is drawn. At rank 3
// the empty bar appears there.
TEST_F(TopHudTest, TopRankShowsOnlyTheInsignia) {
  rank = 6;
  drawMeter();
  EXPECT_EQ(shot.ReadPixel(140, 20), kClear);
  EXPECT_EQ(shot.ReadPixel(40, 26), makePixel(255, 40 + 30 * 6, 0, 200));
  rank = 3;
  drawMeter();
  EXPECT_EQ(shot.ReadPixel(140, 20), kEmptyBar);
  EXPECT_EQ(shot.ReadPixel(40, 26), makePixel(255, 40 + 30 * 3, 0, 200));
}

// The flash stops 50 ticks after it starts, at 170. While it runs at alpha 1, the rank-0
// insignia's red of 40 reads 80; at tick 170 it is back to 40.
TEST_F(TopHudTest, PromotionFlashLastsFiveSeconds) {
  ticks = 120;
  hud->rankometer->startFlasher(ticks);
  EXPECT_EQ(hud->rankometer->flasherStop, 170);
  hud->rankometer->flasherAlpha = 1;
  rank = 0;
  drawMeter();
  // The insignia drawn a second time, additively, doubles its red.
  EXPECT_EQ(pixelRed(shot.ReadPixel(20, 20)), 80);
  ticks = 170;
  drawMeter();
  EXPECT_EQ(pixelRed(shot.ReadPixel(20, 20)), 40);
}

}  // namespace

// The prize wheel drawn headless with plain-coloured parts made in the test: the darkening of
// the table, the sharp and blurred wheel, and the wheel rising into place as it opens.
#include <gtest/gtest.h>

#include "mechanics_fixture.h"
#include "platform/graphics.h"

namespace {

// Builds a strip of `frames` identical opaque frames of one colour and centres the handle, so each
// part is drawn centred on its position and a sampled channel shows which part lies on top.
TImagePtr plain(int w, int h, int r, int g, int b, int frames = 1) {
  std::vector<TPixmap> strip;
  for (int f = 0; f < frames; ++f) strip.emplace_back(w, h, makePixel(255, r, g, b));
  TImagePtr image = CreateImageFromFrames(std::move(strip));
  CentreImageHandle(image);
  return image;
}

class BonusWheelDrawingTest : public MechanicsTest {
 protected:
  // Captured when the fixture is built, before SetUp swaps in the plain parts, and put back in
  // TearDown.
  std::shared_ptr<tCardGraphics> savedGraphics = cardGraphics;
  TPixmap screen;

  void SetUp() override {
    auto g = std::make_shared<tCardGraphics>();
    // Each part has its own channel signature (frame red and green, sharp wheel green only, blur
    // blue only, buttons near white at 250), so one channel read tells the parts apart.
    g->imgFrame = plain(300, 300, 200, 200, 0);      // yellow
    g->imgWheel = plain(256, 256, 0, 200, 0);        // green
    g->imgWheelBlur = plain(256, 256, 0, 0, 200);    // blue
    g->imgWheelButtons = plain(128, 128, 250, 250, 250, 4);
    cardGraphics = g;
    MechanicsTest::SetUp();
    ASSERT_TRUE(OpenDisplay({1024, 768, false, 60}));
    SetVirtualResolution(800, 600);
  }
  void TearDown() override {
    CloseDisplay();
    MechanicsTest::TearDown();
    cardGraphics = savedGraphics;
  }

  void drawWheel() {
    // The dark red clear colour makes the red channel 128 the reference for an undarkened table.
    SetClsColour(128, 0, 0);
    Cls();
    wheel->drawOverlay();
    wheel->Draw();
    screen = GrabBackBuffer(0, 0, GetDisplayWidth(), GetDisplayHeight());
  }

  std::array<int, 3> colourAt(float vx, float vy) {
    // Maps virtual 800 by 600 coordinates to display pixels: at 1024 by 768, virtual (400, 220)
    // reads pixel (512, 281).
    const tPixel p = screen.ReadPixel(int(vx * GetDisplayWidth() / 800.0f), int(vy * GetDisplayHeight() / 600.0f));
    return {pixelRed(p), pixelGreen(p), pixelBlue(p)};
  }

  void open(float alpha, float blur) {
    // An alpha of 1 or more counts as fully open; anything less is still opening.
    wheel->State = alpha >= 1 ? WHEEL_OPEN : WHEEL_OPENING;
    wheel->Alpha = alpha;
    wheel->blurAlpha = blur;
  }
};

TEST_F(BonusWheelDrawingTest, TheTableDarkensUnlessTheLevelIsPaused) {
  struct {
    bool paused;
    int status;
    int red;
  } cases[] = {{false, LEVEL_RUNNING, 26}, {true, LEVEL_RUNNING, 128}, {false, LEVEL_QUIT, 128}};
  for (const auto& c : cases) {
    open(1, 0);
    table->flags.isPaused = c.paused;
    table->flags.LEVEL_STATUS = c.status;
    drawWheel();
    EXPECT_NEAR(colourAt(40, 40)[0], c.red, 2) << "paused " << c.paused << ", status " << c.status;
  }
  // With the wheel hidden, neither the overlay nor the wheel is drawn, so the corner and the
  // wheel's centre both keep the clear red.
  wheel->State = WHEEL_HIDDEN;
  table->flags = tLevelFlags{};
  drawWheel();
  EXPECT_NEAR(colourAt(40, 40)[0], 128, 2) << "a hidden wheel draws nothing";
  EXPECT_NEAR(colourAt(400, 220)[0], 128, 2);
}

TEST_F(BonusWheelDrawingTest, TheBlurTakesOverFromTheSharpWheelAtSpeed) {
  // Between the middle buttons (64 either side) and the wheel's rim (128).
  const float x = 400, y = 220 + 100;
  open(1, 0);
  drawWheel();
  EXPECT_NEAR(colourAt(x, y)[1], 200, 2) << "sharp wheel";
  open(1, 1);
  drawWheel();
  // At full blur the blue wheel replaces the green one entirely, so green drops to 0 rather than
  // mixing.
  EXPECT_NEAR(colourAt(x, y)[2], 200, 2) << "blurred wheel";
  EXPECT_NEAR(colourAt(x, y)[1], 0, 2);
  EXPECT_NEAR(colourAt(400, 220)[0], 250, 2) << "the middle lies on top";
}

TEST_F(BonusWheelDrawingTest, TheWheelRisesIntoPlaceAsItOpens) {
  // Half open: 150 lower and half the size, the middle (64 at scale 0.5: 32 either side) at y 370.
  open(0.5f, 0);
  drawWheel();
  const auto middle = colourAt(400, 370);
  EXPECT_NEAR(middle[0], 125, 3) << "the middle at half its alpha over the darkened table";
  EXPECT_LT(colourAt(400, 220)[1], 60) << "nothing of the wheel at its open place yet";
}

}  // namespace

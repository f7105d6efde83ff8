// Award pop-ups and cash texts drawn headless with the generated art, font and texts; the
// picture is kept as cardplay_rewards.png in the build folder.
#include <gtest/gtest.h>

#include "card_table_fixture.h"
#include "cardplay/award_bits.h"
#include "cardplay/award_fx.h"
#include "cardplay/cash_text.h"
#include "platform/graphics.h"
#include "shell/locale.h"
#include "support/generated_drawing.h"

namespace {

// Draws two award pop-ups and two cash texts onto a headless display with the game's generated
// art, font and texts. It saves the frame, then counts pixels in rectangles to check that each
// element left a mark. The fixture swaps in freshly created card graphics and restores the
// previous ones in TearDown. It skips when the generated game folder is absent.
class RewardsDrawingTest : public CardTableTest {
 protected:
  std::shared_ptr<tCardGraphics> savedGraphics = cardGraphics;
  tGeneratedDrawing drawing;

  void SetUp() override {
    if (!tGeneratedDrawing::folderHolds({"graphics/awardfx/perfect.png", "data/data.bin"})) {
      GTEST_SKIP() << "the game folder has not been generated";
    }
    CardTableTest::SetUp();
    ASSERT_TRUE(drawing.open());
    cardGraphics = tCardGraphics::Create();
    drawing.loadTexts();
  }
  void TearDown() override { cardGraphics = savedGraphics; }

  tPixel at(float x, float y) const { return drawing.at(x, y); }
  // Pixels of a virtual rectangle that are not the table's colour.
  int changedIn(float x0, float y0, float x1, float y1) const {
    // The clear colour set by the test, as an opaque pixel.
    return drawing.pixelsOtherThan(makePixel(255, 128, 0, 0), x0, y0, x1, y1);
  }
  int yellowIn(float x0, float y0, float x1, float y1) const {
    int n = 0;
    for (float y = y0; y < y1; y += 1)
      for (float x = x0; x < x1; x += 1) {
        const tPixel p = at(x, y);
        // Bright yellow is how the award names are told apart from their pictures.
        n += pixelRed(p) > 200 && pixelGreen(p) > 200 && pixelBlue(p) < 100;
      }
    return n;
  }
};

TEST_F(RewardsDrawingTest, APopUpShowsItsPictureAndNameAndCashTextsTheirGlows) {
  ASSERT_FALSE(locale->fetch(2661).empty()) << "the locale names the perfect game";
  tAwardFx fx(table.get());
  tCashTextHandler cash;
  fx.add(AWARD_PERFECT, 400, 300);
  fx.add(AWARD_CHAIN25, 620, 200);
  // Grown and holding: the clock never reaches the fade.
  for (int i = 0; i < 12; ++i) fx.Update();
  ASSERT_EQ(fx.runningFXList.size(), 2u);
  // The pop-up's y after the updates; the rectangles below are measured from it.
  const float popY = fx.runningFXList.front()->y;
  cash.add(150, 420, 5, 0);
  cash.add(250, 420, 250, 1);

  SetClsColour(128, 0, 0);
  Cls();
  fx.Draw();
  cash.Draw(0);
  cash.Draw(1);
  drawing.grab();
  ASSERT_TRUE(SaveScreenshot(std::string(QUARRENDEL_TEST_BINARY_DIR) + "/cardplay_rewards.png"));

  EXPECT_GT(changedIn(340, popY - 40, 460, popY + 40), 2000) << "the perfect picture";
  EXPECT_GT(yellowIn(300, popY - 10, 500, popY + 10), 20) << "its name in yellow";
  EXPECT_GT(yellowIn(520, 140, 720, 200), 20) << "the run of 25's name";
  EXPECT_GT(changedIn(140, 410, 160, 430), 100) << "a cash text's glow";
  // A corner far from every element keeps the clear colour, so the counts above are not the whole
  // screen changing.
  EXPECT_EQ(at(50, 550), makePixel(255, 128, 0, 0));
}

}  // namespace

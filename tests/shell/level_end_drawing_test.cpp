// The level-end icon rows and an info box drawn headless with the generated pictures, font and
// texts; the picture is kept as shell_level_end.png in the build folder.
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "shell/info_box.h"
#include "shell/level_end_icons.h"
#include "shell/locale.h"
#include "support/generated_drawing.h"

namespace {

class LevelEndDrawingTest : public ::testing::Test {
 protected:
  tGeneratedDrawing drawing;
  int tick = 0;

  void SetUp() override {
    if (!tGeneratedDrawing::folderHolds({"graphics/gui/windialog.png", "graphics/gui/award.png", "data/data.bin"})) {
      GTEST_SKIP() << "the game folder has not been generated";
    }
    ASSERT_TRUE(drawing.open());
    drawing.loadTexts();
  }
  // Pixels of a virtual rectangle that differ from the background.
  int changedIn(float x0, float y0, float x1, float y1) const {
    return drawing.pixelsOtherThan(makePixel(255, 40, 40, 60), x0, y0, x1, y1);
  }
};

TEST_F(LevelEndDrawingTest, RowsAndABoxWithTheGeneratedPictures) {
  tIconRowLinks links{[this] { return tick; }, nullptr, nullptr};
  tWinIcons win(links);
  tAwardIcons awards(links, &win);
  win.setPos(560, 220);
  awards.setPos(560, 250);
  win.setIcons(1, 2);
  awards.setIcons((1 << 1) | (1 << 6) | (1 << 19));
  win.start();
  awards.start();
  for (tick = 0; tick < 40; ++tick) {
    win.Update();
    awards.Update();
  }
  ASSERT_EQ(win.visibleIcons, 3);
  ASSERT_EQ(awards.visibleIcons, 3);
  tInfoBoxQueue boxes;
  ASSERT_NE(boxes.imgFrame, nullptr);
  ASSERT_NE(boxes.imgClose, nullptr);
  boxes.add(120, 380, 300, 100, locale->fetch(2641), locale->fetch(2642), 16 | 1, 1, u"");
  boxes.Update();

  // The reveal glows come from the generated effects library and spread as they like; the
  // icons alone are measured here.
  if (win.ParticleManager) win.ParticleManager->clearAll();
  if (awards.ParticleManager) awards.ParticleManager->clearAll();
  SetClsColour(40, 40, 60);
  Cls();
  win.Draw();
  awards.Draw();
  boxes.Draw();
  drawing.grab();
  ASSERT_TRUE(SaveScreenshot(std::string(QUARRENDEL_TEST_BINARY_DIR) + "/shell_level_end.png"));

  // Three icons of each row, 16 apart, right ends at 560; nothing beyond the third.
  for (float right : {560.0f, 544.0f, 528.0f}) {
    EXPECT_GT(changedIn(right - 12, 212, right - 4, 228), 20) << "investigation icon ending at " << right;
    EXPECT_GT(changedIn(right - 12, 242, right - 4, 258), 20) << "award icon ending at " << right;
  }
  EXPECT_EQ(changedIn(470, 205, 500, 265), 0);
  EXPECT_GT(changedIn(130, 390, 410, 470), 10000) << "the box's inside";
  EXPECT_GT(changedIn(90, 350, 118, 378), 300) << "the box's top-left corner";
}

}  // namespace

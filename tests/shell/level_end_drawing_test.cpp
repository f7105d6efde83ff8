// The level-end icon rows and an info box drawn headless with the generated pictures, font and
// texts; the picture is kept as shell_level_end.png in the build folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "build_settings.h"
#include "fonts/bitmap_font.h"
#include "platform/graphics.h"
#include "platform/stream.h"
#include "shell/game_fonts.h"
#include "shell/info_box.h"
#include "shell/level_end_icons.h"
#include "shell/locale.h"

namespace {

namespace fs = std::filesystem;

class LevelEndDrawingTest : public ::testing::Test {
 protected:
  fs::path savedDir = fs::current_path();
  std::shared_ptr<tLocale> savedLocale = locale;
  TBitmapFontPtr savedFont = uiFont;
  TPixmap screen;
  int tick = 0;

  void SetUp() override {
    const fs::path game = QUARRENDEL_GAME_DIR;
    if (!fs::exists(game / "graphics/gui/windialog.png") || !fs::exists(game / "graphics/gui/award.png") ||
        !fs::exists(game / "data/data.bin")) {
      GTEST_SKIP() << "the game folder has not been generated";
    }
    fs::current_path(game);
    RegisterArchivePassword("data/data.bin", QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
    ASSERT_TRUE(OpenDisplay({1024, 768, false, 60}));
    SetVirtualResolution(800, 600);
    uiFont = LoadBitmapFont("graphics/fonts/uifont.fmf");
    locale = std::make_shared<tLocale>(LoadText("zip::data/data.bin//locale/locale.xml"));
  }
  void TearDown() override {
    fs::current_path(savedDir);
    locale = savedLocale;
    uiFont = savedFont;
  }
  tPixel at(float x, float y) const {
    return screen.ReadPixel(int(x * GetDisplayWidth() / 800.0f), int(y * GetDisplayHeight() / 600.0f));
  }
  // Pixels of a virtual rectangle that differ from the background.
  int changedIn(float x0, float y0, float x1, float y1) const {
    int n = 0;
    for (float y = y0; y < y1; y += 1)
      for (float x = x0; x < x1; x += 1) n += at(x, y) != makePixel(255, 40, 40, 60);
    return n;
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
  screen = GrabBackBuffer(0, 0, GetDisplayWidth(), GetDisplayHeight());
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

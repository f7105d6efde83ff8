// The level-end rows and the info boxes read their pictures whatever their size: cells cut from
// a short or narrow sheet come out transparent where the sheet ends, strips that hold too few
// frames are left out, and nothing drawn or hovered then fails.
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/info_box.h"
#include "shell/level_end_icons.h"
#include "shell/mouse_pointer.h"
#include "support/picture_folder.h"

namespace {

constexpr tPixel RED = makePixel(255, 220, 0, 0), GREEN = makePixel(255, 0, 220, 0), BLUE = makePixel(255, 0, 0, 220);

// Each case writes a sheet of side-by-side bands, each bandWidth wide and height tall, and reads
// the three icons as 64 by 64 cells from its top row. For "wider bands" the sheet is 200 wide: the
// lead cell's (10, 10) is x = 74, still inside the first red band, and the nothing cell's x = 138
// lies in the green one. For "two cells only" the sheet is 128 wide, so the nothing cell starts
// where it ends and reads 0. For "half height" its (10, 50) falls below a 32-tall sheet.
TEST(LevelEndPictures, InvestigationIconsAreCutFromTheTopRowOfTheSheet) {
  struct {
    const char* what;
    int bandWidth, height;
    int bands;                    // 0: no file at all
    tPixel clue, lead, nothing;   // the colour at each cell's (10, 10)
    tPixel nothingLow;            // the nothing cell's (10, 50)
  } cases[] = {
      {"the generated size", 64, 64, 3, RED, GREEN, BLUE, BLUE},
      {"a taller sheet", 64, 128, 3, RED, GREEN, BLUE, BLUE},
      {"two cells only", 64, 64, 2, RED, GREEN, 0, 0},
      {"half height", 64, 32, 3, RED, GREEN, BLUE, 0},
      {"wider bands", 100, 64, 2, RED, RED, GREEN, GREEN},
      {"no sheet", 64, 64, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tPictureFolder folder;
    // With no bands nothing is written, and the row is still expected to build all three icons.
    if (c.bands) {
      const std::vector<tPixel> all{RED, GREEN, BLUE};
      // The first c.bands colours, in red, green, blue order.
      const std::vector<tPixel> colours(all.begin(), all.begin() + c.bands);
      folder.write("graphics/gui/windialog.png", tPictureFolder::bands(colours, c.bandWidth, c.height));
    }
    // The row is built after the sheet is written, so its construction sees this case's file.
    tWinIcons row;
    // Whatever the sheet, each icon is expected at 64 by 64 with its handle at (64, 32).
    for (const TImagePtr& icon : {row.imgClue, row.imgLead, row.imgNothing}) {
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->width(), 64);
      EXPECT_EQ(icon->height(), 64);
      EXPECT_EQ(icon->handleX(), 64);
      EXPECT_EQ(icon->handleY(), 32);
    }
    EXPECT_EQ(row.imgClue->frame(0).ReadPixel(10, 10), c.clue);
    EXPECT_EQ(row.imgLead->frame(0).ReadPixel(10, 10), c.lead);
    EXPECT_EQ(row.imgNothing->frame(0).ReadPixel(10, 10), c.nothing);
    EXPECT_EQ(row.imgNothing->frame(0).ReadPixel(10, 50), c.nothingLow);
  }
}

// Counting 64-pixel cells: 1344 by 64 holds 21 in one row, and 704 by 128 holds 11 in each of two
// rows, 22 in all. 1280 by 64 holds only 20 and 64 by 64 holds one, so those strips are left out.
TEST(LevelEndPictures, TheAwardStripNeedsAllTwentyOneFrames) {
  struct {
    int width, height;
    bool loads;
  } cases[] = {{1344, 64, true}, {704, 128, true}, {1280, 64, false}, {64, 64, false}};
  for (const auto& c : cases) {
    tPictureFolder folder;
    folder.write("graphics/gui/award.png", TPixmap(c.width, c.height, RED));
    tAwardIcons row;
    // A strip with too few frames leaves the picture null rather than partly filled.
    EXPECT_EQ(row.imgAward != nullptr, c.loads) << c.width << " x " << c.height;
    if (row.imgAward) {
      EXPECT_EQ(row.imgAward->frameCount(), 21);
      EXPECT_EQ(row.imgAward->handleX(), 64);
      EXPECT_EQ(row.imgAward->handleY(), 32);
    }
  }
}

// Nothing is written to the folder, so every picture the rows and boxes ask for is absent.
TEST(LevelEndPictures, WithoutPicturesRowsAndBoxesStillRunDrawAndHover) {
  tPictureFolder folder;  // empty
  ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
  SetVirtualResolution(800, 600);
  // The global pointer is swapped for a fresh one and put back at the end, so later tests see the
  // one they had.
  auto savedPointer = mousePointer;
  mousePointer = std::make_shared<tMousePointer>();
  int tick = 0;
  // The tick callback returns the loop counter, so the rows see time move across the 40 steps. The
  // other two links are left null.
  tIconRowLinks links{[&] { return tick; }, nullptr, nullptr};
  tWinIcons win(links);
  tAwardIcons awards(links, &win);
  EXPECT_EQ(awards.imgAward, nullptr);
  win.setPos(560, 220);
  awards.setPos(560, 250);
  win.setIcons(1, 1);
  // 0x3 sets two bits, which is why two visible award icons are expected below.
  awards.setIcons(0x3);
  win.start();
  awards.start();
  // The pointer sits a few pixels from the award row's position, where it could hover an icon if
  // any were drawn.
  ScriptMouseMove(555, 250);
  for (tick = 0; tick < 40; ++tick) {
    win.Update();
    awards.Update();
    win.Draw();
    awards.Draw();
  }
  EXPECT_EQ(awards.visibleIcons, 2);
  EXPECT_TRUE(awards.hoverName.empty()) << "nothing drawn, nothing hovered";

  // The box queue is built with no pictures, and adding, updating and drawing a box must still
  // work.
  tInfoBoxQueue boxes;
  EXPECT_EQ(boxes.imgFrame, nullptr);
  EXPECT_EQ(boxes.imgClose, nullptr);
  auto box = boxes.add(100, 100, 200, 100, u"", u"", 0, 0, u"tip");
  boxes.Update();
  boxes.Draw();
  EXPECT_EQ(box->mouseOver, 0);
  mousePointer = savedPointer;
}

// Counting 32-pixel cells: a 288-wide frame strip holds the 9 frames it needs, 256 holds 8 and is
// left out, and 320 holds 10 and keeps 9. The close strip needs 2: 64 and 96 are enough, while 32
// holds one.
TEST(LevelEndPictures, InfoBoxStripsNeedAllTheirPieces) {
  struct {
    int frameWidth, closeWidth;
    bool frameLoads, closeLoads;
  } cases[] = {{288, 64, true, true}, {256, 32, false, false}, {320, 96, true, true}};
  for (const auto& c : cases) {
    tPictureFolder folder;
    folder.write("graphics/gui/gui_infobox.png", TPixmap(c.frameWidth, 32, RED));
    folder.write("graphics/gui/gui_infobox_close.png", TPixmap(c.closeWidth, 32, GREEN));
    tInfoBoxQueue boxes;
    EXPECT_EQ(boxes.imgFrame != nullptr, c.frameLoads) << c.frameWidth;
    EXPECT_EQ(boxes.imgClose != nullptr, c.closeLoads) << c.closeWidth;
    if (boxes.imgClose) {
      EXPECT_EQ(boxes.imgClose->frameCount(), 2);
      EXPECT_EQ(boxes.imgClose->handleX(), 0);
      EXPECT_EQ(boxes.imgClose->handleY(), 32);
    }
    if (boxes.imgFrame) {
      EXPECT_EQ(boxes.imgFrame->frameCount(), 9);
    }
  }
}

}  // namespace

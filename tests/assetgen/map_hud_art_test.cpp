// The map's bottom-bar pictures as the game loads them: frame layout, hit shapes over the two
// buttons, dark grounds where white text is written and light paper under the black day.
#include <gtest/gtest.h>


#include "art_rendered_images.h"
#include "tools/assetgen/maphud/map_hud_art.h"

namespace {

TEST(MapHudArt, StripsCutIntoTheFramesTheGameAsksFor) {
  const tArtStrip strips[] = {{"graphics/hud/maphud.png", 64, 64, 13},
                              {"graphics/hud/clickmouse.png", 32, 32, 3},
                              {"graphics/hud/hudhover.png", 64, 64, 1}};
  for (const tArtStrip& strip : strips) expectLoadsAsItsFrames(strip);
}

TEST(MapHudArt, BarIsSolidWithDarkGroundsUnderWhiteTextAndPaperUnderTheDay) {
  const TPixmap bar = loadRenderedPicture("graphics/hud/maphud.png");
  ASSERT_EQ(bar.width(), 832);
  for (int y = 6; y < 64; ++y)
    for (int x = 0; x < 800; ++x) ASSERT_TRUE(isOpaque(bar.ReadPixel(x, y))) << x << "," << y;
  EXPECT_GT(meanLuminance(bar, 38, 38, 58, 56), 0.7) << "the day is written in black";
  // The ticker's lines (355 wide from x 155, up to three about y 36) and the two counts,
  // written in white at scale 0.4 from y 35 down.
  EXPECT_LT(meanLuminance(bar, 155, 22, 510, 58), 0.15);
  for (int x : {646, 760}) EXPECT_LT(meanLuminance(bar, x - 10, 36, x + 10, 54), 0.15) << "count at " << x;
  // The buttons stand out from the band between them.
  for (int x : {595, 708}) EXPECT_GT(meanLuminance(bar, x - 12, 22, x + 12, 46), 0.3) << "button at " << x;
}

TEST(MapHudArt, HoverLightIsTheButtonsHitShapeAndStaysOffTheCountBoxes) {
  const TPixmap hover = loadRenderedPicture("graphics/hud/hudhover.png");
  // Hung from (32, 64) at (595 or 708, 600): picture x 0 is screen x 563 or 676.
  for (int y = 12; y < 56; ++y)
    for (int x = 8; x < 56; ++x) ASSERT_TRUE(isOpaque(hover.ReadPixel(x, y))) << x << "," << y;
  // Clear at its side edges, so the light never spills onto the count boxes beside a button.
  for (int y = 0; y < 64; ++y) {
    EXPECT_FALSE(isOpaque(hover.ReadPixel(0, y)));
    EXPECT_FALSE(isOpaque(hover.ReadPixel(63, y)));
  }
}

TEST(MapHudArt, ClickIconBlinksBetweenTwoDifferentFramesWithTheSameShape) {
  const TImagePtr icon = loadRenderedStrip("graphics/hud/clickmouse.png", 32, 32, 3);
  ASSERT_TRUE(icon);
  int differing = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const tPixel a = icon->frame(0).ReadPixel(x, y), b = icon->frame(1).ReadPixel(x, y);
      ASSERT_EQ(isOpaque(a), isOpaque(b)) << x << "," << y;
      differing += a != b;
    }
  EXPECT_GT(differing, 20);
  // The count is written in white on the icon's lower half, centred on it.
  EXPECT_LT(meanLuminance(icon->frame(0), 12, 16, 20, 26), 0.3);
}

TEST(MapHudArt, TheGameFolderHoldsEveryPictureAsDrawn) { expectGameFolderHoldsAsDrawn(art::mapHudImages()); }

}  // namespace

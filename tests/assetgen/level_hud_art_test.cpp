// The card level's HUD pictures as the game loads them: names and frame layout, click shapes,
// dark or light grounds where the game writes text, and parts that sit where the game draws.
#include "tools/assetgen/levelhud/level_hud_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art_rendered_images.h"

namespace {

// What the game's loaders ask for; single pictures are strips of one frame.
const tArtStrip kStrips[] = {
    {"graphics/hud/gamehud.png", 64, 64, 13},        {"graphics/hud/sidebar_left.png", 128, 128, 1},
    {"graphics/hud/sidebar_right.png", 128, 128, 1}, {"graphics/hud/cardsmall.png", 32, 32, 52},
    {"graphics/hud/cardsmallblank.png", 32, 32, 2},  {"graphics/hud/bonuswheel.png", 64, 64, 2},
    {"graphics/hud/powerups.png", 64, 64, 10},       {"graphics/hud/powerupgauge.png", 64, 16, 2},
    {"graphics/hud/bullet.png", 32, 64, 9},
};

// Centred pictures whose size is ours: each must fit where it is drawn.
struct tWhole {
  const char* path;
  int maxWidth, maxHeight;
};
const tWhole kWholes[] = {
    {"graphics/hud/cardsmallhighlight.png", 48, 48},  // at up to 1.5 x over one small card
    {"graphics/hud/emptypowerup.png", 64, 64},        // in a slot 75 apart
    {"graphics/hud/gaugecounter.png", 32, 32},        // at the slot's corner, (x + 34, y - 18)
    {"graphics/hud/powerupglow.png", 96, 96},
    {"graphics/hud/scanner.png", 160, 200},  // at 0.75 over the draw stack's top card
    {"graphics/hud/bulletspin.png", 64, 64},
    {"graphics/hud/bulletundo.png", 32, 64},  // over one clip slot
};

bool samePixelsInColumns(const TPixmap& a, const TPixmap& b, int x0, int x1) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = x0; x < x1; ++x)
      if (a.ReadPixel(x, y) != b.ReadPixel(x, y)) return false;
  return true;
}

TEST(LevelHudArt, EveryStripLoadsAsExactlyItsFramesAndEveryPictureFits) {
  for (const tArtStrip& strip : kStrips) {
    // The wheel icon without a token is only a faint outline, never a click shape.
    expectLoadsAsItsFrames(strip, std::string(strip.path) == "graphics/hud/bonuswheel.png" ? 0 : -1);
  }
  for (const tWhole& picture : kWholes) {
    SCOPED_TRACE(picture.path);
    const TPixmap pixmap = loadRenderedPicture(picture.path);
    EXPECT_GT(opaquePixelCount(pixmap), 0);
    EXPECT_LE(pixmap.width(), picture.maxWidth);
    EXPECT_LE(pixmap.height(), picture.maxHeight);
  }
}

TEST(LevelHudArt, BottomBarIsSolidWithALightDayPlateAndDarkWellsWhereTheGameDraws) {
  const TPixmap bar = loadRenderedPicture("graphics/hud/gamehud.png");
  ASSERT_EQ(bar.width(), 832);
  for (int y = 6; y < 64; ++y)
    for (int x = 0; x < 832; ++x) ASSERT_TRUE(isOpaque(bar.ReadPixel(x, y))) << x << "," << y;
  // The day number is drawn in black, centred on x 48 from y 36 and about 20 pixels high: paper
  // there, wide enough for three digits, and the plate's edge on both sides of it.
  EXPECT_GT(meanLuminance(bar, 32, 37, 65, 57), 0.7);
  EXPECT_LT(meanLuminance(bar, 3, 40, 8, 50), 0.5) << "the plate's left edge is left of the label";
  EXPECT_LT(meanLuminance(bar, 89, 40, 94, 50), 0.5) << "and its right edge as far right of the number";
  // The label, cream with a dark edge, sits on the plate's coloured header at (19, 17).
  EXPECT_LT(meanLuminance(bar, 19, 18, 40, 27), 0.5);
  // Dark seats under the wheel icon, the slots and the bullets, brighter rims between them.
  const double wellX[] = {art::kWheelWellX, 220, 295, 370, 445, 520};
  for (double x : wellX) EXPECT_LT(meanLuminance(bar, int(x) - 10, 22, int(x) + 10, 42), 0.2) << "well at " << x;
  for (int i = 0; i < 8; ++i) {
    const int x = 610 + 24 * i;
    EXPECT_LT(meanLuminance(bar, x - 5, 20, x + 5, 50), 0.15) << "bullet slot " << i;
  }
}

TEST(LevelHudArt, SideBarsAreDarkWhereTheRunCounterWritesItsTexts) {
  const TPixmap left = loadRenderedPicture("graphics/hud/sidebar_left.png");
  const TPixmap right = loadRenderedPicture("graphics/hud/sidebar_right.png");
  // Text places relative to each bar's picture: the time from (12, 26), the caption centred on
  // (64, 65); the runs centred on x 102 at y 26, 73 and 100, their labels from x 26.
  struct tArea {
    const TPixmap* bar;
    int x0, y0, x1, y1;
  } areas[] = {{&left, 12, 28, 60, 44},   {&left, 30, 66, 98, 80},     {&right, 92, 28, 112, 44},
               {&right, 90, 75, 114, 90}, {&right, 90, 102, 114, 117}, {&right, 26, 75, 80, 90},
               {&right, 26, 102, 80, 117}};
  for (const tArea& a : areas) {
    for (int y = a.y0; y < a.y1; ++y)
      for (int x = a.x0; x < a.x1; ++x) ASSERT_TRUE(isOpaque(a.bar->ReadPixel(x, y))) << x << "," << y;
    EXPECT_LT(meanLuminance(*a.bar, a.x0, a.y0, a.x1, a.y1), 0.3) << a.x0 << "," << a.y0;
  }
  // The well of the small cards holds all thirteen, from (4, 84) to the king's right edge.
  EXPECT_LT(meanLuminance(left, 4, 84, 4 + 12 * 7 + 26, 116), 0.3);
  // Each bar hangs from its own screen edge: solid against it, clear on the far side.
  EXPECT_TRUE(isOpaque(left.ReadPixel(0, 64)));
  EXPECT_FALSE(isOpaque(left.ReadPixel(127, 64)));
  EXPECT_TRUE(isOpaque(right.ReadPixel(127, 64)));
  EXPECT_FALSE(isOpaque(right.ReadPixel(0, 64)));
}

TEST(LevelHudArt, SmallCardsShowTheirValueInTheStripLeftVisibleUnderTheNextCard) {
  const TImagePtr cards = loadRenderedStrip("graphics/hud/cardsmall.png", 32, 32, 52);
  ASSERT_TRUE(cards);
  const int strip = art::kSmallCardStep + 1;
  for (int suit = 0; suit < 4; ++suit)
    for (int a = 0; a < 13; ++a)
      for (int b = a + 1; b < 13; ++b)
        EXPECT_FALSE(samePixelsInColumns(cards->frame(suit * 13 + a), cards->frame(suit * 13 + b), 0, strip))
            << "suit " << suit << " values " << a + 1 << " and " << b + 1;
  // Hearts and diamonds are red, clubs and spades dark, in that visible strip.
  for (int suit = 0; suit < 4; ++suit) {
    int red = 0;
    const TPixmap& ace = cards->frame(suit * 13);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < strip; ++x) {
        const tPixel p = ace.ReadPixel(x, y);
        red += isOpaque(p) && pixelRed(p) > 150 && pixelGreen(p) < 90;
      }
    EXPECT_EQ(red > 5, suit == 0 || suit == 2) << "suit " << suit;
  }
  const TImagePtr blanks = loadRenderedStrip("graphics/hud/cardsmallblank.png", 32, 32, 2);
  ASSERT_TRUE(blanks);
  EXPECT_FALSE(samePixelsInColumns(blanks->frame(0), blanks->frame(1), 0, 32)) << "the king's slot looks different";
}

TEST(LevelHudArt, ClickShapesCoverTheirPicturesAroundTheCentredHandle) {
  const TImagePtr wheel = loadRenderedStrip("graphics/hud/bonuswheel.png", 64, 64, 2);
  const TImagePtr slots = loadRenderedStrip("graphics/hud/powerups.png", 64, 64, 10);
  const TImagePtr bullets = loadRenderedStrip("graphics/hud/bullet.png", 32, 64, 9);
  ASSERT_TRUE(wheel && slots && bullets);
  // The token (frame 1) and every slot's shape (frame 0) are discs about the centre.
  for (const TPixmap* frame : {&wheel->frame(1), &slots->frame(0)})
    for (int angle = 0; angle < 360; angle += 15)
      for (double r : {0.0, 12.0, 22.0}) {
        const int x = 32 + int(std::lround(r * std::cos(angle * M_PI / 180)));
        const int y = 32 + int(std::lround(r * std::sin(angle * M_PI / 180)));
        ASSERT_TRUE(isOpaque(frame->ReadPixel(x, y))) << x << "," << y;
      }
  for (int corner : {0, 63}) EXPECT_FALSE(isOpaque(slots->frame(0).ReadPixel(corner, corner)));
  // Without a token the icon is no click shape at all.
  EXPECT_EQ(opaquePixelCount(wheel->frame(0)), 0);
  // The bullet is hit on its cartridge, which stands in its 24-pixel-wide slot at scale 0.85.
  EXPECT_TRUE(isOpaque(bullets->frame(1).ReadPixel(16, 32)));
  EXPECT_TRUE(isOpaque(bullets->frame(1).ReadPixel(16, 10)));
  for (int y = 0; y < 64; ++y) {
    EXPECT_FALSE(isOpaque(bullets->frame(1).ReadPixel(1, y)));
    EXPECT_FALSE(isOpaque(bullets->frame(1).ReadPixel(30, y)));
  }
}

TEST(LevelHudArt, SlotsWithChargesAreBrighterThanWithoutAndTheGaugeFramesLineUp) {
  const TImagePtr slots = loadRenderedStrip("graphics/hud/powerups.png", 64, 64, 10);
  ASSERT_TRUE(slots);
  for (int i = 0; i < 5; ++i) {
    EXPECT_GT(meanLuminance(slots->frame(i + 5), 10, 10, 54, 54), meanLuminance(slots->frame(i), 10, 10, 54, 54) + 0.08)
        << "slot " << i;
    // The same shape either way, so hovering and drawing agree.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        ASSERT_EQ(isOpaque(slots->frame(i).ReadPixel(x, y)), isOpaque(slots->frame(i + 5).ReadPixel(x, y)));
  }
  const TImagePtr gauge = loadRenderedStrip("graphics/hud/powerupgauge.png", 64, 16, 2);
  ASSERT_TRUE(gauge);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 64; ++x)
      ASSERT_EQ(isOpaque(gauge->frame(0).ReadPixel(x, y)), isOpaque(gauge->frame(1).ReadPixel(x, y))) << x << "," << y;
  // The full bar is filled along the middle row from end to end of the trough.
  int filled = 0;
  for (int x = 0; x < 64; ++x) filled += pixelRed(gauge->frame(1).ReadPixel(x, 8)) > 180;
  EXPECT_GE(filled, 44);
}

TEST(LevelHudArt, EveryBulletValueLooksDifferent) {
  const TImagePtr bullets = loadRenderedStrip("graphics/hud/bullet.png", 32, 64, 9);
  ASSERT_TRUE(bullets);
  for (int a = 0; a < 9; ++a)
    for (int b = a + 1; b < 9; ++b)
      EXPECT_FALSE(samePixelsInColumns(bullets->frame(a), bullets->frame(b), 0, 32)) << a << " and " << b;
}

}  // namespace

namespace {

TEST(LevelHudArt, NoPictureHoldsAVisiblePureBlackPixel) {
  for (const art::tInterfaceImage& image : art::levelHudImages()) {
    const TPixmap pixmap = loadRenderedPicture(image.path);
    int black = 0;
    for (int y = 0; y < pixmap.height(); ++y)
      for (int x = 0; x < pixmap.width(); ++x) {
        const tPixel p = pixmap.ReadPixel(x, y);
        black += pixelAlpha(p) > 0 && pixelRed(p) == 0 && pixelGreen(p) == 0 && pixelBlue(p) == 0;
      }
    EXPECT_EQ(black, 0) << image.path;
  }
}

// The build runs the generator into the game folder; when it has, the pictures are there.
TEST(LevelHudArt, TheGameFolderHoldsEveryPictureAsDrawn) { expectGameFolderHoldsAsDrawn(art::levelHudImages()); }

}  // namespace

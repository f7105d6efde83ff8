// The headquarters and police computer pictures as the game loads them: sizes and frames, the
// trophy wall's 80 pictures and where they hang, hit shapes where the screens click, the fan's
// bands, the nine-piece boxes, and buttons that fit the places they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art_rendered_images.h"
#include "tools/assetgen/hq/hq_layout.h"

// In the namespace under test rather than a using-directive, which would reach the files
// batched after this one.
namespace hqart {
namespace {

struct tHqStrip {
  const char* path;
  int frameWidth, frameHeight, frames;
};

// What the two screens' loaders ask for; single pictures are strips of one frame.
const tHqStrip kHqStrips[] = {
    {"graphics/hq/bkg.png", 256, 256, 12},
    {"graphics/hq/computer.png", 256, 256, 12},
    {"graphics/hq/fan.png", 256, 320, 5},
    {"graphics/hq/suspectpanelborder.png", 8, 8, 9},
    {"graphics/hq/heldclue.png", 8, 8, 9},
    {"graphics/hq/suspectpanelhighlight.png", 8, 8, 9},
    {"graphics/hq/infoicons.png", 64, 64, 2},
    {"graphics/hq/warrant.png", 64, 64, 4},
    {"graphics/hq/assignclues.png", 64, 64, 3},
    {"graphics/hq/frame.png", 128, 128, 1},
    {"graphics/hq/monitor.png", kMonitorWidth, kMonitorHeight, 1},
    {"graphics/hq/exit.png", kExitWidth, kExitHeight, 1},
    {"graphics/hq/comp_off.png", 48, 48, 1},
};

std::string awardPath(int award, const char* suffix) {
  return "graphics/hq/awards/" + std::to_string(award) + suffix + ".png";
}

struct tRect {
  double x, y, w, h;
  bool overlaps(const tRect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  bool inside(const tRect& o) const { return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h; }
};

// Office rectangles on the screen.
tRect onScreen(double x, double y, double w, double h) {
  return {x * kScreenScale, y * kScreenScale, w * kScreenScale, h * kScreenScale};
}
tRect plaqueOnScreen(int award) {
  return onScreen(plaquePlace(award).x, plaquePlace(award).y, plaqueDrawnWidth(award), kPlaqueHeight);
}

bool samePixels(const TPixmap& a, const TPixmap& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.ReadPixel(x, y) != b.ReadPixel(x, y)) return false;
  return true;
}

int channelGap(tPixel a, tPixel b) {
  return std::max({std::abs(pixelRed(a) - pixelRed(b)), std::abs(pixelGreen(a) - pixelGreen(b)),
                   std::abs(pixelBlue(a) - pixelBlue(b)), std::abs(pixelAlpha(a) - pixelAlpha(b))});
}

TEST(HqArt, EveryPictureLoadsAsExactlyTheFramesTheScreensCut) {
  for (const tHqStrip& strip : kHqStrips) {
    SCOPED_TRACE(strip.path);
    const TPixmap whole = loadRenderedPicture(strip.path);
    const int columns = whole.width() / strip.frameWidth;
    ASSERT_GT(columns, 0);
    EXPECT_EQ(whole.width() % strip.frameWidth, 0);
    EXPECT_EQ(whole.height() % strip.frameHeight, 0);
    EXPECT_EQ(columns * (whole.height() / strip.frameHeight), strip.frames);
    const TImagePtr image = loadRenderedStrip(strip.path, strip.frameWidth, strip.frameHeight, strip.frames);
    ASSERT_TRUE(image);
  }
  // The office and the computer fill the screen at 0.78125 as 4 columns by 3 rows.
  for (const char* path : {"graphics/hq/bkg.png", "graphics/hq/computer.png"}) {
    const TPixmap picture = loadRenderedPicture(path);
    EXPECT_EQ(picture.width(), kPictureWidth) << path;
    EXPECT_EQ(picture.height(), kPictureHeight) << path;
    for (int y = 0; y < picture.height(); y += 7)
      for (int x = 0; x < picture.width(); x += 7) ASSERT_EQ(pixelAlpha(picture.ReadPixel(x, y)), 255) << path;
  }
}

TEST(HqArt, TheAwardTableKeepsTheRowsTheHeadquartersReads) {
  EXPECT_EQ(plaquePlace(0).x, 332);
  EXPECT_EQ(plaquePlace(0).y, 267);
  for (int award = 3; award <= 10; ++award) {
    EXPECT_EQ(plaquePlace(award).y, 258);
    EXPECT_NEAR(plaquePlace(award).x, 440 + (833 - 440) * (award - 3) / 7.0, 1.0);
  }
  EXPECT_EQ(plaquePlace(11).x, 108);
  EXPECT_EQ(plaquePlace(11).y, 169);
  EXPECT_EQ(plaquePlace(19).x, 436);
  EXPECT_EQ(plaquePlace(19).y, 101);
  EXPECT_EQ(extraPlace(0).x, 439);
  EXPECT_EQ(extraPlace(0).y, 349);
  for (int award = 1; award <= 10; ++award) {
    EXPECT_EQ(extraPlace(award).y, award == 9 ? 351 : 350);
    EXPECT_NEAR(extraPlace(award).x, 468 + (845 - 468) * (award - 1) / 9.0, 1.0);
  }
  EXPECT_EQ(extraPlace(11).x, 138);
  EXPECT_EQ(extraPlace(11).y, 220);
  EXPECT_EQ(extraPlace(19).x, 466);
  EXPECT_EQ(extraPlace(19).y, 157);
}

// Hovering picks the last plaque hit, so plaques must not share pixels; every plaque shows
// between the top bar and the bottom bar and stays off the monitor, the fan and the exit sign.
TEST(HqArt, PlaquesHangApartInTheOpenAndClearOfTheOtherClickShapes) {
  const tRect visible{0, 42, 800, 536 - 42};
  const tRect monitor{double(kMonitorScreenX), double(kMonitorScreenY), double(kMonitorWidth),
                      double(kMonitorHeight)};
  const tRect exitSign{kExitScreenX - kExitWidth / 2.0, kExitScreenY - kExitHeight / 2.0, double(kExitWidth),
                       double(kExitHeight)};
  for (int i = 0; i < kAwardCount; ++i) {
    SCOPED_TRACE(i);
    const tRect plaque = plaqueOnScreen(i);
    EXPECT_TRUE(plaque.inside(visible));
    EXPECT_FALSE(plaque.overlaps(monitor));
    EXPECT_FALSE(plaque.overlaps(exitSign));
    const tRect extra = onScreen(extraPlace(i).x, extraPlace(i).y, kExtraWidth, kExtraHeight);
    EXPECT_TRUE(extra.inside(visible));
    for (int j = i + 1; j < kAwardCount; ++j) EXPECT_FALSE(plaque.overlaps(plaqueOnScreen(j))) << j;
  }
  // The fan (drawn after the office) leaves every plaque and keepsake uncovered.
  const TPixmap fan = loadRenderedPicture("graphics/hq/fan.png");
  for (int s = 0; s < kFanFrames; ++s)
    for (int y = 0; y < kFanWindowHeight; ++y)
      for (int x = 0; x < kFanWindowWidth; ++x) {
        if (pixelAlpha(fan.ReadPixel(s * kFanWindowWidth + x, y)) == 0) continue;
        const tRect pixel{double(kFanX + x), double(kFanY + y), 1, 1};
        for (int i = 0; i < kAwardCount; ++i) {
          ASSERT_FALSE(pixel.overlaps({double(plaquePlace(i).x), double(plaquePlace(i).y), double(plaqueDrawnWidth(i)), kPlaqueHeight}))
              << "fan step " << s << " covers plaque " << i;
          ASSERT_FALSE(pixel.overlaps({double(extraPlace(i).x), double(extraPlace(i).y), kExtraWidth, kExtraHeight}))
              << "fan step " << s << " covers the extra of " << i;
        }
      }
}

// The fan's window starts at the upper plaques' height and runs to the screen's right edge: a
// ceiling fan drawn whole there hangs high over the room, and none of it is cut by the edge.
TEST(HqArt, TheFanHangsHighOverTheRoomAndWhollyInsideTheScreen) {
  const TPixmap fan = loadRenderedPicture("graphics/hq/fan.png");
  for (int s = 0; s < kFanFrames; ++s) {
    int lowest = -1, left = kFanWindowWidth, right = -1;
    for (int y = 0; y < kFanWindowHeight; ++y)
      for (int x = 0; x < kFanWindowWidth; ++x)
        if (pixelAlpha(fan.ReadPixel(s * kFanWindowWidth + x, y)) > 8) {
          lowest = std::max(lowest, y);
          left = std::min(left, x);
          right = std::max(right, x);
        }
    SCOPED_TRACE(s);
    ASSERT_GE(lowest, 0) << "an empty step";
    EXPECT_LT(kFanY + lowest, 400) << "the keepsakes' lower shelf; the desk top lies at 512";
    EXPECT_GE(left, 8);
    EXPECT_LT(right, kFanWindowWidth - 8) << "the window's right side is the screen's edge";
    EXPECT_GT(right - left, kFanWindowWidth / 2) << "blades, not just the rod";
  }
}

TEST(HqArt, EightyAwardPicturesAreThereAndEachStateLooksItsOwn) {
  std::vector<TPixmap> won, extra, empty;
  for (int i = 0; i < kAwardCount; ++i) {
    SCOPED_TRACE(i);
    const TPixmap plaque = loadRenderedPicture(awardPath(i, ""));
    const TPixmap keepsake = loadRenderedPicture(awardPath(i, "s"));
    const TPixmap vacant = loadRenderedPicture(awardPath(i, "e"));
    const TPixmap glow = loadRenderedPicture(awardPath(i, "h"));
    for (const TPixmap* p : {&plaque, &vacant, &glow}) {
      EXPECT_EQ(p->width(), kPlaqueWidth);
      EXPECT_EQ(p->height(), kPlaqueHeight);
    }
    EXPECT_EQ(keepsake.width(), kExtraWidth);
    EXPECT_EQ(keepsake.height(), kExtraHeight);
    EXPECT_GT(opaquePixelCount(keepsake), kExtraWidth * kExtraHeight / 4);
    // Won plaques are solid; an empty place is only a faint mark with its nail.
    EXPECT_GT(opaquePixelCount(plaque), plaqueDrawnWidth(i) * kPlaqueHeight / 2);
    EXPECT_LT(opaquePixelCount(vacant), opaquePixelCount(plaque) / 10);
    // Yet its pencilled title reads across the office: light strokes of clear alpha.
    int pencilled = 0;
    for (int y = 24; y < 50; ++y)
      for (int x = 0; x < kPlaqueWidth; ++x) {
        const tPixel p = vacant.ReadPixel(x, y);
        pencilled += pixelAlpha(p) >= 100 && luminance(p) > 0.8;
      }
    EXPECT_GT(pencilled, 30) << "the empty plaque's title";
    EXPECT_FALSE(samePixels(plaque, glow));
    // The glow is the plaque's hit shape: it covers exactly the plaque's solid body.
    int mismatched = 0;
    for (int y = 0; y < kPlaqueHeight; ++y)
      for (int x = 0; x < kPlaqueWidth; ++x)
        mismatched += isOpaque(plaque.ReadPixel(x, y)) != isOpaque(glow.ReadPixel(x, y));
    EXPECT_LE(mismatched, opaquePixelCount(plaque) / 50);
    won.push_back(plaque);
    extra.push_back(keepsake);
    empty.push_back(vacant);
  }
  for (int i = 0; i < kAwardCount; ++i)
    for (int j = i + 1; j < kAwardCount; ++j) {
      EXPECT_FALSE(samePixels(won[i], won[j])) << i << " and " << j;
      EXPECT_FALSE(samePixels(extra[i], extra[j])) << i << " and " << j;
      EXPECT_FALSE(samePixels(empty[i], empty[j])) << i << " and " << j;
    }
}

bool woody(tPixel p) { return pixelRed(p) > pixelGreen(p) + 15; }

// Cups and medals stand on the office's shelves: wall behind them, a board right under their
// feet. The warrants' cuttings hang on the wall, and no shelf runs through a plaque.
TEST(HqArt, KeepsakesStandOnTheShelvesOfTheOfficeAndPlaquesHangOnBareWall) {
  const TPixmap office = loadRenderedPicture("graphics/hq/bkg.png");
  constexpr int kFirstCutting = 11, kLastCutting = 16;
  for (int i = 0; i < kAwardCount; ++i) {
    const int cx = extraPlace(i).x + kExtraWidth / 2, foot = extraPlace(i).y + kExtraHeight;
    EXPECT_FALSE(woody(office.ReadPixel(cx, foot - 12))) << "behind the extra of " << i;
    if (i < kFirstCutting || i > kLastCutting) {
      EXPECT_TRUE(woody(office.ReadPixel(cx, foot + 3))) << "under the extra of " << i;
    }
    const tPlace p = plaquePlace(i);
    int onWood = 0;
    for (int y = p.y; y < p.y + kPlaqueHeight; ++y)
      for (int x = p.x; x < p.x + plaqueDrawnWidth(i); ++x) onWood += woody(office.ReadPixel(x, y));
    EXPECT_EQ(onWood, 0) << "plaque " << i;
  }
}

// The cards-up plaques read 3, 4, 5 from the left, in one row at 3-up's height.
TEST(HqArt, TheCardsUpPlaquesHangInOrderAtOneHeight) {
  for (int award = 1; award <= 2; ++award) {
    SCOPED_TRACE(award);
    EXPECT_EQ(plaquePlace(award).y, plaquePlace(0).y);
    EXPECT_GT(plaquePlace(award).x, plaquePlace(award - 1).x + plaqueDrawnWidth(award - 1));
  }
}

TEST(HqArt, TheMonitorGlowIsTheMonitorAndSitsOnTheDesk) {
  const TPixmap glow = loadRenderedPicture("graphics/hq/monitor.png");
  const TPixmap office = loadRenderedPicture("graphics/hq/bkg.png");
  // Solid over the glass and the stand, clear beside the stand and past the casing.
  EXPECT_TRUE(isOpaque(glow.ReadPixel(100, 78)));
  EXPECT_TRUE(isOpaque(glow.ReadPixel(102, 175)));
  EXPECT_FALSE(isOpaque(glow.ReadPixel(10, 178)));
  EXPECT_FALSE(isOpaque(glow.ReadPixel(kMonitorWidth - 1, 80)));
  // Where the glow is solid the office shows the monitor, not the wall: light casing or the
  // dark glass, never the wallpaper's green.
  int onWall = 0, solid = 0;
  for (int y = 0; y < glow.height(); y += 3)
    for (int x = 0; x < glow.width(); x += 3) {
      if (!isOpaque(glow.ReadPixel(x, y))) continue;
      ++solid;
      const tPixel p = office.ReadPixel(int((kMonitorScreenX + x) / kScreenScale), int((kMonitorScreenY + y) / kScreenScale));
      onWall += pixelGreen(p) > pixelRed(p) + 8 && pixelGreen(p) > pixelBlue(p);
    }
  EXPECT_GT(solid, 1000);
  EXPECT_LE(onWall, solid / 50);
}

// The fan is cut into five windows of five bands drawn one under the other: the rod must meet
// the office's rod, nothing may be cut at a window's edge, and the steps must turn the blades
// only.
TEST(HqArt, FanBandsJoinAndMeetTheOfficeRod) {
  const TPixmap fan = loadRenderedPicture("graphics/hq/fan.png");
  const TPixmap office = loadRenderedPicture("graphics/hq/bkg.png");
  const TImagePtr bands = [&] {
    std::vector<TPixmap> cut;
    for (int s = 0; s < kFanFrames; ++s)
      for (int b = 0; b < kFanFrames; ++b)
        cut.push_back(fan.Window(s * kFanWindowWidth, b * kFanBandHeight, kFanWindowWidth, kFanBandHeight));
    return CreateImageFromFrames(std::move(cut));
  }();
  const int rodX = kFanWindowWidth / 2;
  for (int s = 0; s < kFanFrames; ++s) {
    SCOPED_TRACE(s);
    // The rod runs unbroken from the window's top down to the motor.
    for (int y = 0; y < 8; ++y) EXPECT_TRUE(isOpaque(fan.ReadPixel(s * kFanWindowWidth + rodX, y))) << y;
    // Nothing is cut off at the window's sides or foot.
    for (int y = 0; y < kFanWindowHeight; ++y) {
      EXPECT_EQ(pixelAlpha(fan.ReadPixel(s * kFanWindowWidth, y)), 0);
      EXPECT_EQ(pixelAlpha(fan.ReadPixel(s * kFanWindowWidth + kFanWindowWidth - 1, y)), 0);
    }
    for (int x = 0; x < kFanWindowWidth; ++x)
      EXPECT_EQ(pixelAlpha(fan.ReadPixel(s * kFanWindowWidth + x, kFanWindowHeight - 1)), 0);
    // The rod above the motor is the same in every step; the blades turn.
    EXPECT_TRUE(samePixels(fan.Window(s * kFanWindowWidth, 0, kFanWindowWidth, 6), fan.Window(0, 0, kFanWindowWidth, 6)));
    if (s > 0) {
      EXPECT_FALSE(samePixels(bands->frame(s * kFanFrames), bands->frame(0)));
    }
  }
  // Across the window's top edge the rod carries on from the office's rod, pixel for pixel.
  for (int dx = -int(kFanRodHalfWidth) - 2; dx <= int(kFanRodHalfWidth) + 2; ++dx) {
    const tPixel above = office.ReadPixel(kFanRodX + dx, kFanY - 1);
    const tPixel below = fan.ReadPixel(rodX + dx, 0);
    EXPECT_EQ(isOpaque(below), dx >= -kFanRodHalfWidth && dx < kFanRodHalfWidth) << dx;
    if (isOpaque(below) && pixelAlpha(below) == 255) {
      EXPECT_LE(channelGap(above, below), 3) << dx;
    }
  }
}

// Each nine-piece box is drawn by stretching: the edges must be the same all along, and every
// corner must continue its two edges, or seams show on every panel.
TEST(HqArt, NinePieceBoxesTileWithoutSeams) {
  for (const char* path : {"graphics/hq/suspectpanelborder.png", "graphics/hq/heldclue.png",
                           "graphics/hq/suspectpanelhighlight.png"}) {
    SCOPED_TRACE(path);
    const TImagePtr box = loadRenderedStrip(path, kBoxPiece, kBoxPiece, 9);
    ASSERT_TRUE(box);
    auto px = [&](int frame, int x, int y) { return box->frame(frame).ReadPixel(x, y); };
    const int last = kBoxPiece - 1;
    for (int i = 0; i < kBoxPiece; ++i)
      for (int j = 0; j < kBoxPiece; ++j) {
        // Top and bottom edges are the same in every column, left and right in every row.
        ASSERT_EQ(px(1, i, j), px(1, 0, j));
        ASSERT_EQ(px(7, i, j), px(7, 0, j));
        ASSERT_EQ(px(3, j, i), px(3, j, 0));
        ASSERT_EQ(px(5, j, i), px(5, j, 0));
        ASSERT_EQ(px(4, i, j), px(4, 0, 0));
      }
    for (int k = 0; k < kBoxPiece; ++k) {
      // Each corner's inner column or row continues the edge beside it.
      EXPECT_LE(channelGap(px(0, last, k), px(1, 0, k)), 2);
      EXPECT_LE(channelGap(px(2, 0, k), px(1, 0, k)), 2);
      EXPECT_LE(channelGap(px(6, last, k), px(7, 0, k)), 2);
      EXPECT_LE(channelGap(px(8, 0, k), px(7, 0, k)), 2);
      EXPECT_LE(channelGap(px(0, k, last), px(3, k, 0)), 2);
      EXPECT_LE(channelGap(px(6, k, 0), px(3, k, 0)), 2);
      EXPECT_LE(channelGap(px(2, k, last), px(5, k, 0)), 2);
      EXPECT_LE(channelGap(px(8, k, 0), px(5, k, 0)), 2);
    }
    // The line boxes' edges run into their fill; the glow is meant to be brightest there.
    if (std::string(path) != "graphics/hq/suspectpanelhighlight.png") {
      EXPECT_LE(channelGap(px(1, 0, last), px(4, 0, 0)), 2);
      EXPECT_LE(channelGap(px(3, last, 0), px(4, 0, 0)), 2);
      EXPECT_LE(channelGap(px(7, 0, 0), px(4, 0, 0)), 2);
    }
    // The outer rim fades to nothing or is the line; the inside is see-through enough to read
    // the panel's text on the computer's screen behind it.
    EXPECT_LT(pixelAlpha(px(0, 0, 0)), 64);
  }
  // The glow is brightest at the panel's edge and fades outwards.
  const TImagePtr glow = loadRenderedStrip("graphics/hq/suspectpanelhighlight.png", kBoxPiece, kBoxPiece, 9);
  ASSERT_TRUE(glow);
  EXPECT_GT(pixelAlpha(glow->frame(1).ReadPixel(0, kBoxPiece - 1)), 180);
  EXPECT_LT(pixelAlpha(glow->frame(1).ReadPixel(0, 0)), 20);
  EXPECT_LT(pixelAlpha(glow->frame(4).ReadPixel(0, 0)), pixelAlpha(glow->frame(1).ReadPixel(0, kBoxPiece - 1)));
}

// A round button's disc is its click shape: solid at the centre, nothing in the frame's corners.
void expectRoundFace(const TPixmap& face, int centre, int radius) {
  EXPECT_TRUE(isOpaque(face.ReadPixel(centre, centre)));
  EXPECT_TRUE(isOpaque(face.ReadPixel(centre - radius + 4, centre)));
  EXPECT_TRUE(isOpaque(face.ReadPixel(centre, centre + radius - 4)));
  EXPECT_FALSE(isOpaque(face.ReadPixel(1, 1)));
  EXPECT_FALSE(isOpaque(face.ReadPixel(face.width() - 2, face.height() - 2)));
}

TEST(HqArt, ComputerButtonsAreRoundClickShapesThatFitTheirPanels) {
  const TImagePtr warrant = loadRenderedStrip("graphics/hq/warrant.png", 64, 64, 4);
  const TImagePtr assign = loadRenderedStrip("graphics/hq/assignclues.png", 64, 64, 3);
  const TImagePtr icons = loadRenderedStrip("graphics/hq/infoicons.png", 64, 64, 2);
  ASSERT_TRUE(warrant && assign && icons);
  expectRoundFace(warrant->frame(0), 32, 27);
  expectRoundFace(warrant->frame(1), 32, 27);
  expectRoundFace(assign->frame(0), 32, 27);
  expectRoundFace(icons->frame(0), 32, 24);
  expectRoundFace(icons->frame(1), 32, 24);
  expectRoundFace(loadRenderedPicture("graphics/hq/comp_off.png"), 24, 20);
  EXPECT_FALSE(samePixels(warrant->frame(0), warrant->frame(1)));
  // Highlights brighten, they are no faces of their own: the pulse is a ring, the hover a disc.
  EXPECT_LT(pixelAlpha(warrant->frame(2).ReadPixel(32, 32)), 16);
  EXPECT_GT(pixelAlpha(warrant->frame(2).ReadPixel(32, 32 - 27)), 128);
  EXPECT_GT(pixelAlpha(warrant->frame(3).ReadPixel(32, 32)), 128);
  EXPECT_TRUE(samePixels(warrant->frame(2), assign->frame(1)));
  // Drawn centred: the warrant button at (745, 510) and the clue button at (760, 330) at 0.55
  // sit inside the culprit panel (390, 312, 390 x 240), under the detail panel's foot (292);
  // the power button at (760, 90) right of the cases-solved panel (ending at 695) and on screen.
  const tRect felonPanel{390, 312, 390, 240};
  EXPECT_TRUE((tRect{745 - 32, 510 - 32, 64, 64}.inside(felonPanel)));
  EXPECT_TRUE((tRect{760 - 32 * 0.55, 330 - 32 * 0.55, 64 * 0.55, 64 * 0.55}.inside(felonPanel)));
  const TPixmap power = loadRenderedPicture("graphics/hq/comp_off.png");
  EXPECT_GT(760 - power.width() / 2, 695);
  EXPECT_LE(760 + power.width() / 2, 800 - 16);
  const TPixmap exitSign = loadRenderedPicture("graphics/hq/exit.png");
  EXPECT_LE(kExitScreenX + exitSign.width() / 2, 800);
  EXPECT_GT(opaquePixelCount(exitSign), exitSign.width() * exitSign.height() * 2 / 3);
}

// The portrait (128 square at 0.3 against the frame's 0.375, bottom centre on the handle)
// stands on the frame's backing, which shows round it.
TEST(HqArt, PhotoFrameHoldsThePortraitOnItsHandle) {
  const TPixmap frame = loadRenderedPicture("graphics/hq/frame.png");
  ASSERT_EQ(frame.width(), kPhotoFrameSize);
  const double portrait = 128 * 0.3 / 0.375;
  const int left = int(kPhotoHandleX - portrait / 2), top = int(kPhotoHandleY - portrait);
  EXPECT_GE(left, 0);
  EXPECT_GE(top, 0);
  EXPECT_LE(kPhotoHandleX + portrait / 2, frame.width());
  for (int y = top; y < kPhotoHandleY; y += 4)
    for (int x = left; x < kPhotoHandleX + portrait / 2; x += 4) ASSERT_EQ(pixelAlpha(frame.ReadPixel(x, y)), 255);
  // A dark name board below the handle line, a light backing above it.
  const tPixel board = frame.ReadPixel(20, kPhotoHandleY + 3), backing = frame.ReadPixel(20, kPhotoHandleY - 20);
  EXPECT_LT(pixelRed(board) + pixelGreen(board) + pixelBlue(board), 200);
  EXPECT_GT(pixelRed(backing) + pixelGreen(backing) + pixelBlue(backing), 300);
}

}  // namespace

}  // namespace hqart

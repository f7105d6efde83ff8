// Shapes the game relies on: clickable pictures are hit where they are drawn and nowhere
// else, stretched pieces are uniform along their stretch, and scrolled panoramas wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "art_rendered_images.h"
#include "tools/assetgen/art/frontend_art.h"

namespace {

struct tPoint {
  int x, y;
};

struct tHitShape {
  const char* path;
  int frameSize, frames, frame;
  std::vector<tPoint> opaque;       // inside the clickable shape
  std::vector<tPoint> transparent;  // outside it: rounded corners, margins
};

const std::vector<tHitShape>& hitShapes() {
  static const std::vector<tHitShape> shapes = {
      // The button's caps reach the middle piece over its full height, round off within the 8
      // pixels next to it and leave the rest of their frame clear for a neighbouring gadget.
      {"graphics/gui/gui_button.png", 32, 3, 0, {{31, 0}, {31, 31}, {26, 16}, {24, 16}}, {{0, 16}, {23, 16}, {24, 0}, {16, 16}}},
      {"graphics/gui/gui_button.png", 32, 3, 2, {{0, 0}, {0, 31}, {5, 16}, {7, 16}}, {{31, 16}, {8, 16}, {7, 0}, {16, 16}}},
      {"graphics/gui/gui_textbox.png", 32, 3, 0, {{31, 16}, {25, 16}}, {{23, 16}, {0, 16}}},
      {"graphics/gui/gui_textbox.png", 32, 3, 2, {{0, 16}, {6, 16}}, {{8, 16}, {31, 16}}},
      {"graphics/gui/gui_slider.png", 32, 4, 0, {{31, 16}, {25, 16}}, {{23, 16}, {0, 16}}},
      {"graphics/gui/gui_slider.png", 32, 4, 2, {{0, 16}, {6, 16}}, {{8, 16}, {31, 16}}},
      {"graphics/gui/gui_checkbox.png", 32, 2, 0, {{16, 16}, {5, 16}, {26, 26}}, {{0, 0}, {31, 31}, {0, 16}}},
      {"graphics/gui/gui_checkbox.png", 32, 2, 1, {{16, 16}, {5, 16}}, {{0, 0}, {31, 31}}},
      {"graphics/gui/gui_slider.png", 32, 4, 3, {{16, 16}, {8, 16}, {24, 16}}, {{0, 0}, {31, 0}, {0, 31}, {31, 31}}},
      {"graphics/gui/gui_windowed.png", 64, 5, 2, {{32, 32}, {6, 32}, {32, 58}}, {{0, 0}, {63, 63}, {2, 32}}},
      {"graphics/gui/gui_infobox_close.png", 32, 2, 0, {{16, 16}, {5, 16}}, {{0, 0}, {31, 31}, {31, 0}}},
      // Drawn leaning back, as the player list turns it 15 degrees; clear at the left, where
      // the name button before it ends.
      {"graphics/gui/ico_trash.png", 32, 1, 0, {{24, 14}, {22, 8}}, {{0, 0}, {0, 31}, {31, 31}, {6, 20}}},
      // The pointer is hit at its tip, the image's top-left corner.
      {"graphics/gui/mousepointer.png", 64, 2, 0, {{3, 4}, {10, 30}}, {{62, 2}, {2, 62}, {40, 10}}},
      {"graphics/gui/mousepointer.png", 64, 2, 1, {{3, 4}, {10, 30}}, {{62, 2}, {2, 62}, {40, 10}}},
      {"graphics/gui/windialog.png", 64, 3, 0, {{33, 32}, {58, 32}}, {{0, 0}, {63, 63}}},
      {"graphics/gui/windialog.png", 64, 3, 1, {{33, 32}, {58, 32}}, {{0, 0}, {63, 63}}},
      {"graphics/gui/windialog.png", 64, 3, 2, {{32, 32}}, {{0, 0}, {63, 63}}},
  };
  return shapes;
}

TEST(ArtHitShapes, ClickablePicturesAreOpaqueInsideAndClearOutside) {
  for (const tHitShape& shape : hitShapes()) {
    const TImagePtr image = loadRenderedStrip(shape.path, shape.frameSize, shape.frameSize, shape.frames);
    ASSERT_NE(image, nullptr);
    const TPixmap& frame = image->frame(shape.frame);
    for (tPoint p : shape.opaque)
      EXPECT_TRUE(isOpaque(frame.ReadPixel(p.x, p.y)))
          << shape.path << " frame " << shape.frame << " at " << p.x << "," << p.y;
    for (tPoint p : shape.transparent)
      EXPECT_FALSE(isOpaque(frame.ReadPixel(p.x, p.y)))
          << shape.path << " frame " << shape.frame << " at " << p.x << "," << p.y;
  }
}

TEST(ArtHitShapes, EveryAwardIsHitOnItsMedalOnly) {
  const TImagePtr awards = loadRenderedStrip("graphics/gui/award.png", 64, 64, 21);
  ASSERT_NE(awards, nullptr);
  for (int f = 0; f < 21; ++f) {
    EXPECT_TRUE(isOpaque(awards->frame(f).ReadPixel(32, 32))) << "frame " << f;
    for (tPoint corner : {tPoint{0, 0}, tPoint{63, 0}, tPoint{0, 63}, tPoint{63, 63}})
      EXPECT_FALSE(isOpaque(awards->frame(f).ReadPixel(corner.x, corner.y))) << "frame " << f;
  }
}

// The window buttons are hit through frame 2 but drawn with frames 3 and 4: the shapes match.
TEST(ArtHitShapes, WindowButtonBackgroundsCoverExactlyTheHitShape) {
  const TImagePtr buttons = loadRenderedStrip("graphics/gui/gui_windowed.png", 64, 64, 5);
  ASSERT_NE(buttons, nullptr);
  for (int background : {3, 4})
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        ASSERT_EQ(isOpaque(buttons->frame(background).ReadPixel(x, y)), isOpaque(buttons->frame(2).ReadPixel(x, y)))
            << "frame " << background << " at " << x << "," << y;
}

// The middle of a button, text box or slider track is stretched to the gadget's width: every
// column must be the same, or the stretch smears.
enum class tStretch { alongX, alongY, both };

struct tStretchedPiece {
  const char* path;
  int frameSize, frames, frame;
  tStretch stretch;
};

const tStretchedPiece kStretchedPieces[] = {
    {"graphics/gui/gui_button.png", 32, 3, 1, tStretch::alongX},
    {"graphics/gui/gui_textbox.png", 32, 3, 1, tStretch::alongX},
    {"graphics/gui/gui_slider.png", 32, 4, 1, tStretch::alongX},
    {"graphics/gui/gui_panel.png", 32, 9, 1, tStretch::alongX},
    {"graphics/gui/gui_panel.png", 32, 9, 7, tStretch::alongX},
    {"graphics/gui/gui_panel.png", 32, 9, 3, tStretch::alongY},
    {"graphics/gui/gui_panel.png", 32, 9, 5, tStretch::alongY},
    {"graphics/gui/gui_panel.png", 32, 9, 4, tStretch::both},
    {"graphics/gui/tooltip.png", 8, 9, 1, tStretch::alongX},
    {"graphics/gui/tooltip.png", 8, 9, 7, tStretch::alongX},
    {"graphics/gui/tooltip.png", 8, 9, 3, tStretch::alongY},
    {"graphics/gui/tooltip.png", 8, 9, 5, tStretch::alongY},
    {"graphics/gui/tooltip.png", 8, 9, 4, tStretch::both},
    {"graphics/gui/gui_infobox.png", 32, 9, 1, tStretch::alongX},
    {"graphics/gui/gui_infobox.png", 32, 9, 7, tStretch::alongX},
    {"graphics/gui/gui_infobox.png", 32, 9, 3, tStretch::alongY},
    {"graphics/gui/gui_infobox.png", 32, 9, 5, tStretch::alongY},
    {"graphics/gui/gui_infobox.png", 32, 9, 4, tStretch::both},
};

TEST(ArtStretchedPieces, AreUniformAlongTheirStretch) {
  for (const tStretchedPiece& piece : kStretchedPieces) {
    const TImagePtr image = loadRenderedStrip(piece.path, piece.frameSize, piece.frameSize, piece.frames);
    ASSERT_NE(image, nullptr);
    const TPixmap& frame = image->frame(piece.frame);
    int mismatches = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) {
        const tPixel p = frame.ReadPixel(x, y);
        if (piece.stretch != tStretch::alongY && p != frame.ReadPixel(0, y)) ++mismatches;
        if (piece.stretch != tStretch::alongX && p != frame.ReadPixel(x, 0)) ++mismatches;
      }
    EXPECT_EQ(mismatches, 0) << piece.path << " frame " << piece.frame;
    EXPECT_GT(opaquePixelCount(frame), 0) << piece.path << " frame " << piece.frame;
  }
}

// Corners of the nine-part frames are transparent outside their rounding, so a panel is round.
TEST(ArtStretchedPieces, FrameCornersRoundOff) {
  for (const char* path : {"graphics/gui/gui_panel.png", "graphics/gui/gui_infobox.png"}) {
    const TImagePtr frame = loadRenderedStrip(path, 32, 32, 9);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(isOpaque(frame->frame(0).ReadPixel(8, 8))) << path;
    EXPECT_TRUE(isOpaque(frame->frame(0).ReadPixel(31, 31))) << path;
    EXPECT_FALSE(isOpaque(frame->frame(8).ReadPixel(23, 23))) << path;
    EXPECT_TRUE(isOpaque(frame->frame(8).ReadPixel(0, 0))) << path;
  }
}

int largestChannelDifference(std::uint32_t a, std::uint32_t b) {
  int largest = 0;
  for (int shift = 0; shift < 32; shift += 8)
    largest = std::max(largest, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
  return largest;
}

// The front end scrolls these forever, so the last frame must run on into the first: drawn
// from another start column, a panorama is the same picture rolled sideways.
TEST(ArtPanoramas, AreTheSamePictureFromAnyStartColumn) {
  const struct {
    const char* name;
    art::tCanvas (*draw)(int);
  } panoramas[] = {{"city", art::drawCitySkyline}, {"clouds", art::drawCloudSky}};
  constexpr int kRoll = 300;
  for (const auto& panorama : panoramas) {
    const art::tCanvas home = panorama.draw(0);
    const art::tCanvas rolled = panorama.draw(kRoll);
    int worst = 0;
    for (int y = 0; y < home.height(); y += 3)
      for (int x = 0; x < home.width(); ++x)
        worst =
            std::max(worst, largestChannelDifference(rolled.pixel(x, y), home.pixel((x + kRoll) % home.width(), y)));
    EXPECT_LE(worst, 2) << panorama.name;
  }
}

}  // namespace

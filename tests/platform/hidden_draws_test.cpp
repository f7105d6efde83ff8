// Draws hidden under later opaque pictures are left out or cut to their showing parts, runs of
// additive glows are added up on the processor, and the picture stays the same to the pixel:
// glows under map tiles (one with a see-through hole) and over them.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "headless_display.h"
#include "platform/draw_queue_hidden.h"

namespace {

// --- The overwritten pixels and the showing parts of a box, against a pixel by pixel reference.

struct tReference {
  int width, height;
  std::vector<bool> covered;
  tReference(int w, int h) : width(w), height(h), covered(std::size_t(w) * h, false) {}
  void add(const tPixelBox& b) {
    for (int y = std::max(0, b.y); y < std::min(height, b.y + b.h); ++y)
      for (int x = std::max(0, b.x); x < std::min(width, b.x + b.w); ++x) covered[std::size_t(y) * width + x] = true;
  }
  bool at(int x, int y) const { return covered[std::size_t(y) * width + x]; }
};

// A map and its pixel-by-pixel reference, both covered by the same random boxes.
struct tRandomCover {
  tOverwrittenPixels over;
  tReference reference;
  tRandomCover(int w, int h, int boxes, std::mt19937& random, std::uniform_int_distribution<int>& pos,
               std::uniform_int_distribution<int>& size)
      : reference(w, h) {
    over.reset(w, h);
    for (int i = 0; i < boxes; ++i) {
      const tPixelBox b{pos(random), pos(random) / 2, size(random), size(random) / 2};
      over.add(b);
      reference.add(b);
    }
  }
};

bool inPart(const std::vector<tPixelBox>& parts, int x, int y) {
  int n = 0;
  for (const tPixelBox& p : parts) n += x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h;
  EXPECT_LE(n, 1) << "parts overlap at " << x << "," << y;
  return n == 1;
}

TEST(OverwrittenPixels, ShowingPartsHoldEveryUncoveredPixelOnceAndLeaveFullyCoveredCellsOut) {
  // Odd sizes so cells and words end inside the buffer.
  constexpr int W = 150, H = 77;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pos(-40, 170), size(0, 90);
  for (int round = 0; round < 60; ++round) {
    tRandomCover cover(W, H, round % 7, random, pos, size);
    const tOverwrittenPixels& over = cover.over;
    const tReference& reference = cover.reference;
    const tPixelBox box{pos(random), pos(random) / 2, size(random) + 1, size(random) + 1};
    const std::vector<tPixelBox> parts = over.showingParts(box);
    bool anyShowing = false;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const bool inBox = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
        const bool shown = inPart(parts, x, y);
        ASSERT_FALSE(shown && !inBox) << "round " << round << ": part outside the box at " << x << "," << y;
        if (inBox && !reference.at(x, y)) {
          anyShowing = true;
          ASSERT_TRUE(shown) << "round " << round << ": uncovered pixel left out at " << x << "," << y;
        }
        // A cell of the box wholly covered is never drawn.
        const int cx = x / tOverwrittenPixels::CELL * tOverwrittenPixels::CELL;
        const int cy = y / tOverwrittenPixels::CELL * tOverwrittenPixels::CELL;
        bool cellCovered = true;
        for (int yy = std::max(cy, box.y); yy < std::min({cy + tOverwrittenPixels::CELL, box.y + box.h, H}); ++yy)
          for (int xx = std::max(cx, box.x); xx < std::min({cx + tOverwrittenPixels::CELL, box.x + box.w, W}); ++xx)
            cellCovered = cellCovered && reference.at(xx, yy);
        if (cellCovered) {
          ASSERT_FALSE(shown) << "round " << round << ": covered cell drawn at " << x << "," << y;
        }
      }
    EXPECT_EQ(over.hidesWhole(box), !anyShowing) << "round " << round;
  }
}

TEST(OverwrittenPixels, CoveredPartsHoldEveryCoveredPixelOnceInTightBoxes) {
  constexpr int W = 150, H = 77;
  std::mt19937 random(11);
  std::uniform_int_distribution<int> pos(-40, 170), size(0, 40);
  for (int round = 0; round < 60; ++round) {
    tRandomCover cover(W, H, round % 9, random, pos, size);
    const tOverwrittenPixels& over = cover.over;
    const tReference& reference = cover.reference;
    const tPixelBox box = round % 2 ? tPixelBox{0, 0, W, H} : tPixelBox{pos(random), pos(random) / 2, 80, 50};
    const std::vector<tPixelBox> parts = over.coveredParts(box);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const bool inBox = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
        const bool inParts = inPart(parts, x, y);
        ASSERT_FALSE(inParts && !inBox) << "round " << round << ": part outside the box at " << x << "," << y;
        if (inBox && reference.at(x, y)) {
          ASSERT_TRUE(inParts) << "round " << round << ": covered pixel missed at " << x << "," << y;
        }
      }
    // Each part is shrunk to its covered pixels: every edge row and column holds one.
    for (const tPixelBox& p : parts) {
      ASSERT_FALSE(p.empty());
      bool top = false, bottom = false, left = false, right = false;
      for (int x = p.x; x < p.x + p.w; ++x) top |= reference.at(x, p.y), bottom |= reference.at(x, p.y + p.h - 1);
      for (int y = p.y; y < p.y + p.h; ++y) left |= reference.at(p.x, y), right |= reference.at(p.x + p.w - 1, y);
      EXPECT_TRUE(top && bottom && left && right) << "round " << round << ": loose part at " << p.x << "," << p.y;
    }
  }
}

TEST(OverwrittenPixels, AddingWhatACoverDoesNotHoldSetsExactlyThosePixels) {
  constexpr int W = 150, H = 77;
  std::mt19937 random(5);
  std::uniform_int_distribution<int> pos(-40, 170), size(0, 90);
  for (int round = 0; round < 40; ++round) {
    tOverwrittenPixels cover, target;
    cover.reset(W, H);
    target.reset(W, H);
    tReference covered(W, H), wanted(W, H);
    for (int i = 0; i < round % 5; ++i) {
      const tPixelBox b{pos(random), pos(random) / 2, size(random), size(random) / 2};
      cover.add(b);
      covered.add(b);
    }
    const tPixelBox box{pos(random), pos(random) / 2, size(random), size(random) / 2};
    target.addUncovered(box, cover);
    wanted.add(box);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const bool set = target.hidesWhole({x, y, 1, 1});
        ASSERT_EQ(set, wanted.at(x, y) && !covered.at(x, y)) << "round " << round << " at " << x << "," << y;
      }
  }
  tOverwrittenPixels other, target;
  other.reset(10, 10);
  target.reset(20, 20);
  target.addUncovered({0, 0, 20, 20}, other);
  EXPECT_TRUE(target.coveredParts({0, 0, 20, 20}).empty()) << "a cover of another size adds nothing";
}

TEST(OverwrittenPixels, BoxesFarOutsideOrEmptyAreSafe) {
  tOverwrittenPixels over;
  over.reset(40, 30);
  const tPixelBox odd[] = {{-2147483000, -2147483000, 2147483000, 2147483000},
                           {2147483000, 5, 2147483000, 10},
                           {5, 5, -10, 10},
                           {5, 5, 0, 0},
                           {-100, -100, 50, 50}};
  for (const tPixelBox& b : odd) {
    over.add(b);
    EXPECT_TRUE(over.showingParts(b).empty() || !over.hidesWhole(b));
  }
  EXPECT_FALSE(over.hidesWhole({0, 0, 40, 30}));
  over.addAll();
  EXPECT_TRUE(over.hidesWhole({-5, -5, 100, 100}));
  EXPECT_TRUE(over.showingParts({0, 0, 40, 30}).empty());
  for (const tPixelBox& b : odd) {
    for (const tPixelBox& p : over.coveredParts(b)) {
      EXPECT_GE(p.x, 0);
      EXPECT_GE(p.y, 0);
      EXPECT_LE(p.x + p.w, 40);
      EXPECT_LE(p.y + p.h, 30);
    }
  }
  tOverwrittenPixels none;
  none.reset(-3, 0);  // nothing to cover, nothing shows
  EXPECT_TRUE(none.hidesWhole({0, 0, 10, 10}));
  EXPECT_TRUE(none.showingParts({0, 0, 10, 10}).empty());
  EXPECT_TRUE(none.coveredParts({0, 0, 10, 10}).empty());
}

// --- Pixels: a frame drawn with hidden draws left out reads back as one drawn whole.

// A soft round glow, brightest in the middle, as a particle picture is.
TImagePtr glowImage(int flags, int width = 64, int height = 64) {
  TPixmap p(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float d = std::hypot(x - (width - 1) / 2.f, y - (height - 1) / 2.f) / (std::max(width, height) / 2.f);
      const int a = std::max(0, int(255 * (1 - d)));
      p.WritePixel(x, y, makePixel(a, 90 + x * 2, 200 - y, 60 + (x ^ y)));
    }
  return CreateImageFromPixmap(p, flags);
}

// A map tile: opaque with a see-through pond whose shore is half transparent.
TImagePtr tileWithHole() {
  TPixmap p(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const float d = std::hypot(x - 150.f, y - 120.f);
      const int a = d < 60 ? 0 : d < 70 ? int((d - 60) * 25) : 255;
      p.WritePixel(x, y, makePixel(a, (x * 7) & 255, (y * 5) & 255, 120));
    }
  return CreateImageFromPixmap(p, 0);
}

TImagePtr opaqueTile() {
  TPixmap p(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) p.WritePixel(x, y, makePixel(255, x, y, (x + y) / 2));
  return CreateImageFromPixmap(p, 0);
}

struct tGlow {
  float x, y, scale;
  int red, green, blue;
  float alpha;
  EBlend blend;
  float growth;  // scale added each frame: a growing glow is stretched anew every frame
};

enum class EGlowPlace { UNDER_TILES, OVER_TILES };

class HiddenDraws : public ::testing::Test {
 protected:
  void TearDown() override {
    SetDrawingShortcuts(true);
    ResetDrawState();
    if (IsDisplayOpen()) CloseDisplay();
  }

  // The game's own scaling: an 800 x 600 screen on a 1024 x 768 display, so tiles are stretched too.
  std::vector<TPixmap> drawFrames(bool shortcuts, const TImagePtr& glow, const std::vector<tGlow>& glows,
                                  EGlowPlace place) {
    EXPECT_TRUE(OpenDisplay({1024, 768, false, 60}));
    SetVirtualResolution(800, 600);
    ResetDrawState();
    SetClsColour(10, 20, 30);
    SetDrawingShortcuts(shortcuts);
    std::vector<TPixmap> frames;
    // The first frame stretches every picture; later ones copy pictures scaled once and cached.
    for (int frame = 0; frame < 3; ++frame) {
      Cls();
      if (place == EGlowPlace::UNDER_TILES) drawGlows(glow, glows, frame);
      DrawImage(holed, 100, 60);
      DrawImage(opaque, 356, 60);
      DrawImage(opaque, 100, 316);
      DrawImage(holed, 356, 316);
      if (place == EGlowPlace::OVER_TILES) drawGlows(glow, glows, frame);
      frames.push_back(GrabBackBuffer(0, 0, 1024, 768));
      Flip(false);
    }
    CloseDisplay();
    return frames;
  }

  static void drawGlows(const TImagePtr& glow, const std::vector<tGlow>& glows, int frame) {
    for (const tGlow& g : glows) {
      SetBlendMode(g.blend);
      SetDrawColour(g.red, g.green, g.blue);
      SetDrawAlpha(g.alpha);
      const float scale = g.scale + g.growth * float(frame);
      SetDrawScale(scale, scale);
      DrawImage(glow, g.x, g.y);
    }
    ResetDrawState();
  }

  TImagePtr holed = tileWithHole();
  TImagePtr opaque = opaqueTile();
};

struct tGlowCase {
  const char* what;
  int imageFlags;
  EGlowPlace place;
  std::vector<tGlow> glows;
  // Which shortcuts the frames must take, so the comparison is not of two plain drawings.
  bool leavesOut, addsUp;
  int imageWidth = 64, imageHeight = 64;
};

TEST_F(HiddenDraws, GlowsUnderTilesReadBackTheSameAsDrawnWhole) {
  const auto U = EGlowPlace::UNDER_TILES, O = EGlowPlace::OVER_TILES;
  const tGlowCase cases[] = {
      {"one glow across the hole and the opaque tile",
       0, U,
       {{300, 180, 4.2f, 255, 200, 150, 0.7f, EBlend::LIGHT, 0}}, false, true},
      {"growing glows, over the screen's edge too",
       0, U,
       {{300, 180, 3.1f, 255, 255, 255, 1, EBlend::LIGHT, 0.13f},
        {480, 430, 5.6f, 120, 160, 255, 0.4f, EBlend::LIGHT, 0.07f},
        {40, 300, 4.8f, 255, 255, 255, 0.9f, EBlend::LIGHT, 0.21f},
        {700, 560, 3.3f, 200, 255, 200, 0.5f, EBlend::LIGHT, 0}},
       false, true},
      {"filtered glows, one blended by alpha between added ones",
       IMAGE_FILTERED, U,
       {{310, 200, 4.4f, 255, 220, 180, 0.8f, EBlend::LIGHT, 0.09f},
        {320, 420, 2.9f, 255, 255, 255, 1, EBlend::ALPHA, 0},
        {470, 420, 2.9f, 255, 255, 255, 1, EBlend::LIGHT, 0},
        {480, 430, 1, 255, 128, 255, 0.6f, EBlend::LIGHT, 0}},
       false, true},
      {"glows wholly under opaque tiles",
       0, U,
       {{480, 180, 1.5f, 255, 255, 255, 1, EBlend::ALPHA, 0}, {220, 440, 1.2f, 255, 90, 90, 1, EBlend::ALPHA, 0}},
       true, false},
      {"bright filtered glows added over the tiles until they saturate",
       IMAGE_FILTERED, O,
       {{300, 200, 4, 255, 255, 255, 1, EBlend::LIGHT, 0.1f},
        {330, 220, 3, 255, 255, 255, 1, EBlend::LIGHT, 0},
        {350, 210, 1, 255, 255, 255, 1, EBlend::LIGHT, 0},
        {790, 590, 2.5f, 255, 60, 30, 0.3f, EBlend::LIGHT, 0.05f}},
       false, true},
      {"filtered glows shrunk and stretched to many sizes, across every edge of the screen",
       IMAGE_FILTERED, O,
       {{-90, 200, 3.3f, 255, 255, 255, 0.3f, EBlend::LIGHT, 0.11f},
        {250, -100, 2.2f, 255, 200, 100, 0.3f, EBlend::LIGHT, 0.05f},
        {760, 250, 1.9f, 100, 255, 200, 0.3f, EBlend::LIGHT, 0.03f},
        {420, 570, 2.7f, 255, 255, 255, 0.3f, EBlend::LIGHT, 0},
        {150, 120, 0.77f, 255, 255, 255, 0.5f, EBlend::LIGHT, 0.01f},
        {250, 120, 0.31f, 255, 255, 255, 0.5f, EBlend::LIGHT, 0.02f},
        {300, 120, 0.06f, 255, 255, 255, 1, EBlend::LIGHT, 0},
        {330, 120, 1, 255, 255, 255, 0.5f, EBlend::LIGHT, 0},
        {420, 300, 1.37f, 180, 90, 255, 0.6f, EBlend::LIGHT, 0.004f}},
       false, true},
      {"a picture one pixel wide stretched wide and tall", IMAGE_FILTERED, O,
       {{200, 150, 37, 255, 255, 255, 1, EBlend::LIGHT, 0.5f}}, false, true, 1, 9},
      {"a picture two pixels square stretched past the screen's corner", IMAGE_FILTERED, O,
       {{700, 500, 83, 255, 255, 255, 1, EBlend::LIGHT, 1.5f}}, false, true, 2, 2},
  };
  for (const tGlowCase& c : cases) {
    const TImagePtr glow = glowImage(c.imageFlags, c.imageWidth, c.imageHeight);
    const std::vector<TPixmap> whole = drawFrames(false, glow, c.glows, c.place);
    const tShortcutCounts before = ShortcutCounts();
    const std::vector<TPixmap> cut = drawFrames(true, glow, c.glows, c.place);
    const tShortcutCounts after = ShortcutCounts();
    if (c.leavesOut) {
      EXPECT_GT(after.leftOut + after.cut, before.leftOut + before.cut) << c.what << ": nothing left out";
    }
    if (c.addsUp) {
      EXPECT_GT(after.addedUp, before.addedUp) << c.what << ": nothing added up";
    }
    for (std::size_t f = 0; f < whole.size(); ++f) {
      int differing = 0;
      for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
          if (whole[f].ReadPixel(x, y) != cut[f].ReadPixel(x, y) && differing++ < 3)
            ADD_FAILURE() << c.what << ", frame " << f << " at " << x << "," << y << ": " << std::hex
                          << whole[f].ReadPixel(x, y) << " drawn whole, " << cut[f].ReadPixel(x, y) << " cut";
      EXPECT_EQ(differing, 0) << c.what << ", frame " << f;
    }
  }
}

}  // namespace

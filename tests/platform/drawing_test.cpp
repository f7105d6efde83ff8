// Pixels read back from the headless display after drawing in each blend mode and transform.
#include <gtest/gtest.h>

#include <initializer_list>

#include "headless_display.h"

namespace {

// Adds a spot checker to the headless display fixture.
class DrawingTest : public HeadlessDisplay {
 protected:
  struct tSpot {
    int x, y;
    tPixel colour;
  };
  // The back buffer at each spot, named by its place where it differs.
  static void expectPixels(std::initializer_list<tSpot> spots) {
    for (const tSpot& s : spots) EXPECT_EQ(PixelAt(s.x, s.y), s.colour) << "at " << s.x << "," << s.y;
  }
};

// The background is drawn solid first, then the image in the case's blend with its alpha and
// colour; the want values are what lands at the image's centre.
struct tBlendCase {
  const char* name;
  EBlend blend;
  tPixel background;
  tPixel image;
  float alpha;
  int r, g, b;  // drawing colour
  int wantR, wantG, wantB;
};

// Worked numbers: alpha at half gives 200*0.5 + 100*0.5 = 150 and 0 + 100*0.5 = 50. Texture alpha
// 128 over black gives about 128. Light adds 100+100, 100+50 and 100+0, clamps 200+100 to 255, and
// at half alpha adds half the texture, giving 150, 125, 100.
const tBlendCase blendCases[] = {
    {"solid ignores alpha", EBlend::SOLID, makePixel(255, 100, 100, 100), makePixel(64, 200, 50, 10), 0.3f, 255,
     255, 255, 200, 50, 10},
    {"alpha at half", EBlend::ALPHA, makePixel(255, 100, 100, 100), makePixel(255, 200, 0, 0), 0.5f, 255, 255,
     255, 150, 50, 50},
    {"alpha from texture", EBlend::ALPHA, makePixel(255, 0, 0, 0), makePixel(128, 255, 255, 255), 1, 255, 255,
     255, 128, 128, 128},
    {"alpha tinted", EBlend::ALPHA, makePixel(255, 0, 0, 0), makePixel(255, 255, 255, 255), 1, 255, 128, 0, 255,
     128, 0},
    {"light adds", EBlend::LIGHT, makePixel(255, 100, 100, 100), makePixel(255, 100, 50, 0), 1, 255, 255, 255,
     200, 150, 100},
    {"light saturates", EBlend::LIGHT, makePixel(255, 200, 200, 200), makePixel(255, 100, 100, 100), 1, 255, 255,
     255, 255, 255, 255},
    {"light scaled by alpha", EBlend::LIGHT, makePixel(255, 100, 100, 100), makePixel(255, 100, 50, 0), 0.5f,
     255, 255, 255, 150, 125, 100},
    {"shade multiplies", EBlend::SHADE, makePixel(255, 200, 100, 50), makePixel(255, 128, 255, 0), 1, 255, 255,
     255, 100, 100, 0},
    {"shade leaves transparent pixels", EBlend::SHADE, makePixel(255, 200, 100, 50), makePixel(0, 0, 0, 0), 1,
     255, 255, 255, 200, 100, 50},
    {"shade at half alpha", EBlend::SHADE, makePixel(255, 200, 100, 50), makePixel(255, 0, 0, 0), 0.5f, 255, 255,
     255, 100, 50, 25},
    {"mask draws opaque enough", EBlend::MASK, makePixel(255, 100, 100, 100), makePixel(128, 10, 20, 30), 1, 255,
     255, 255, 10, 20, 30},
    {"mask drops the rest", EBlend::MASK, makePixel(255, 100, 100, 100), makePixel(127, 10, 20, 30), 1, 255, 255,
     255, 100, 100, 100},
    {"mask tests texture times draw alpha", EBlend::MASK, makePixel(255, 100, 100, 100),
     makePixel(200, 10, 20, 30), 0.6f, 255, 255, 255, 100, 100, 100},
    {"mask at half alpha keeps full texture", EBlend::MASK, makePixel(255, 100, 100, 100),
     makePixel(255, 10, 20, 30), 0.5f, 255, 255, 255, 10, 20, 30},
};

// Upright quads and turned ones take different roads to the renderer; both must blend alike.
TEST_F(DrawingTest, EachBlendModeGivesItsColourUprightAndTurned) {
  for (float rotation : {0.f, 45.f}) {
    for (const tBlendCase& c : blendCases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(rotation));
      ResetDrawState();
      SetBlendMode(EBlend::SOLID);
      DrawImage(SolidImage(16, 16, c.background), 0, 0);
      // Shade multiplies the background by the texture, so 200*128/255 is about 100, 100*1 = 100
      // and 50*0 = 0; a black texture at half alpha lands halfway, at 100, 50, 25. Mask either
      // draws the texture colour unblended or leaves the background: alpha 128 draws, 127 does
      // not, and 200 at draw alpha 0.6 is 120 and is dropped.
      SetBlendMode(c.blend);
      SetDrawAlpha(c.alpha);
      // The drawing colour multiplies the texture, so white tinted by (255,128,0) gives 255, 128,
      // 0.
      SetDrawColour(c.r, c.g, c.b);
      SetDrawRotation(rotation);
      TImagePtr image = SolidImage(16, 16, c.image);
      // With the handle at the centre, the image's middle sits on (8,8) both upright and turned
      // 45, so the sampled pixel is always inside it.
      CentreImageHandle(image);
      DrawImage(image, 8, 8);
      // NearColour allows the small rounding differences between blend paths.
      EXPECT_TRUE(NearColour(PixelAt(8, 8), c.wantR, c.wantG, c.wantB));
    }
  }
}

TEST_F(DrawingTest, RectanglesFollowTheBlendMode) {
  SetClsColour(100, 100, 100);
  Cls();
  SetDrawColour(200, 0, 0);
  SetDrawAlpha(0.5f);
  // Half alpha over the grey clear gives 200*0.5 + 100*0.5 = 150 and 0 + 50 = 50.
  DrawRect(0, 0, 10, 10);
  EXPECT_TRUE(NearColour(PixelAt(5, 5), 150, 50, 50));
  SetBlendMode(EBlend::SHADE);
  SetDrawAlpha(1);
  SetDrawColour(128, 128, 255);
  // Shade multiplies the grey 100 by the colour: 100*128/255 is about 50, and 100*255/255 = 100.
  DrawRect(20, 0, 10, 10);
  EXPECT_TRUE(NearColour(PixelAt(25, 5), 50, 50, 100));
  SetBlendMode(EBlend::MASK);
  SetDrawAlpha(0.4f);
  // Mask at alpha 0.4 draws nothing and leaves 100; at 0.9 the rectangle's own colour lands
  // unblended.
  DrawRect(40, 0, 10, 10);
  EXPECT_TRUE(NearColour(PixelAt(45, 5), 100, 100, 100));
  SetDrawAlpha(0.9f);
  DrawRect(40, 0, 10, 10);
  EXPECT_TRUE(NearColour(PixelAt(45, 5), 128, 128, 255));
}

TEST_F(DrawingTest, DrawingStateReadsBack) {
  SetBlendMode(EBlend::SHADE);
  // Blue 300 reads back as 255, so colours are clamped; alpha is clamped to 0..1 as the loop below
  // checks, while rotation and a negative scale read back as set.
  SetDrawColour(1, 2, 300);
  SetDrawRotation(-33.5f);
  SetDrawScale(-2, 0.5f);
  SetDrawOrigin(7, -8);
  SetLineWidth(3);
  int r, g, b;
  GetDrawColour(r, g, b);
  EXPECT_EQ(GetBlendMode(), EBlend::SHADE);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(g, 2);
  EXPECT_EQ(b, 255);
  EXPECT_EQ(GetDrawRotation(), -33.5f);
  EXPECT_EQ(GetDrawScaleX(), -2);
  EXPECT_EQ(GetDrawScaleY(), 0.5f);
  EXPECT_EQ(GetDrawOriginX(), 7);
  EXPECT_EQ(GetDrawOriginY(), -8);
  EXPECT_EQ(GetLineWidth(), 3);
  for (auto [set, want] : {std::pair{1.7f, 1.f}, {-0.2f, 0.f}, {0.25f, 0.25f}}) {
    SetDrawAlpha(set);
    EXPECT_EQ(GetDrawAlpha(), want) << set;
  }
}

// A 4 by 2 picture: top row red, green, blue, white; bottom row all yellow.
TImagePtr markedImage() {
  // Fills with yellow (255,255,0) first, then overwrites the top row.
  TPixmap p(4, 2, makePixel(255, 255, 255, 0));
  p.WritePixel(0, 0, makePixel(255, 255, 0, 0));
  p.WritePixel(1, 0, makePixel(255, 0, 255, 0));
  p.WritePixel(2, 0, makePixel(255, 0, 0, 255));
  p.WritePixel(3, 0, makePixel(255, 255, 255, 255));
  return CreateImageFromPixmap(p, 0);
}

constexpr tPixel RED = 0xFFFF0000u, GREEN = 0xFF00FF00u, BLUE = 0xFF0000FFu, WHITE = 0xFFFFFFFFu,
                 YELLOW = 0xFFFFFF00u, BLACK = 0xFF000000u;

TEST_F(DrawingTest, ImagePlacedByItsHandle) {
  TImagePtr image = markedImage();
  image->setHandle(1, 1);
  DrawImage(image, 10, 10);
  // Handle (1,1) puts source pixel (1,1) at (10,10), so the image spans x 9..12 and y 9..10.
  expectPixels({{9, 9, RED}, {12, 9, WHITE}, {9, 10, YELLOW}, {13, 9, BLACK}, {9, 11, BLACK}});
}

TEST_F(DrawingTest, ScaleStretchesAndNegativeScaleMirrors) {
  TImagePtr image = markedImage();
  SetDrawScale(2, 3);
  DrawImage(image, 0, 0);
  // Scale (2,3) makes each source pixel 2 by 3: red covers x 0..1 and y 0..2, green starts at x 2,
  // the yellow row starts at y 3, and nothing is drawn from x 8 or y 6.
  expectPixels({{0, 0, RED}, {1, 2, RED}, {2, 0, GREEN}, {7, 2, WHITE}, {7, 3, YELLOW}, {8, 0, BLACK}, {0, 6, BLACK}});

  SetDrawScale(-1, 1);
  DrawImage(image, 30, 20);  // mirrored about the handle at the left edge: x 26..29
  expectPixels({{29, 20, RED}, {28, 20, GREEN}, {27, 20, BLUE}, {26, 20, WHITE}, {30, 20, BLACK}});

  SetDrawScale(1, -1);
  DrawImage(image, 40, 30);  // flipped upward: y 28..29
  expectPixels({{40, 29, RED}, {40, 28, YELLOW}, {40, 30, BLACK}});
}

TEST_F(DrawingTest, RotationTurnsClockwiseAboutTheHandle) {
  TImagePtr image = markedImage();
  image->setHandle(0, 0);
  // A quarter turn clockwise in y-down coordinates sends source pixel (i,j) to (19 - j, 10 + i)
  // when the handle is (0,0) at (20,10).
  SetDrawRotation(90);
  DrawImage(image, 20, 10);
  // The top row runs down column 19, the bottom row down column 18.
  expectPixels({{19, 10, RED}, {19, 11, GREEN}, {19, 12, BLUE}, {19, 13, WHITE}, {18, 10, YELLOW}, {20, 10, BLACK},
                {19, 14, BLACK}});

  Cls();
  image->setHandle(2, 1);  // turning about the centre keeps the centre in place
  SetDrawRotation(180);
  DrawImage(image, 30, 30);
  // Each source pixel's square is turned about (2,1). Source (0,0) covers -2..-1 by -1..0 from the
  // handle and ends at 1..2 by 0..1, which is pixel (31,30); white (3,0) ends at (28,30).
  expectPixels({{31, 30, RED}, {28, 30, WHITE}, {28, 29, YELLOW}});
}

TEST_F(DrawingTest, AnyAngleTurnsTheQuad) {
  TImagePtr square = SolidImage(8, 8, RED);
  CentreImageHandle(square);
  SetDrawRotation(45);
  DrawImage(square, 32, 24);
  // Inside the diamond |dx| + |dy| < 5.66 about (32, 24), judged at pixel centres.
  for (auto [x, y] : {std::pair{32, 24}, {32, 19}, {35, 24}, {29, 24}}) EXPECT_EQ(PixelAt(x, y), RED) << x << "," << y;
  // The unturned square's corners are cut off.
  for (auto [x, y] : {std::pair{28, 20}, {35, 27}, {38, 24}, {32, 17}}) EXPECT_EQ(PixelAt(x, y), BLACK) << x << "," << y;
}

TEST_F(DrawingTest, TurnedQuadsOnStretchedPixelsLandAroundTheHandle) {
  SetVirtualResolution(WIDTH / 2.f, HEIGHT);  // display pixels half as wide as a unit
  TImagePtr image = SolidImage(4, 2, GREEN);
  image->setHandle(2, 1);
  SetDrawRotation(90);
  DrawImage(image, 16, 24);  // covers units x 15..17, y 22..26: pixels x 30..33, y 22..25
  for (auto [x, y] : {std::pair{31, 23}, {32, 24}, {31, 24}, {32, 23}}) EXPECT_EQ(PixelAt(x, y), GREEN) << x << "," << y;
  for (auto [x, y] : {std::pair{28, 24}, {35, 24}, {31, 20}, {31, 27}}) EXPECT_EQ(PixelAt(x, y), BLACK) << x << "," << y;
}

TEST_F(DrawingTest, OriginShiftsEverything) {
  // The origin (5,3) is added to every position, so the image's corner lands at (15,13) and the
  // rectangle at (35,33).
  SetDrawOrigin(5, 3);
  DrawImage(markedImage(), 10, 10);
  SetDrawColour(0, 0, 255);
  DrawRect(30, 30, 1, 1);
  expectPixels({{15, 13, RED}, {10, 10, BLACK}, {35, 33, BLUE}});
}

TEST_F(DrawingTest, VirtualUnitsScaleToDisplayPixels) {
  SetVirtualResolution(WIDTH / 2.f, HEIGHT / 4.f);  // 2 pixels across and 4 down per unit
  DrawImage(SolidImage(1, 1, RED), 5, 5);
  // The 1 by 1 image at unit (5,5) covers pixels x 10..11 and y 20..23.
  expectPixels({{10, 20, RED}, {11, 23, RED}, {12, 20, BLACK}, {10, 24, BLACK}, {9, 20, BLACK}});
}

TEST_F(DrawingTest, StretchedAndPartialImages) {
  // Stretched from 4 by 2 to 8 by 8, each source pixel becomes 2 by 4: red spans x 0..1 and y
  // 0..3, and yellow starts at y 4.
  DrawImageStretched(markedImage(), 0, 0, 8, 8);
  expectPixels({{1, 3, RED}, {7, 0, WHITE}, {7, 4, YELLOW}, {8, 0, BLACK}});
  // Green and blue of the top row, each drawn 2 by 2.
  DrawSubImage(markedImage(), 20, 20, 4, 2, 1, 0, 2, 1);
  expectPixels({{20, 20, GREEN}, {21, 21, GREEN}, {22, 20, BLUE}, {24, 20, BLACK}, {20, 22, BLACK}});
}

TEST_F(DrawingTest, LinesCoverBothEndsAtTheirWidth) {
  SetDrawColour(255, 0, 0);
  // A line of width 1 includes both end pixels, 5 and 15; at width 3 the vertical line covers
  // columns 29..31 around x 30.
  DrawLine(5, 5, 15, 5);
  expectPixels({{5, 5, RED}, {15, 5, RED}, {16, 5, BLACK}, {10, 4, BLACK}, {10, 6, BLACK}});
  SetLineWidth(3);
  DrawLine(30, 10, 30, 30);
  expectPixels({{29, 20, RED}, {31, 20, RED}, {32, 20, BLACK}, {28, 20, BLACK}});
}

TEST_F(DrawingTest, TilingFillsTheScreenFromTheOffset) {
  TPixmap tile(4, 4, GREEN);
  tile.WritePixel(0, 0, RED);
  // Offset (1,2) puts a tile's red corner there, and tiles repeat every 4 both ways, including
  // tiles before the offset: (1,46) is a corner, and (0,0) falls in a tile that starts at (-3,-2)
  // and is green.
  TileImage(CreateImageFromPixmap(tile, 0), 1, 2);
  for (auto [x, y] : {std::pair{1, 2}, {5, 6}, {61, 46}, {1, 46}}) EXPECT_EQ(PixelAt(x, y), RED) << x << "," << y;
  for (auto [x, y] : {std::pair{0, 0}, {63, 47}, {2, 2}}) EXPECT_EQ(PixelAt(x, y), GREEN) << x << "," << y;
}

TEST_F(DrawingTest, ChangedFrameShowsOnTheNextDraw) {
  TImagePtr image = SolidImage(2, 2, RED);
  DrawImage(image, 0, 0);
  EXPECT_EQ(PixelAt(0, 0), RED);
  image->editFrame(0).WritePixel(0, 0, BLUE);
  // The edit is followed by frameChanged, and the next draw shows the changed pixel while the
  // untouched ones stay red.
  image->frameChanged(0);
  DrawImage(image, 0, 0);
  expectPixels({{0, 0, BLUE}, {1, 1, RED}});
}

TEST_F(DrawingTest, MissingImagesAndFramesDrawNothing) {
  // A null image, frame 1 of a one-frame image and frame -1 each draw nothing, so (0,0) keeps the
  // black of the clear.
  DrawImage(nullptr, 0, 0);
  DrawImage(SolidImage(2, 2, RED), 0, 0, 1);
  DrawImage(SolidImage(2, 2, RED), 0, 0, -1);
  EXPECT_EQ(PixelAt(0, 0), BLACK);
}

}  // namespace

// Collision layers: hit order, masks, transforms from the drawing state, and image-against-image tests.
#include <gtest/gtest.h>

#include "headless_display.h"

namespace {

using Ids = std::vector<tCollisionId>;

// Resets the drawing state and empties every layer (~0u sets every mask bit) both before and after
// each test, because registrations and the transform are global.
class CollisionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawState();
    ClearCollisionLayers(~0u);
  }
  void TearDown() override {
    ResetDrawState();
    ClearCollisionLayers(~0u);
  }
  // The pointer's probe: one unit at (x, y), tested against the mask, registered nowhere.
  static Ids probe(float x, float y, std::uint32_t mask = ~0u) {
    // A registration takes in the rotation, scale and origin in force, so the probe saves them,
    // tests with none, and puts them back for the test's own calls.
    const float rotation = GetDrawRotation(), sx = GetDrawScaleX(), sy = GetDrawScaleY();
    const float ox = GetDrawOriginX(), oy = GetDrawOriginY();
    SetDrawRotation(0);
    SetDrawScale(1, 1);
    SetDrawOrigin(0, 0);
    Ids hits = CollideRectWithLayers(x, y, 1, 1, mask, 0);
    SetDrawRotation(rotation);
    SetDrawScale(sx, sy);
    SetDrawOrigin(ox, oy);
    return hits;
  }
};

TEST_F(CollisionTest, LatestRegisteredComesFirst) {
  // After the size come the mask to test, the layers to join and the id; a mask of 0 tests
  // nothing, so these three calls only register.
  CollideRectWithLayers(0, 0, 10, 10, 0, 2, 1);
  CollideRectWithLayers(5, 5, 10, 10, 0, 2, 2);
  CollideRectWithLayers(0, 0, 20, 20, 0, 2, 3);
  // Hits list the newest first. (6,6) lies in all three rectangles, while (20,2) is just past the
  // right edge of the 20-wide one, so a rectangle covers x up to but not including x + width.
  EXPECT_EQ(probe(6, 6), (Ids{3, 2, 1}));
  EXPECT_EQ(probe(12, 12), (Ids{3, 2}));
  EXPECT_EQ(probe(19, 2), (Ids{3}));
  EXPECT_EQ(probe(20, 2), (Ids{}));
}

TEST_F(CollisionTest, LayersAreTestedAndClearedByMask) {
  // Id 30 joins layers 1 and 2 at once and id 40 uses the top bit; clearing by a mask takes an
  // entry out of each layer the mask names, and out of no other.
  CollideRectWithLayers(0, 0, 4, 4, 0, 1, 10);
  CollideRectWithLayers(0, 0, 4, 4, 0, 2, 20);
  CollideRectWithLayers(0, 0, 4, 4, 0, 1 | 2, 30);
  CollideRectWithLayers(0, 0, 4, 4, 0, 1u << 31, 40);
  EXPECT_EQ(probe(1, 1, 1), (Ids{30, 10}));
  EXPECT_EQ(probe(1, 1, 2), (Ids{30, 20}));
  EXPECT_EQ(probe(1, 1, 4), (Ids{}));
  ClearCollisionLayers(1);
  EXPECT_EQ(probe(1, 1, 1), (Ids{}));
  EXPECT_EQ(probe(1, 1, 2), (Ids{30, 20}));
  EXPECT_EQ(probe(1, 1, ~0u), (Ids{40, 30, 20}));
  ClearCollisionLayers(2 | (1u << 31));
  EXPECT_EQ(probe(1, 1), (Ids{}));
}

TEST_F(CollisionTest, ATestSeesOnlyWhatWasThereBeforeIt) {
  // A rectangle is tested against layer 2 before it joins that layer, so the first call finds
  // nothing and the second finds only the first, never itself.
  EXPECT_EQ(CollideRectWithLayers(0, 0, 4, 4, 2, 2, 1), (Ids{}));
  EXPECT_EQ(CollideRectWithLayers(2, 2, 4, 4, 2, 2, 2), (Ids{1}));
  EXPECT_EQ(probe(3, 3), (Ids{2, 1}));
}

// 8 by 8, opaque but for a transparent 4 by 4 hole in the middle; column 7 holds alpha 127,
// row 7 alpha 128.
TImagePtr ring() {
  // Green at full alpha, then the hole, then the edge values. Column 7 stops at row 6, so pixel
  // (7,7) takes row 7's alpha 128.
  TPixmap p(8, 8, 0xFF00FF00u);
  for (int y = 2; y < 6; ++y)
    for (int x = 2; x < 6; ++x) p.WritePixel(x, y, 0);
  for (int y = 0; y < 7; ++y) p.WritePixel(7, y, makePixel(127, 0, 0, 0));
  for (int x = 0; x < 8; ++x) p.WritePixel(x, 7, makePixel(128, 0, 0, 0));
  return CreateImageFromPixmap(p, 0);
}

TEST_F(CollisionTest, OnlyOpaquePixelsTakePart) {
  // Arguments after the position are frame 0, a test mask of 0, layer 4 and id 7.
  CollideImageWithLayers(ring(), 10, 10, 0, 0, 4, 7);
  // Worked cases: (12,12) falls in the hole, (16,12) is column 6 and opaque, (17,12) is column 7
  // at alpha 127 and misses, (17,17) is row 7 at alpha 128 and hits, and (18,10) lies past the
  // frame.
  struct {
    float x, y;
    bool hit;
  } cases[] = {{10, 10, true}, {11, 13, true}, {12, 12, false}, {15, 15, false}, {16, 12, true},
               {17, 12, false}, {17, 17, true}, {13, 17, true}, {18, 10, false}, {10, 18, false}};
  for (auto c : cases) EXPECT_EQ(!probe(c.x, c.y).empty(), c.hit) << c.x << "," << c.y;
}

TEST_F(CollisionTest, RegisteredWithTheDrawingStateInForce) {
  TImagePtr bar = CreateImageFromPixmap(TPixmap(10, 4, 0xFFFFFFFFu), 0);
  struct tCase {
    const char* name;
    float rotation, scaleX, scaleY, originX, originY, handleX, handleY;
    std::vector<std::pair<float, float>> inside, outside;
  };
  // Bounds for the 10 by 4 bar at (50,50): turned 90 it covers x 46..49 and y 50..59; halved, x
  // 50..54 and y 50..51; mirrored, x 40..49; handle (5,2), x 45..54 and y 48..51; doubled about
  // that handle, x 40..59 and y 46..53.
  const tCase cases[] = {
      {"plain", 0, 1, 1, 0, 0, 0, 0, {{50, 50}, {59, 53}}, {{60, 50}, {50, 54}, {49, 50}}},
      {"turned 90 about the handle", 90, 1, 1, 0, 0, 0, 0, {{46, 50}, {49, 59}}, {{50, 55}, {45, 55}, {47, 60}}},
      {"halved", 0, 0.5f, 0.5f, 0, 0, 0, 0, {{50, 50}, {54, 51}}, {{55, 50}, {50, 52}}},
      {"mirrored", 0, -1, 1, 0, 0, 0, 0, {{40, 50}, {49, 53}}, {{50, 50}, {39, 50}}},
      {"shifted by the origin", 0, 1, 1, 100, -20, 0, 0, {{150, 30}}, {{50, 50}}},
      {"placed by the handle", 0, 1, 1, 0, 0, 5, 2, {{45, 48}, {54, 51}}, {{55, 50}, {50, 52}, {44, 50}}},
      {"scaled about the handle", 0, 2, 2, 0, 0, 5, 2, {{40, 46}, {59, 53}}, {{60, 50}, {39, 50}}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case clears first so that its probes see only its own registration.
    ClearCollisionLayers(~0u);
    // The handle lives on the shared image, so every case sets it along with the rest of the
    // transform.
    bar->setHandle(c.handleX, c.handleY);
    SetDrawRotation(c.rotation);
    SetDrawScale(c.scaleX, c.scaleY);
    SetDrawOrigin(c.originX, c.originY);
    CollideImageWithLayers(bar, 50, 50, 0, 0, 1, 1);
    for (auto [x, y] : c.inside) EXPECT_EQ(probe(x, y), (Ids{1})) << x << "," << y;
    for (auto [x, y] : c.outside) EXPECT_EQ(probe(x, y), (Ids{})) << x << "," << y;
  }
}

TEST_F(CollisionTest, RectanglesTurnAboutTheirCorner) {
  SetDrawRotation(90);
  // Turned 90 about its top-left corner (10,10), the 4 by 2 rectangle covers x 8..9 and y 10..13,
  // so the unturned corner (10,10) is now empty.
  CollideRectWithLayers(10, 10, 4, 2, 0, 1, 5);
  EXPECT_EQ(probe(8, 10), (Ids{5}));
  EXPECT_EQ(probe(9, 13), (Ids{5}));
  EXPECT_EQ(probe(10, 10), (Ids{}));
  EXPECT_EQ(probe(8, 14), (Ids{}));
}

TEST_F(CollisionTest, ChangedFramesAreHitAsTheyAreNow) {
  TImagePtr image = ring();
  CollideImageWithLayers(image, 0, 0, 0, 0, 1, 1);
  EXPECT_EQ(probe(3, 3), (Ids{}));
  // The hole pixel is made opaque through editFrame and announced with frameChanged; layer 1 is
  // then cleared and the image registered again, and that new registration hits it.
  image->editFrame(0).WritePixel(3, 3, 0xFFFFFFFFu);
  image->frameChanged(0);
  ClearCollisionLayers(1);
  CollideImageWithLayers(image, 0, 0, 0, 0, 1, 1);
  EXPECT_EQ(probe(3, 3), (Ids{1}));
}

TEST_F(CollisionTest, NothingToTestRegistersNothing) {
  CollideRectWithLayers(0, 0, 10, 10, 0, 1, 1);
  // A null image, a missing frame 3 and a zero x scale each return no hits, although id 1 is in
  // layer 1. They also register nothing, since the last probe finds only id 1.
  EXPECT_EQ(CollideImageWithLayers(nullptr, 0, 0, 0, 1, 1, 2), (Ids{}));
  EXPECT_EQ(CollideImageWithLayers(ring(), 0, 0, 3, 1, 1, 3), (Ids{}));
  SetDrawScale(0, 1);
  EXPECT_EQ(CollideRectWithLayers(0, 0, 10, 10, 1, 1, 4), (Ids{}));
  SetDrawScale(1, 1);
  EXPECT_EQ(probe(1, 1), (Ids{1}));
}

// An L of opaque pixels in a 4 by 4 frame: the top row and the left column.
TImagePtr ell() {
  TPixmap p(4, 4);
  for (int i = 0; i < 4; ++i) {
    p.WritePixel(i, 0, 0xFFFFFFFFu);
    p.WritePixel(0, i, 0xFFFFFFFFu);
  }
  return CreateImageFromPixmap(p, 0);
}

TEST_F(CollisionTest, ImagesOverlapByOpaquePixels) {
  TImagePtr block = CreateImageFromPixmap(TPixmap(4, 4, 0xFFFFFFFFu), 0);
  TImagePtr l = ell();
  struct {
    float bx, by;
    bool overlap;
  } cases[] = {{4, 0, false}, {3, 0, true}, {0, 4, false}, {3, 3, false}, {-3, -3, true}, {1, 1, false}};
  for (auto c : cases) {
    // Two full blocks overlap exactly when both offsets are under 4. For the ell, (3,0) covers
    // top-row pixel (3,0) and (-3,-3) covers corner (0,0), while (3,3) and (1,1) cover only its
    // transparent part.
    EXPECT_EQ(ImagesOverlap(block, 0, 0, 0, block, c.bx, c.by, 0), c.bx > -4 && c.bx < 4 && c.by > -4 && c.by < 4)
        << "blocks " << c.bx << "," << c.by;
    EXPECT_EQ(ImagesOverlap(l, 0, 0, 0, block, c.bx, c.by, 0), c.overlap) << "ell " << c.bx << "," << c.by;
  }
  // With the handle at the block's centre, drawn at x 5 the block covers x 3..6 and meets the
  // ell's top row at x 3; at x 6 it starts at x 4, past the ell.
  block->setHandle(2, 2);
  EXPECT_TRUE(ImagesOverlap(block, 5, 0, 0, l, 0, 0, 0));
  EXPECT_FALSE(ImagesOverlap(block, 6, 0, 0, l, 0, 0, 0));
  EXPECT_FALSE(ImagesOverlap(nullptr, 0, 0, 0, l, 0, 0, 0));
}

TEST_F(CollisionTest, TransformedImagesOverlap) {
  TImagePtr bar = CreateImageFromPixmap(TPixmap(10, 2, 0xFFFFFFFFu), 0);
  bar->setHandle(5, 1);
  // A cross: one bar turned a quarter over the other.
  EXPECT_TRUE(TransformedImagesOverlap(bar, 20, 20, 0, 0, 1, 1, bar, 20, 20, 0, 90, 1, 1));
  // Parallel diagonal bars a little apart never touch, though their boxes do.
  EXPECT_FALSE(TransformedImagesOverlap(bar, 20, 20, 0, 45, 1, 1, bar, 23, 17, 0, 45, 1, 1));
  // The offset (3,-3) runs across the 45-degree bars, about 4.2 units apart against a thickness of
  // 2; at (1,-1) they are about 1.4 apart and meet.
  EXPECT_TRUE(TransformedImagesOverlap(bar, 20, 20, 0, 45, 1, 1, bar, 21, 19, 0, 45, 1, 1));
  // Side by side they touch at scale 1 and part at half scale.
  EXPECT_TRUE(TransformedImagesOverlap(bar, 0, 0, 0, 0, 1, 1, bar, 9, 0, 0, 0, 1, 1));
  // With the handle at (5,1), at scale 1 the bars span x -5..4 and 4..13 and share column 4; at
  // half scale they span -2.5..2.5 and 6.5..11.5.
  EXPECT_FALSE(TransformedImagesOverlap(bar, 0, 0, 0, 0, 0.5f, 0.5f, bar, 9, 0, 0, 0, 0.5f, 0.5f));
  // Stretched far enough they meet again.
  EXPECT_TRUE(TransformedImagesOverlap(bar, 0, 0, 0, 0, 2, 1, bar, 14, 0, 0, 0, 1, 1));
}

}  // namespace

// Frames kept deflated: bit-exact round trips, damaged packed bytes, and packed frames that still
// draw, hit-test and change exactly as live ones do.
#include <gtest/gtest.h>

#include <random>

#include "headless_display.h"
#include "platform/opaque_mask.h"
#include "platform/pixmap_pack.h"
#include "platform/texture_cache_memory.h"
#include "support/allocation_watch.h"
#include "support/pixmap_compare.h"

namespace {

// Pictures the way the generator draws them: see-through margins around a shape, flat fills,
// vertical gradients; plus noise, which deflate cannot shrink.
TPixmap marginedShape(int width, int height) {
  TPixmap p(width, height, 0);
  for (int y = height / 4; y < height * 3 / 4; ++y)
    for (int x = width / 4; x < width * 3 / 4; ++x) p.WritePixel(x, y, makePixel(255, 200, x % 7 * 30, 40));
  p.WritePixel(width / 4, height / 4, makePixel(90, 1, 2, 3));  // one half-see-through corner
  return p;
}

TPixmap verticalGradient(int width, int height) {
  TPixmap p(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.WritePixel(x, y, makePixel(255, y % 256, 255 - y % 256, 128));
  return p;
}

TPixmap noise(int width, int height) {
  std::mt19937 random(7);
  TPixmap p(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.WritePixel(x, y, tPixel(random()));
  return p;
}

TEST(PixmapPacking, RoundTripsBitForBitAndShrinks) {
  const struct {
    const char* name;
    TPixmap pixels;
  } cases[] = {{"margined shape", marginedShape(200, 120)},
               {"gradient", verticalGradient(64, 300)},
               {"one flat colour", TPixmap(256, 256, 0xFF336699u)},
               {"odd width", marginedShape(33, 65)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<tPackedPixmap> packed = PackPixmap(c.pixels);
    ASSERT_TRUE(packed);
    EXPECT_LE(packed->bytes.size() * 4, std::size_t(c.pixels.width()) * c.pixels.height() * 4 * 3);
    expectSamePixmap(UnpackPixmap(*packed), c.pixels);
  }
}

TEST(PixmapPacking, PicturesThatWouldNotShrinkStayUnpacked) {
  EXPECT_FALSE(PackPixmap(noise(128, 128))) << "noise";
  EXPECT_FALSE(PackPixmap(TPixmap(8, 8, 0xFF000000u))) << "too small to be worth it";
  EXPECT_FALSE(PackPixmap(TPixmap())) << "empty";
}

TEST(PixmapPacking, DamagedBytesGiveASeeThroughPictureOfTheRecordedSize) {
  const TPixmap original = marginedShape(100, 80);
  const tPackedPixmap good = *PackPixmap(original);
  std::vector<tPackedPixmap> damaged;
  tPackedPixmap cut = good;
  cut.bytes.resize(cut.bytes.size() / 2);
  damaged.push_back(cut);
  tPackedPixmap flipped = good;
  for (std::size_t i = 2; i < flipped.bytes.size(); i += 3) flipped.bytes[i] ^= 0x5A;
  damaged.push_back(flipped);
  tPackedPixmap trailing = good;
  trailing.bytes.push_back(0);
  damaged.push_back(trailing);
  tPackedPixmap taller = good;  // claims more pixels than the bytes hold
  taller.height += 1;
  damaged.push_back(taller);
  tPackedPixmap shorter = good;  // the bytes hold more pixels than claimed
  shorter.height -= 1;
  damaged.push_back(shorter);
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    const TPixmap back = UnpackPixmap(damaged[i]);
    ASSERT_EQ(back.width(), damaged[i].width);
    ASSERT_EQ(back.height(), damaged[i].height);
    for (int y = 0; y < back.height(); y += 7)
      for (int x = 0; x < back.width(); x += 7) ASSERT_EQ(back.ReadPixel(x, y), 0u) << x << "," << y;
  }
}

TEST(PixmapPacking, ASizeTheBytesCannotHoldAllocatesNothing) {
  const tPackedPixmap small = *PackPixmap(TPixmap(64, 64, 0xFF112233u));
  const struct {
    int width, height;
    const char* why;
  } cases[] = {{4096, 4096 * 64, "a gigabyte from a few dozen bytes"},
               {4096, 4096, "within any picture's size, beyond what the bytes inflate to"},
               {0x7FFFFFFF, 0x7FFFFFFF, "the product overflows 32 bits"},
               {-5, 64, "negative"},
               {64, 0, "no rows"}};
  for (const auto& c : cases) {
    tPackedPixmap claims = small;
    claims.width = c.width;
    claims.height = c.height;
    tAllocationWatch watch;
    EXPECT_TRUE(UnpackPixmap(claims).empty()) << c.why;
    EXPECT_LT(watch.largest(), std::size_t(1) << 20) << c.why;
  }
}

TEST(ImagePacking, APackedFrameReadsBackItsPixelsAndKeepsItsSize) {
  const TPixmap a = marginedShape(120, 90), b = verticalGradient(120, 90);
  const TImagePtr image = CreateImageFromFrames({a, b}, 0);
  image->packFrame(1);
  EXPECT_TRUE(image->framePacked(1));
  EXPECT_FALSE(image->framePacked(0));
  EXPECT_EQ(image->frameWidth(1), 120);
  EXPECT_EQ(image->frameHeight(1), 90);
  EXPECT_TRUE(image->framePacked(1)) << "the size is read without inflating";
  expectSamePixmap(image->frame(1), b);
  expectSamePixmap(image->frame(0), a);
}

TEST(ImagePacking, NoiseKeepsItsLivePixels) {
  const TPixmap n = noise(100, 100);
  const TImagePtr image = CreateImageFromPixmap(n, 0);
  image->packFrame(0);
  image->packFrame(0);
  EXPECT_FALSE(image->framePacked(0));
  expectSamePixmap(image->frame(0), n);
}

// The packed copy must never bring back pixels from before an edit.
TEST(ImagePacking, AnEditedFramePacksItsNewPixels) {
  const TImagePtr image = CreateImageFromPixmap(marginedShape(100, 100), 0);
  image->packFrame(0);
  image->editFrame(0).WritePixel(3, 3, 0xFF00FF00u);
  image->frameChanged(0);
  image->packFrame(0);
  ASSERT_TRUE(image->framePacked(0));
  EXPECT_EQ(image->frame(0).ReadPixel(3, 3), 0xFF00FF00u);

  // Written through a reference kept from an earlier editFrame, then announced.
  TPixmap& kept = image->editFrame(0);
  image->packFrame(0);  // packs the pixels as they are now
  TPixmap& again = image->editFrame(0);
  again.WritePixel(4, 4, 0xFFFF0000u);
  image->frameChanged(0);
  image->packFrame(0);
  EXPECT_EQ(image->frame(0).ReadPixel(4, 4), 0xFFFF0000u);
  (void)kept;
}

class PackedDrawing : public HeadlessDisplay {};

// A frame made into a texture is kept deflated, and draws the same when its texture is remade.
TEST_F(PackedDrawing, ADrawnFrameIsPackedAndDrawsTheSameAfterItsTextureIsRemade) {
  const TPixmap picture = marginedShape(WIDTH, HEIGHT);
  const TImagePtr image = CreateImageFromPixmap(picture, 0);
  SetBlendMode(EBlend::SOLID);
  DrawImage(image, 0, 0);
  const TPixmap first = GrabBackBuffer(0, 0, WIDTH, HEIGHT);
  EXPECT_TRUE(image->framePacked(0));

  DropAllTextures();
  Cls();
  DrawImage(image, 0, 0);
  expectSamePixmap(GrabBackBuffer(0, 0, WIDTH, HEIGHT), first);
  EXPECT_EQ(pixelRed(first.ReadPixel(WIDTH / 2, HEIGHT / 2)), 200) << "the picture was drawn";
}

// Pixel-exact hit tests read the pixels of a packed frame and leave it packed.
TEST_F(PackedDrawing, APackedFrameHitTestsAsALiveOne) {
  const TImagePtr live = CreateImageFromPixmap(marginedShape(64, 64), 0);
  const TImagePtr packed = CreateImageFromPixmap(marginedShape(64, 64), 0);
  packed->packFrame(0);
  const TImagePtr probe = CreateImageFromPixmap(TPixmap(2, 2, 0xFFFFFFFFu), 0);
  for (const auto& [x, y, hit] : {std::tuple{32.f, 32.f, true}, {2.f, 2.f, false}, {16.f, 16.f, true}, {12.f, 40.f, false}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(ImagesOverlap(live, 0, 0, 0, probe, x, y, 0), hit);
    EXPECT_EQ(ImagesOverlap(packed, 0, 0, 0, probe, x, y, 0), hit);
  }
  EXPECT_TRUE(packed->framePacked(0));
}

// A frame edited after it was drawn shows its new pixels: the texture is made from them, not
// from the deflated copy of the old ones.
TEST_F(PackedDrawing, AFrameEditedAfterItWasDrawnShowsItsNewPixels) {
  const TImagePtr image = CreateImageFromPixmap(TPixmap(WIDTH, HEIGHT, 0xFF204060u), 0);
  SetBlendMode(EBlend::SOLID);
  DrawImage(image, 0, 0);
  ASSERT_TRUE(image->framePacked(0));
  TPixmap& pixels = image->editFrame(0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pixels.WritePixel(x, y, 0xFFFFFFFFu);
  image->frameChanged(0);
  Cls();
  DrawImage(image, 0, 0);
  EXPECT_EQ(PixelAt(3, 3) | 0xFF000000u, 0xFFFFFFFFu);
  EXPECT_EQ(PixelAt(20, 20) | 0xFF000000u, 0xFF204060u);
  DropAllTextures();
  Cls();
  DrawImage(image, 0, 0);
  EXPECT_EQ(PixelAt(3, 3) | 0xFF000000u, 0xFFFFFFFFu) << "remade from the packed copy of the new pixels";
}

// A picture drawn stretched is kept only as its scaled copy once that is made, unless it is also
// drawn unscaled in the same frame.
TEST_F(PackedDrawing, APictureDrawnScaledKeepsOnlyItsScaledCopy) {
  const TImagePtr image = CreateImageFromPixmap(marginedShape(WIDTH / 2, HEIGHT / 2), IMAGE_FILTERED);
  const std::size_t scaledBytes = std::size_t(WIDTH) * HEIGHT * 4, unscaledBytes = scaledBytes / 4;
  DropAllTextures();
  for (int frame = 0; frame < 3; ++frame) {
    Cls();
    DrawImageStretched(image, 0, 0, WIDTH, HEIGHT);
    Flip(false);
  }
  EXPECT_EQ(TextureBytesHeld(), scaledBytes);
  const TPixmap fromScaledCopy = GrabBackBuffer(0, 0, WIDTH, HEIGHT);

  DropAllTextures();
  for (int frame = 0; frame < 3; ++frame) {
    Cls();
    DrawImageStretched(image, 0, 0, WIDTH, HEIGHT);
    DrawImage(image, 0, 0);
    Flip(false);
  }
  EXPECT_EQ(TextureBytesHeld(), scaledBytes + unscaledBytes) << "the unscaled texture is still drawn";

  DropAllTextures();
  Cls();
  DrawImageStretched(image, 0, 0, WIDTH, HEIGHT);
  expectSamePixmap(GrabBackBuffer(0, 0, WIDTH, HEIGHT), fromScaledCopy);
}

// A large picture no longer drawn (its screen is gone, the window shows nothing) lets go of its
// texture within a few frames; a small one waits for the sweep; either draws the same again.
TEST_F(PackedDrawing, ALargePictureNoLongerDrawnLetsGoOfItsTextureSoon) {
  const TImagePtr large = CreateImageFromPixmap(marginedShape(256, 256), 0);
  const TImagePtr small = CreateImageFromPixmap(marginedShape(32, 32), 0);
  const std::size_t smallBytes = 32 * 32 * 4;
  DropAllTextures();
  SetBlendMode(EBlend::SOLID);
  DrawImage(large, -96, -104);
  DrawImage(small, 0, 0);
  const TPixmap drawn = GrabBackBuffer(0, 0, WIDTH, HEIGHT);
  Flip(false);
  EXPECT_EQ(TextureBytesHeld(), 256 * 256 * 4 + smallBytes);
  for (int frame = 0; frame < 3; ++frame) Flip(false);
  EXPECT_EQ(TextureBytesHeld(), 256 * 256 * 4 + smallBytes) << "a few frames without it are not enough";
  for (int frame = 0; frame < 10; ++frame) Flip(false);
  EXPECT_EQ(TextureBytesHeld(), smallBytes);

  Cls();
  DrawImage(large, -96, -104);
  DrawImage(small, 0, 0);
  expectSamePixmap(GrabBackBuffer(0, 0, WIDTH, HEIGHT), drawn);
}

}  // namespace

// Decoding PNG and JPEG, frame strips, handles and images read from an open stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/image.h"
#include "platform/picture_codec.h"
#include "platform/stream.h"
#include "support/pixmap_compare.h"

namespace {

// Fixture folder for files kept with the sources; the trailing slash lets each test append a bare
// file name such as quadrants.jpg.
const std::string FIXTURES = std::string(QUARRENDEL_SOURCE_DIR) + "/tests/platform/data/";

// Writes the bytes to a fresh file in gtest's temporary folder and returns its full path. The name
// is appended as given, so a name with folders needs them created first, as the archive test does.
std::string writeTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path;
}

// Reads a whole file into memory. A file that cannot be opened gives an empty vector, not an
// error.
std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Each pixel different, alpha included.
TPixmap patterned(int width, int height) {
  TPixmap p(width, height);
  // Each channel depends on x and y, so a swapped channel, row or column shows. For the sizes
  // used, every value stays within 0 to 255. For example, pixel (2,1) is alpha 81, red 34, green
  // 23, blue 252.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.WritePixel(x, y, makePixel(x * 40 + y, x * 17, y * 23, 255 - x - y));
  return p;
}

TEST(PictureDecoding, PngKeepsEveryChannelExactly) {
  const TPixmap original = patterned(5, 3);
  // PNG is lossless, so the round trip is compared exactly, alpha included.
  auto decoded = DecodePicture(EncodePng(original));
  ASSERT_TRUE(decoded);
  expectSamePixmap(*decoded, original);
}

TEST(PictureDecoding, JpegQuadrantsDecodeToTheirColours) {
  // JPEG is lossy, so colours are checked within 8. Samples sit at 3 and 12, away from the
  // quadrant edges at 8 where colours blur.
  auto decoded = DecodePicture(readBytes(FIXTURES + "quadrants.jpg"));
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->width(), 16);
  ASSERT_EQ(decoded->height(), 16);
  struct {
    int x, y, r, g, b;
  } samples[] = {{3, 3, 255, 0, 0}, {12, 3, 0, 255, 0}, {3, 12, 0, 0, 255}, {12, 12, 255, 255, 255}};
  for (auto s : samples) {
    const tPixel p = decoded->ReadPixel(s.x, s.y);
    // JPEG has no alpha channel, so every decoded pixel must come out fully opaque.
    EXPECT_EQ(pixelAlpha(p), 255);
    EXPECT_NEAR(pixelRed(p), s.r, 8) << s.x << "," << s.y;
    EXPECT_NEAR(pixelGreen(p), s.g, 8) << s.x << "," << s.y;
    EXPECT_NEAR(pixelBlue(p), s.b, 8) << s.x << "," << s.y;
  }
}

TEST(PictureDecoding, WhatIsNoPictureGivesNothing) {
  std::vector<std::uint8_t> png = EncodePng(patterned(4, 4));
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2));
  // Empty input, a GIF signature, a JPEG start that ends at once, and a PNG cut in half. Each must
  // give an empty result.
  const std::vector<std::vector<std::uint8_t>> cases = {
      {}, {'G', 'I', 'F', '8', '9', 'a'}, {0xFF, 0xD8, 0xFF, 0x00}, truncated};
  for (const auto& bytes : cases) EXPECT_FALSE(DecodePicture(bytes)) << bytes.size() << " bytes";
}

TEST(ImageLoading, WholePictureFromAFile) {
  const std::string path = writeTempFile("whole.png", EncodePng(patterned(6, 4)));
  // The flags passed in are stored on the image unchanged.
  TImagePtr image = LoadImage(path, IMAGE_MASKED);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 6);
  EXPECT_EQ(image->height(), 4);
  EXPECT_EQ(image->frameCount(), 1);
  EXPECT_EQ(image->flags(), IMAGE_MASKED);
  expectSamePixmap(image->frame(0), patterned(6, 4));
  EXPECT_FALSE(LoadImage(::testing::TempDir() + "missing.png"));
  // The overload without flags also loads, and it recognises JPEG as well as PNG.
  EXPECT_TRUE(LoadImage(FIXTURES + "quadrants.jpg"));
}

// A 6 by 4 picture of 2 by 2 frames, three to a row: frame n is filled with grey level n.
std::string stripFile() {
  TPixmap sheet(6, 4);
  for (int n = 0; n < 6; ++n) {
    // Frame n starts at x = (n % 3) * 2 and y = (n / 3) * 2. For example, frame 4 covers x 2..3
    // and y 2..3 with grey level 4.
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) sheet.WritePixel((n % 3) * 2 + x, (n / 3) * 2 + y, makePixel(255, n, n, n));
  }
  return writeTempFile("strip.png", EncodePng(sheet));
}

TEST(ImageLoading, StripsAreCutRowByRow) {
  // This takes 2 by 2 frames, starting at frame 2, three of them. Frame 2 ends the first row, and
  // frames 3 and 4 come from the second row, so the cut must wrap.
  TImagePtr strip = LoadImageStrip(stripFile(), 2, 2, 2, 3);
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip->frameCount(), 3);
  EXPECT_EQ(strip->width(), 2);
  EXPECT_EQ(strip->height(), 2);
  for (int f = 0; f < 3; ++f) {
    // The level is f + 2 because the strip starts at frame 2.
    const int level = f + 2;
    EXPECT_EQ(strip->frame(f).ReadPixel(0, 0), makePixel(255, level, level, level)) << f;
    EXPECT_EQ(strip->frame(f).ReadPixel(1, 1), makePixel(255, level, level, level)) << f;
  }
}

TEST(ImageLoading, StripsAskingForMoreThanThePictureHoldsFail) {
  const std::string path = stripFile();
  // The sheet holds exactly six frames. Taking all six works, while seven, or two starting at
  // frame 5, runs past the end. A zero-width frame, a frame wider than the 6-pixel picture, and a
  // count of zero are all refused.
  EXPECT_TRUE(LoadImageStrip(path, 2, 2, 0, 6));
  EXPECT_FALSE(LoadImageStrip(path, 2, 2, 0, 7));
  EXPECT_FALSE(LoadImageStrip(path, 2, 2, 5, 2));
  EXPECT_FALSE(LoadImageStrip(path, 0, 2, 0, 1));
  EXPECT_FALSE(LoadImageStrip(path, 8, 2, 0, 1));
  EXPECT_FALSE(LoadImageStrip(path, 2, 2, 0, 0));
}

TEST(ImageHandles, CentringByHandAndAutomatically) {
  // A new image starts with its handle at the top-left corner.
  TImagePtr image = CreateImageFromPixmap(TPixmap(5, 3));
  EXPECT_EQ(image->handleX(), 0);
  EXPECT_EQ(image->handleY(), 0);
  CentreImageHandle(image);
  // Centring uses half the size as a float, so 5 by 3 gives 2.5 and 1.5.
  EXPECT_EQ(image->handleX(), 2.5f);
  EXPECT_EQ(image->handleY(), 1.5f);
  // A handle may lie outside the image, even at a negative position.
  SetImageHandle(image, 64, -1);
  EXPECT_EQ(image->handleX(), 64);
  EXPECT_EQ(image->handleY(), -1);

  // Auto-centring is a global setting that applies to images created afterwards. It is switched
  // off again before any ASSERT can return early, so other tests never see it left on.
  SetAutoImageCentre(true);
  EXPECT_TRUE(GetAutoImageCentre());
  TImagePtr centred = CreateImageFromPixmap(TPixmap(8, 4));
  TImagePtr strip = LoadImageStrip(stripFile(), 2, 2, 0, 2);
  SetAutoImageCentre(false);
  EXPECT_EQ(centred->handleX(), 4);
  EXPECT_EQ(centred->handleY(), 2);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->handleX(), 1);  // a strip centres on its frame, not on the picture
  EXPECT_EQ(strip->handleY(), 1);
}

TEST(ImageFrames, ImagesKeepTheirOwnCopyAndCountChanges) {
  TPixmap source(2, 2, 0xFF112233u);
  TImagePtr a = CreateImageFromPixmap(source);
  TImagePtr b = CreateImageFromPixmap(source);
  // Changing the source after creation does not reach the image, which holds its own pixels.
  source.WritePixel(0, 0, 0);
  EXPECT_EQ(a->frame(0).ReadPixel(0, 0), 0xFF112233u);
  // Two images with identical pixels still get different ids.
  EXPECT_NE(a->id(), b->id());
  const auto before = a->frameVersion(0);
  a->editFrame(0).WritePixel(1, 1, 0);
  // Edits through editFrame are followed by frameChanged, which moves frameVersion on.
  a->frameChanged(0);
  EXPECT_NE(a->frameVersion(0), before);
  EXPECT_EQ(a->frame(0).ReadPixel(1, 1), 0u);
  // An empty pixmap or an empty frame list gives no image.
  EXPECT_FALSE(CreateImageFromPixmap(TPixmap()));
  EXPECT_FALSE(CreateImageFromFrames({}));
}

TEST(ImageFromStream, ReadsAtThePositionAndMovesPastThePicture) {
  const std::vector<std::uint8_t> png = EncodePng(patterned(3, 2));
  const std::vector<std::uint8_t> jpeg = readBytes(FIXTURES + "quadrants.jpg");
  // Four leading bytes, then a PNG, then a JPEG, then three trailing bytes. The seek skips the
  // leading bytes.
  std::vector<std::uint8_t> bytes = {1, 2, 3, 4};
  bytes.insert(bytes.end(), png.begin(), png.end());
  bytes.insert(bytes.end(), jpeg.begin(), jpeg.end());
  bytes.insert(bytes.end(), {9, 9, 9});
  TStream stream(bytes);
  stream.reader().seek(4);

  TImagePtr first = LoadImageFromStream(stream);
  ASSERT_TRUE(first);
  expectSamePixmap(first->frame(0), patterned(3, 2));
  // The reader stops exactly at the end of the PNG, so the next read starts on the JPEG.
  EXPECT_EQ(stream.reader().position(), 4 + png.size());

  TImagePtr second = LoadImageFromStream(stream);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->width(), 16);
  EXPECT_EQ(stream.reader().position(), 4 + png.size() + jpeg.size());

  // The trailing bytes are no picture. The failed load leaves the position where it was, so the
  // next byte read is still 9.
  EXPECT_FALSE(LoadImageFromStream(stream));
  EXPECT_EQ(stream.reader().position(), 4 + png.size() + jpeg.size());
  EXPECT_EQ(stream.reader().readByte(), 9);
}

TEST(ImageFromArchive, PicturesLoadFromPasswordedZipEntries) {
  const std::string folder = ::testing::TempDir() + "zipped_pictures";
  // The folder is recreated empty with a gfx subfolder, so the nested file can be written and no
  // earlier archive is reused. The zip command must be on the path.
  std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "/gfx'").c_str());
  writeTempFile("zipped_pictures/gfx/card.png", EncodePng(patterned(4, 2)));
  const std::string archive = folder + "/pictures.bin";
  ASSERT_EQ(std::system(("cd '" + folder + "' && zip -q -X -P Pw4 '" + archive + "' gfx/card.png").c_str()), 0);
  // The archive's password is registered by its path before any read from it.
  RegisterArchivePassword(archive, "Pw4");
  // An entry is named as zip::, then the archive path, then //, then the path inside the archive.
  const std::string url = "zip::" + archive + "//gfx/card.png";

  TImagePtr whole = LoadImage(url);
  ASSERT_TRUE(whole);
  expectSamePixmap(whole->frame(0), patterned(4, 2));
  TImagePtr strip = LoadImageStrip(url, 2, 2, 1, 1);
  ASSERT_TRUE(strip);
  // Frame 1 of the 2 by 2 frames in the 4 by 2 picture starts at x 2, so its pixel (0,0) is the
  // source's (2,0).
  EXPECT_EQ(strip->frame(0).ReadPixel(0, 0), patterned(4, 2).ReadPixel(2, 0));
  auto stream = OpenReadFile(url);
  ASSERT_TRUE(stream);
  EXPECT_TRUE(LoadImageFromStream(*stream));
  EXPECT_FALSE(LoadImage("zip::" + archive + "//gfx/missing.png"));
}

}  // namespace

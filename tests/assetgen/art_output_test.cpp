// How the interface art is written: PNG bytes the game's decoder reads back as drawn, no pure
// black where a masked load would punch holes, the same bytes on every run, and every picture
// in the game folder or the splash archive where the game looks for it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "art_rendered_images.h"
#include "build_settings.h"
#include "platform/stream.h"
#include "tools/assetgen/art/interface_art_catalogue.h"

namespace {

using tBytes = std::vector<std::uint8_t>;

tBytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return tBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Straight colour of a premultiplied canvas pixel, as 0xAARRGGBB.
tPixel straight(std::uint32_t premultiplied) {
  const int a = int(premultiplied >> 24);
  if (a == 0) return 0;
  auto channel = [&](int shift) { return std::min(255, (int((premultiplied >> shift) & 255) * 255 + a / 2) / a); };
  return makePixel(a, channel(16), channel(8), channel(0));
}

// Rows of gradients, stripes and soft shapes, so that every row filter gets picked somewhere.
art::tCanvas busyFixture() {
  art::tCanvas canvas(48, 40);
  cairo_t* cr = canvas.cr();
  roundedRectPath(cr, 2, 2, 44, 20, 6);
  fillVerticalGradient(cr, 2, 22, palette::kAmber, palette::kNightDeep);
  for (int x = 0; x < 48; x += 5) {
    cairo_rectangle(cr, x, 24, 2, 14);
    setColour(cr, x % 2 ? palette::kSuitRed : palette::kPaper);
    cairo_fill(cr);
  }
  art::circle(cr, 30, 30, 9);
  setColour(cr, palette::kPoliceBlue, 0.45);
  cairo_fill(cr);
  return canvas;
}

TEST(ArtPng, TheGameDecodesWhatWasDrawn) {
  const art::tCanvas canvas = busyFixture();
  const std::optional<TPixmap> decoded = DecodePicture(art::encodePng(canvas, art::tBlackPixels::keep));
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->width(), 48);
  ASSERT_EQ(decoded->height(), 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 48; ++x) ASSERT_EQ(decoded->ReadPixel(x, y), straight(canvas.pixel(x, y))) << x << "," << y;
}

TEST(ArtPng, FaintDarkPixelsAreLiftedOffPureBlackOnlyWhenAsked) {
  art::tCanvas canvas(4, 1);
  cairo_rectangle(canvas.cr(), 0, 0, 1, 1);  // so faint that its colour rounds to black
  setColour(canvas.cr(), palette::kInk, 3 / 255.0);
  cairo_fill(canvas.cr());
  cairo_rectangle(canvas.cr(), 1, 0, 1, 1);  // truly black and opaque
  cairo_set_source_rgb(canvas.cr(), 0, 0, 0);
  cairo_fill(canvas.cr());

  const std::optional<TPixmap> lifted = DecodePicture(art::encodePng(canvas, art::tBlackPixels::lift));
  const std::optional<TPixmap> kept = DecodePicture(art::encodePng(canvas, art::tBlackPixels::keep));
  ASSERT_TRUE(lifted && kept);
  EXPECT_EQ(lifted->ReadPixel(0, 0), makePixel(3, 1, 1, 1));
  EXPECT_EQ(lifted->ReadPixel(1, 0), makePixel(255, 1, 1, 1));
  EXPECT_EQ(lifted->ReadPixel(2, 0), makePixel(0, 0, 0, 0)) << "clear pixels stay clear";
  EXPECT_EQ(kept->ReadPixel(0, 0), makePixel(3, 0, 0, 0));
  EXPECT_EQ(kept->ReadPixel(1, 0), makePixel(255, 0, 0, 0));
}

// Written once by this encoder and kept: the settings (filters, zlib level and strategy, one
// picture per file with no extra chunks) keep every generated picture's bytes from build to build.
TEST(ArtPng, TheBusyFixtureComesOutAsTheKeptBytes) {
  const tBytes kept = readFile(std::filesystem::path(QUARRENDEL_SOURCE_DIR) / "tests/assetgen/data/busy_fixture.png");
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(art::encodePng(busyFixture(), art::tBlackPixels::keep), kept);
  const std::optional<TPixmap> decoded = DecodePicture(kept);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->ReadPixel(30, 30), straight(busyFixture().pixel(30, 30)));
}

TEST(ArtPng, EveryPictureComesOutByteForByteTheSameOnASecondDrawing) {
  for (const art::tInterfaceImage& image : art::interfaceImages())
    EXPECT_EQ(art::encodePng(image.draw(), image.black), readFile(renderedArtFile(image.path))) << image.path;
}

// The build runs the generator into the game folder; when it has, the art is there.
TEST(ArtGameFolder, HoldsEveryPictureInItsPlace) {
  const std::filesystem::path gameDir = QUARRENDEL_GAME_DIR;
  if (!std::filesystem::exists(gameDir / "graphics/gui/gui_button.png")) GTEST_SKIP() << "game folder not generated";
  const std::string splashArchive = (gameDir / "data/splash.bin").string();
  RegisterArchivePassword(splashArchive, QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  for (const art::tInterfaceImage& image : art::interfaceImages()) {
    const tBytes expected = readFile(renderedArtFile(image.path));
    if (image.destination == art::tDestination::splashArchive) {
      const tStreamResult entry = ReadWholeStream("zip::" + splashArchive + "//" + image.path);
      ASSERT_TRUE(entry.ok()) << entry.error;
      EXPECT_EQ(entry.bytes, expected) << image.path;
    } else {
      EXPECT_EQ(readFile(gameDir / image.path), expected) << image.path;
    }
  }
}

}  // namespace

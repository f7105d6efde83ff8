// The newspaper screen's pictures as the game loads them: the page whose paper fills exactly
// the columns the screen keeps and stays light where the game prints its texts, the spinning
// copy centred at 1 / 1.25 of the page, and the desk shaped to be stretched over the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <unistd.h>
#include <vector>

#include "art_rendered_images.h"
#include "platform/image.h"
#include "test_support.h"
#include "tools/assetgen/newspaper/newspaper_art.h"

// In the namespace under test rather than a using-directive, which would reach the files
// batched after this one.
namespace newsart {
namespace {

// Drawn, encoded and loaded back through the game's own loader.
TPixmap loaded(const art::tInterfaceImage& image) {
  // The test runner starts many processes at once: one folder each.
  const tTempDir folder("newspaper_art_" + std::to_string(getpid()) + "_" +
                        std::to_string(std::hash<std::string>{}(image.path)));
  const std::filesystem::path file = folder.path() / "picture.png";
  const std::vector<std::uint8_t> png = art::encodePng(image.draw(), image.black);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  const std::optional<TPixmap> pixmap = LoadPixmap(file.string());
  EXPECT_TRUE(pixmap) << image.path;
  return pixmap.value_or(TPixmap());
}

const TPixmap& picture(const std::string& path) {
  static std::map<std::string, TPixmap> cache;
  if (!cache.count(path))
    for (const art::tInterfaceImage& image : newspaperImages())
      if (image.path == path) cache[path] = loaded(image);
  return cache[path];
}


// The luminance below which the darkest `share` of a box's pixels lie.
double darkPercentile(const TPixmap& p, const tBox& box, double share) {
  std::vector<double> values;
  for (int y = int(box.y); y < int(box.bottom()); ++y)
    for (int x = int(box.x); x < int(box.right()); ++x) values.push_back(luminance(p.ReadPixel(x, y)));
  std::sort(values.begin(), values.end());
  return values[std::size_t(double(values.size()) * share)];
}

struct tBounds {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
tBounds opaqueBounds(const TPixmap& p) {
  tBounds b;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (isOpaque(p.ReadPixel(x, y))) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x + 1);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y + 1);
      }
  return b;
}

TEST(NewspaperArt, ThePagesPaperFillsExactlyTheColumnsTheScreenKeeps) {
  const TPixmap& page = picture("graphics/newspaper/newspaper.png");
  ASSERT_EQ(page.width(), 512);
  ASSERT_EQ(page.height(), 512);
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      const int alpha = pixelAlpha(page.ReadPixel(x, y));
      if (x < 32 || x >= 480) {
        ASSERT_EQ(alpha, 0) << x << "," << y;
      } else {
        // Anything see-through here would show the cleared back buffer in the composed page.
        ASSERT_EQ(alpha, 255) << x << "," << y;
      }
    }
  }
}

TEST(NewspaperArt, ThePageStaysLightWhereTheGamePrintsItsTexts) {
  const TPixmap& page = picture("graphics/newspaper/newspaper.png");
  struct Area {
    const char* name;
    tBox box;
  };
  // Where the screen writes, from the page's centre (256, 256): the lead column and the two
  // reports, the crime box's text, its goal and suspects, and the line under the masthead.
  const Area areas[] = {
      {"left column", {46, 76, 130, 380}},
      {"crime box text", {200, 330, 260, 72}},
      {"goal and suspects", {200, 440, 266, 36}},
      // The box's rules keep a margin from the values' right end.
      {"right of the goal and suspects", {466, 438, 5, 44}},
      {"crime box heading", {400, 281, 66, 10}},
      {"masthead", {110, 0, 292, 50}},
      {"date line", {46, 56, 420, 10}},
  };
  for (const Area& a : areas) {
    SCOPED_TRACE(a.name);
    EXPECT_GT(darkPercentile(page, a.box, 0.02), 0.75) << "black ink at 0.65 must read here";
  }
  // The photograph prints darker than the paper around it.
  EXPECT_LT(darkPercentile(page, kPhoto, 0.5), 0.6);
}

// Between the heading band and the highest the crime text reaches (six lines centred on y 366
// start at 334), the box prints something rather than leaving an empty band over "Wanted:".
TEST(NewspaperArt, TheCrimeBoxHasNoEmptyBandOverItsText) {
  const TPixmap& page = picture("graphics/newspaper/newspaper.png");
  EXPECT_LT(darkPercentile(page, {204, 298, 258, 32}, 0.05), 0.5);
}

TEST(NewspaperArt, TheSpinningCopyIsThePageAtOneOverOnePointTwoFiveCentredInItsPicture) {
  const TPixmap& spin = picture("graphics/newspaper/spinpaper.png");
  ASSERT_EQ(spin.width(), kSpinWidth);
  ASSERT_EQ(spin.height(), kSpinHeight);
  const tBounds b = opaqueBounds(spin);
  EXPECT_NEAR(b.left, spin.width() - b.right, 1) << "centred across";
  EXPECT_NEAR(b.top, spin.height() - b.bottom, 1) << "centred down";
  // At 1.25 times its size it covers the paper of the landed page.
  EXPECT_NEAR((b.right - b.left) * 1.25, 448, 3);
  EXPECT_NEAR((b.bottom - b.top) * 1.25, 512, 3);
}

TEST(NewspaperArt, TheDeskIsAnOpaqueFourByThreePictureAtTheDisplaysSize) {
  const TPixmap& desk = picture("graphics/newspaper/background.png");
  EXPECT_EQ(desk.width(), 1024);
  EXPECT_EQ(desk.height(), 768);
  int seeThrough = 0;
  for (int y = 0; y < desk.height(); ++y)
    for (int x = 0; x < desk.width(); ++x) seeThrough += pixelAlpha(desk.ReadPixel(x, y)) != 255;
  EXPECT_EQ(seeThrough, 0);
}

TEST(NewspaperArt, EveryPictureIsTheSameOnEveryRun) {
  for (const art::tInterfaceImage& image : newspaperImages()) {
    SCOPED_TRACE(image.path);
    EXPECT_EQ(art::encodePng(image.draw(), image.black), art::encodePng(image.draw(), image.black));
  }
}

}  // namespace

}  // namespace newsart

// The intro's and outro's pictures as the game loads them: the panoramas cut into three opaque
// frames that join without a seam, a faded print against a coloured one of the same city, a sky
// the dark birds show against, a frame that is open in the middle, the television line and a
// noise tile that never covers the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <unistd.h>

#include "art_rendered_images.h"
#include "platform/image.h"
#include "test_support.h"
#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/sequences/sequence_art.h"

// In the namespace under test rather than a using-directive, which would reach the files
// batched after this one.
namespace seqart {
namespace {

// Each picture drawn once and written where the game would find it, then loaded by the game's
// own loader.
class SequenceArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new tTempDir("sequence_art_" + std::to_string(getpid()));
    for (const art::tInterfaceImage& image : sequenceImages())
      writeFileBytes(folder->path() / image.path, art::encodePng(image.draw(), image.black));
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  static std::string url(const std::string& path) { return (folder->path() / path).string(); }
  static TPixmap picture(const std::string& path) {
    std::optional<TPixmap> pixmap = LoadPixmap(url(path));
    EXPECT_TRUE(pixmap) << path;
    return pixmap ? *pixmap : TPixmap();
  }

  static tTempDir* folder;
};
tTempDir* SequenceArt::folder = nullptr;

int saturation(tPixel p) {
  return std::max({pixelRed(p), pixelGreen(p), pixelBlue(p)}) - std::min({pixelRed(p), pixelGreen(p), pixelBlue(p)});
}
int colourChannelGap(tPixel a, tPixel b) {
  return std::max({std::abs(pixelRed(a) - pixelRed(b)), std::abs(pixelGreen(a) - pixelGreen(b)),
                   std::abs(pixelBlue(a) - pixelBlue(b))});
}

const char* const kPanoramas[] = {"graphics/sequences/bigcity.png", "graphics/sequences/bigcitycolor.png"};

TEST_F(SequenceArt, ThePanoramasAreThreeOpaqueFramesThatJoinWithoutASeam) {
  for (const char* path : kPanoramas) {
    SCOPED_TRACE(path);
    const TImagePtr strip = LoadImageStrip(url(path), 512, 512, 0, 3);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->frameCount(), 3);
    const TPixmap whole = picture(path);
    ASSERT_EQ(whole.width(), 1536);
    ASSERT_EQ(whole.height(), 512);
    for (int y = 0; y < 512; y += 3)
      for (int x = 0; x < 1536; x += 3) ASSERT_EQ(pixelAlpha(whole.ReadPixel(x, y)), 255) << x << "," << y;
    // Across a frame edge the picture changes no more than it does between any neighbours.
    for (int edge : {512, 1024}) {
      double across = 0, beside = 0;
      for (int y = 0; y < 512; ++y) {
        across += colourChannelGap(whole.ReadPixel(edge - 1, y), whole.ReadPixel(edge, y));
        beside += colourChannelGap(whole.ReadPixel(edge - 2, y), whole.ReadPixel(edge - 1, y));
      }
      EXPECT_LT(across, beside * 1.5 + 512 * 2) << "edge " << edge;
    }
  }
}

TEST_F(SequenceArt, TheIntroShowsAFadedPrintAndTheOutroTheSameCityInColour) {
  const TPixmap faded = picture(kPanoramas[0]);
  const TPixmap colour = picture(kPanoramas[1]);
  double fadedSaturation = 0, colourSaturation = 0, lumaGap = 0;
  int samples = 0;
  for (int y = 0; y < 512; y += 4)
    for (int x = 0; x < 1536; x += 4, ++samples) {
      fadedSaturation += saturation(faded.ReadPixel(x, y));
      colourSaturation += saturation(colour.ReadPixel(x, y));
      lumaGap += std::abs(luminance(faded.ReadPixel(x, y)) - luminance(colour.ReadPixel(x, y)));
    }
  EXPECT_LT(fadedSaturation / samples, 12) << "a tinted grey";
  EXPECT_GT(colourSaturation / samples, 30) << "dusk colours";
  EXPECT_LT(lumaGap / samples, 0.12) << "the same city, light for light";
}

// Birds are drawn in the darkest night blue; they must show against the sky wherever they fly
// over it, and the lit city must be there to see in the part of the panorama the game shows.
TEST_F(SequenceArt, TheDarkBirdsShowAgainstTheSkyAndTheCityStandsWhereThePanShowsIt) {
  const double bird = luminance(makePixel(255, 0x0F, 0x1B, 0x2D));
  for (const char* path : kPanoramas) {
    SCOPED_TRACE(path);
    const TPixmap pano = picture(path);
    // The game shows x 512 to 1536; birds fly from 50 to 550 on the screen (43 to 470 here).
    // Above the rooftops only the towers' tops stand against the sky.
    int samples = 0, standOut = 0;
    for (int y = 43; y < 200; y += 8)
      for (int x = 512; x < 1536; x += 16, ++samples) standOut += luminance(pano.ReadPixel(x, y)) - bird > 0.2;
    EXPECT_GT(standOut, samples * 9 / 10);
    int lit = 0;
    for (int y = 150; y < 392; ++y)
      for (int x = 512; x < 1536; ++x) lit += luminance(pano.ReadPixel(x, y)) > 0.6;
    EXPECT_GT(lit, 1500) << "windows and the setting sun";
  }
}

TEST_F(SequenceArt, TheFrameIsOpenInTheMiddleAndSolidAtTheEdges) {
  const TPixmap frame = picture("graphics/sequences/overlay.png");
  ASSERT_EQ(frame.width(), kOverlayWidth);
  ASSERT_EQ(frame.height(), kOverlayHeight);
  // Where the text and the panorama's middle are, nothing covers them.
  for (int y = kOverlayInset + 40; y < kOverlayHeight - kOverlayInset - 40; y += 5)
    for (int x = kOverlayInset + 40; x < kOverlayWidth - kOverlayInset - 40; x += 5)
      ASSERT_EQ(pixelAlpha(frame.ReadPixel(x, y)), 0) << x << "," << y;
  for (int i = 0; i < 800; i += 7) {
    EXPECT_EQ(pixelAlpha(frame.ReadPixel(i, 3)), 255) << i;
    EXPECT_EQ(pixelAlpha(frame.ReadPixel(i, kOverlayHeight - 4)), 255) << i;
  }
  for (int i = 0; i < 600; i += 7) {
    EXPECT_EQ(pixelAlpha(frame.ReadPixel(3, i)), 255) << i;
    EXPECT_EQ(pixelAlpha(frame.ReadPixel(kOverlayWidth - 4, i)), 255) << i;
  }
  // The rounded corners of the opening are covered.
  EXPECT_EQ(pixelAlpha(frame.ReadPixel(kOverlayInset + 2, kOverlayInset + 2)), 255);
}

TEST_F(SequenceArt, TheTelevisionLineIsBrightDownItsMiddleAndFadesToBothSides) {
  const TPixmap line = picture("graphics/sequences/tvline.png");
  ASSERT_EQ(line.width(), kTvLineWidth);
  ASSERT_EQ(line.height(), kTvLineHeight);
  for (int y = 0; y < kTvLineHeight; ++y) {
    EXPECT_LT(pixelAlpha(line.ReadPixel(0, y)), 10);
    EXPECT_LT(pixelAlpha(line.ReadPixel(kTvLineWidth - 1, y)), 10);
    EXPECT_GT(pixelAlpha(line.ReadPixel(kTvLineWidth / 2, y)), 120);
    EXPECT_GT(luminance(line.ReadPixel(kTvLineWidth / 2, y)), 0.95);
  }
}

TEST_F(SequenceArt, TheNoiseTileSpecklesWithoutEverCoveringThePicture) {
  const TPixmap noise = picture("graphics/sequences/noise.png");
  ASSERT_EQ(noise.width(), kNoiseSize);
  ASSERT_EQ(noise.height(), kNoiseSize);
  std::map<int, int> greys;
  double alphaSum = 0;
  int maxAlpha = 0;
  for (int y = 0; y < kNoiseSize; ++y)
    for (int x = 0; x < kNoiseSize; ++x) {
      const tPixel p = noise.ReadPixel(x, y);
      maxAlpha = std::max(maxAlpha, int(pixelAlpha(p)));
      alphaSum += pixelAlpha(p);
      if (pixelAlpha(p) > 40) ++greys[pixelRed(p) / 32];
    }
  EXPECT_LT(maxAlpha, 128);
  EXPECT_GT(alphaSum / (kNoiseSize * kNoiseSize), 40);
  EXPECT_EQ(greys.size(), 8u) << "dark and light speckles alike";
  for (const auto& [band, count] : greys) EXPECT_GT(count, 500) << band;
}

}  // namespace

}  // namespace seqart

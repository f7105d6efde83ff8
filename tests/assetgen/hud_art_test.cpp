// The top bar's pictures as the game loads them: names, frame layout, where they are opaque,
// dark plates behind the bar's texts, a meter whose two frames line up, and insignia that
// tell the ranks apart; and how a catalogue picture is written out.
#include <gtest/gtest.h>

#include <cmath>

#include "art_rendered_images.h"
#include "platform/image.h"
#include "test_support.h"
#include "tools/assetgen/art/catalogue_output.h"
#include "tools/assetgen/hud/hud_art.h"

namespace {

const tArtStrip kHudStrips[] = {
    {"graphics/hud/tophud.png", 64, 64, 13},
    {"graphics/hud/insignia.png", 64, 64, 7},
    {"graphics/hud/rankometer.png", 128, 32, 2},
};

int differingPixels(const TPixmap& a, const TPixmap& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.ReadPixel(x, y) != b.ReadPixel(x, y);
  return count;
}

}  // namespace

TEST(HudArt, EachFileIsExactlyItsFramesInOneRow) {
  for (const tArtStrip& strip : kHudStrips) expectLoadsAsItsFrames(strip);
}

TEST(HudArt, TopBarIsSolidAcrossTheScreenWithDarkPlatesUnderItsTexts) {
  // The frames laid side by side as the game draws them are the picture itself.
  const TPixmap bar = loadRenderedPicture("graphics/hud/tophud.png");
  ASSERT_EQ(bar.width(), 832);
  for (int y = 0; y < art::kTopBarBodyHeight; ++y)
    for (int x = 0; x < bar.width(); ++x) ASSERT_TRUE(isOpaque(bar.ReadPixel(x, y))) << x << "," << y;
  EXPECT_EQ(pixelAlpha(bar.ReadPixel(400, 63)), 0) << "only a shadow below the bar";
  // Cream text at 0.4 scale needs a dark ground: the title around x 400 and the cash that
  // ends at x 704, each in the rows the text takes.
  struct {
    int left, right;
  } textAreas[] = {{300, 500}, {630, 704}};
  for (const auto& area : textAreas)
    for (int y = 14; y < 30; ++y)
      for (int x = area.left; x < area.right; ++x)
        ASSERT_LT(luminance(bar.ReadPixel(x, y)), 0.3) << x << "," << y;
  // The menu button (735, 18, its caps reaching about 730 and the screen's edge) sits on a plain
  // dark seat: nothing bright of the bar's own peeps out around or through it.
  for (int y = 13; y < art::kTopBarBodyHeight - 3; ++y)
    for (int x = 731; x < 800; ++x) ASSERT_LT(luminance(bar.ReadPixel(x, y)), 0.3) << x << "," << y;
}

TEST(HudArt, InsigniaAreBadgesAroundTheHandleAndEveryRankLooksDifferent) {
  const TImagePtr insignia = loadRenderedStrip("graphics/hud/insignia.png", 64, 64, 7);
  ASSERT_TRUE(insignia);
  const int c = int(art::kInsigniaCentre), reach = int(art::kInsigniaRadius) - 3;
  for (int rank = 0; rank < 7; ++rank) {
    SCOPED_TRACE(rank);
    const TPixmap& frame = insignia->frame(rank);
    // Opaque over the badge, out to the same distance on every side of the handle (30, 30).
    for (int y = c - reach; y <= c + reach; ++y)
      for (int x = c - reach; x <= c + reach; ++x) {
        if (std::hypot(x - c, y - c) > reach) continue;
        ASSERT_TRUE(isOpaque(frame.ReadPixel(x, y))) << x << "," << y;
      }
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {c, 0}, {0, c}})
      EXPECT_FALSE(isOpaque(frame.ReadPixel(x, y))) << x << "," << y;
    for (int other = 0; other < rank; ++other)
      EXPECT_GT(differingPixels(frame, insignia->frame(other)), 64 * 64 / 20) << "against rank " << other;
  }
}

TEST(HudArt, MeterFramesShareTheirShapeAndOnlyTheFilledOneIsBright) {
  const TImagePtr meter = loadRenderedStrip("graphics/hud/rankometer.png", 128, 32, 2);
  ASSERT_TRUE(meter);
  const TPixmap &empty = meter->frame(0), &filled = meter->frame(1);
  // Frame 1 is drawn cut from the left over frame 0: where they differ in shape, the cut
  // would show an edge that belongs to neither.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 128; ++x)
      ASSERT_EQ(pixelAlpha(empty.ReadPixel(x, y)), pixelAlpha(filled.ReadPixel(x, y))) << x << "," << y;
  double emptyLight = 0, filledLight = 0;
  int inside = 0;
  const int middle = (art::kMeterTroughTop + art::kMeterTroughBottom) / 2;
  for (int y = art::kMeterTroughTop + 3; y < art::kMeterTroughBottom - 3; ++y)
    for (int x = 12; x < 116; ++x) {
      ASSERT_TRUE(isOpaque(empty.ReadPixel(x, y)));
      emptyLight += luminance(empty.ReadPixel(x, y));
      filledLight += luminance(filled.ReadPixel(x, y));
      ++inside;
    }
  EXPECT_LT(emptyLight / inside, 0.25);
  EXPECT_GT(filledLight / inside, 0.55);
  for (int x = 4; x < 124; ++x) EXPECT_TRUE(isOpaque(empty.ReadPixel(x, middle))) << "the trough spans the bar, x " << x;
  EXPECT_EQ(pixelAlpha(empty.ReadPixel(64, 0)), 0);
}

TEST(HudArt, CataloguePicturesAreWrittenWhereTheGameLooksAndListed) {
  const tTempDir dir("hud_art_output");
  tGenContext ctx;
  ctx.gameDir = dir.path();
  for (const art::tInterfaceImage& image : art::hudImages()) art::writeCatalogueImage(ctx, image);
  const art::tInterfaceImage splash{"splash/tiny.png", art::tDestination::splashArchive, art::tBlackPixels::keep,
                                    [] { return art::tCanvas(4, 4); }};
  art::writeCatalogueImage(ctx, splash);

  const std::vector<std::string> listed = {"graphics/hud/tophud.png", "graphics/hud/insignia.png",
                                           "graphics/hud/rankometer.png", "zip:splash/tiny.png"};
  EXPECT_EQ(ctx.imagesWritten, listed);
  for (const tArtStrip& strip : kHudStrips) {
    const std::optional<TPixmap> written = LoadPixmap((dir.path() / strip.path).string());
    ASSERT_TRUE(written) << strip.path;
    EXPECT_EQ(written->width(), strip.frameWidth * strip.frames);
  }
  EXPECT_EQ(ctx.splashArchive.entries.count("splash/tiny.png"), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "splash/tiny.png")) << "splash pictures go into the archive only";
}

// Every picture the shell, menus and front end load: its name, frame layout, content, and the
// rules for masked pictures.
#include <gtest/gtest.h>

#include <set>

#include "art_rendered_images.h"
#include "tools/assetgen/art/interface_art_catalogue.h"

namespace {

// The names, frame sizes and counts the game's loaders ask for.
const tArtStrip kNamedStrips[] = {
    {"graphics/gui/mousepointer.png", 64, 64, 2},
    {"graphics/gui/tooltip.png", 8, 8, 9},
    {"graphics/loader.png", 64, 64, 10},
    {"splash/morvalune.png", 1024, 768, 1},
    {"splash/black.png", 1024, 768, 1},
    {"graphics/backgrounds/city.png", 128, 128, 8},
    {"graphics/backgrounds/clouds.png", 512, 512, 2},
    {"graphics/bird.png", 64, 64, 9},
    {"graphics/gui/gui_panel.png", 32, 32, 9},
    {"graphics/gui/gui_button.png", 32, 32, 3},
    {"graphics/gui/gui_checkbox.png", 32, 32, 2},
    {"graphics/gui/gui_textbox.png", 32, 32, 3},
    {"graphics/gui/gui_slider.png", 32, 32, 4},
    {"graphics/gui/gui_windowed.png", 64, 64, 5},
    {"graphics/gui/windialog.png", 64, 64, 3},
    {"graphics/gui/award.png", 64, 64, 21},
    {"graphics/gui/gui_infobox.png", 32, 32, 9},
    {"graphics/gui/gui_infobox_close.png", 32, 32, 2},
    {"graphics/icon.png", 64, 64, 1},
};

// Whole pictures whose size is ours to choose: each must fit where the game draws it.
struct tWholePicture {
  // Upper bounds in pixels on the rendered picture's width and height.
  const char* path;
  int maxWidth, maxHeight;
};
// Each limit comes from where the picture is drawn. For example, noicon centred on x 240 with
// width 120 spans x 180 to 300, which just reaches the text. The logo centred on y 100 with height
// 200 spans y 0 to 200, which just reaches the greeting.
const tWholePicture kWholePictures[] = {
    {"graphics/plane.png", 256, 128},        // crosses the sky at up to full scale
    {"graphics/overlay.png", 800, 600},      // stretched over the screen
    {"graphics/help/star.png", 60, 60},      // at twice its size it must stay left of the text at x 300
    {"graphics/help/noicon.png", 120, 120},  // centred on x 240, left of the text at x 300
    {"graphics/gui/logo.png", 800, 200},     // centred on y 100, above the greeting at y 200
    {"graphics/gui/ico_trash.png", 40, 40},  // beside a 32-high name button
};

// Every help event the screens fire; an id with a picture shows it instead of the no-icon one.
std::vector<int> firedHelpEvents() {
  // 5 + 22 + 4 + 9 ids from the ranges, plus the 3 single ids, make 43 events.
  std::vector<int> ids;
  for (int id = 1001; id <= 1005; ++id) ids.push_back(id);
  for (int id = 2001; id <= 2022; ++id) ids.push_back(id);
  for (int id = 3001; id <= 3004; ++id) ids.push_back(id);
  for (int id = 4001; id <= 4009; ++id) ids.push_back(id);
  ids.insert(ids.end(), {40041, 40046, 5001});
  return ids;
}

// Only the colour channels are checked; alpha is ignored.
bool isBlack(tPixel p) { return pixelRed(p) == 0 && pixelGreen(p) == 0 && pixelBlue(p) == 0; }

// Counts the pixels of the loader's fill colour: opaque, with red above 180, green above 100 and
// blue below 110. For example, (220, 150, 40) counts and (220, 150, 120) does not.
int amberPixelCount(const TPixmap& frame) {
  int count = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const tPixel p = frame.ReadPixel(x, y);
      // The bool adds 1 for each matching pixel.
      count += isOpaque(p) && pixelRed(p) > 180 && pixelGreen(p) > 100 && pixelBlue(p) < 110;
    }
  return count;
}

bool sameImagePixels(const TPixmap& a, const TPixmap& b) {
  // The size check comes first, so the pixel loop reads only coordinates that exist in both
  // frames.
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.ReadPixel(x, y) != b.ReadPixel(x, y)) return false;
  return true;
}

TEST(ArtImages, EveryNamedStripLoadsAsExactlyItsFramesInOneRow) {
  for (const tArtStrip& strip : kNamedStrips) expectLoadsAsItsFrames(strip);
}

TEST(ArtImages, PicturesOfChosenSizeFitWhereTheGameDrawsThem) {
  for (const tWholePicture& picture : kWholePictures) {
    SCOPED_TRACE(picture.path);
    const TPixmap pixmap = loadRenderedPicture(picture.path);
    EXPECT_GT(pixmap.width(), 0);
    EXPECT_LE(pixmap.width(), picture.maxWidth);
    EXPECT_LE(pixmap.height(), picture.maxHeight);
  }
}

TEST(ArtImages, EveryFrameShowsSomething) {
  for (const tArtStrip& strip : kNamedStrips) {
    const TImagePtr image = loadRenderedStrip(strip.path, strip.frameWidth, strip.frameHeight, strip.frames);
    ASSERT_NE(image, nullptr);
    for (int f = 0; f < image->frameCount(); ++f) {
      const TPixmap& frame = image->frame(f);
      // At least one pixel in 50 must be opaque. A 64 by 64 frame needs 4096 / 50 = 81 such
      // pixels, with integer division.
      EXPECT_GE(opaquePixelCount(frame), frame.width() * frame.height() / 50) << strip.path << " frame " << f;
    }
  }
}

TEST(ArtImages, AnimationAndIconFramesAreAllDifferent) {
  const struct {
    const char* path;
    int size, frames;
  } strips[] = {{"graphics/bird.png", 64, 9},
                {"graphics/gui/award.png", 64, 21},
                {"graphics/loader.png", 64, 10},
                {"graphics/gui/windialog.png", 64, 3},
                {"graphics/gui/mousepointer.png", 64, 2},
                {"graphics/gui/gui_checkbox.png", 32, 2},
                {"graphics/backgrounds/city.png", 128, 8}};
  for (const auto& strip : strips) {
    const TImagePtr image = loadRenderedStrip(strip.path, strip.size, strip.size, strip.frames);
    ASSERT_NE(image, nullptr);
    // Every pair of frames is compared once (a < b). The bird's 9 frames make 36 pairs.
    for (int a = 0; a < strip.frames; ++a)
      for (int b = a + 1; b < strip.frames; ++b)
        EXPECT_FALSE(sameImagePixels(image->frame(a), image->frame(b))) << strip.path << " frames " << a << " and " << b;
  }
}

TEST(ArtImages, LoaderFillsUpFrameByFrame) {
  const TImagePtr loader = loadRenderedStrip("graphics/loader.png", 64, 64, 10);
  ASSERT_NE(loader, nullptr);
  // Each frame must hold strictly more amber than the one before it, so no two frames in the bar
  // show the same fill.
  for (int f = 1; f < 10; ++f)
    EXPECT_GT(amberPixelCount(loader->frame(f)), amberPixelCount(loader->frame(f - 1))) << "frame " << f;
}

TEST(ArtImages, NoLoosePictureHoldsAVisiblePureBlackPixel) {
  for (const art::tInterfaceImage& image : art::interfaceImages()) {
    // Only pictures that go into the game folder are checked here.
    if (image.destination != art::tDestination::gameFolder) continue;
    const TPixmap pixmap = loadRenderedPicture(image.path);
    int blackPixels = 0;
    for (int y = 0; y < pixmap.height(); ++y)
      for (int x = 0; x < pixmap.width(); ++x) {
        const tPixel p = pixmap.ReadPixel(x, y);
        // A pure black pixel counts if it has any alpha above 0, however faint.
        blackPixels += pixelAlpha(p) > 0 && isBlack(p);
      }
    EXPECT_EQ(blackPixels, 0) << image.path;
  }
}

TEST(ArtImages, TheOverlayShadesTheEdgesAndLeavesTheMiddleClear) {
  const TPixmap overlay = loadRenderedPicture("graphics/overlay.png");
  ASSERT_FALSE(overlay.empty());
  const int w = overlay.width(), h = overlay.height();
  // The centre must be nearly transparent (alpha below 20) and each of the four corners mostly
  // opaque (alpha above 150).
  EXPECT_LT(pixelAlpha(overlay.ReadPixel(w / 2, h / 2)), 20);
  for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
    EXPECT_GT(pixelAlpha(overlay.ReadPixel(x, y)), 150) << x << "," << y;
}

TEST(ArtImages, SplashPicturesAreFullScreenAndOpaque) {
  const TPixmap black = loadRenderedPicture("splash/black.png");
  const TPixmap logo = loadRenderedPicture("splash/morvalune.png");
  ASSERT_FALSE(black.empty());
  ASSERT_FALSE(logo.empty());
  std::set<tPixel> logoColours;
  // The loops cover the full 1024 by 768 screen. The logo is sampled on an 8-pixel grid, which
  // gives 128 × 96 = 12288 samples; these must hold more than 50 distinct colours.
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) {
      ASSERT_EQ(black.ReadPixel(x, y), makePixel(255, 0, 0, 0)) << x << "," << y;
      ASSERT_EQ(pixelAlpha(logo.ReadPixel(x, y)), 255) << x << "," << y;
      if (x % 8 == 0 && y % 8 == 0) logoColours.insert(logo.ReadPixel(x, y));
    }
  EXPECT_GT(logoColours.size(), 50u) << "the logo card looks empty";
}

TEST(ArtImages, EveryFiredHelpEventHasAnIconBesideTheText) {
  for (int id : firedHelpEvents()) {
    const TPixmap icon = loadRenderedPicture("graphics/help/" + std::to_string(id) + ".png");
    EXPECT_GT(opaquePixelCount(icon), 0) << id;
    // This is the same 120-pixel limit as the no-icon picture, so an event's own icon also stays
    // left of the text.
    EXPECT_LE(icon.width(), 120) << id;
  }
}

}  // namespace

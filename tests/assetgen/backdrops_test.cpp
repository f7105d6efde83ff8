// The scene backdrops and the night sky: a view for every map node that suits its place, the
// size the game stretches, dark edges and a calm middle where the white cards lie, and JPEG
// files the game's own loader reads.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "build_settings.h"
#include "platform/image.h"
#include "test_support.h"
#include "tools/assetgen/backgrounds/backdrop_painter.h"
#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/core/jpeg_output.h"

namespace {

using backdrop::tSceneKind;

// If the locale file is missing from the source tree, the stream stays empty and an empty string
// comes back. The node checks in the test below then fail.
std::string mapLocationsSource() {
  std::ifstream file(std::string(QUARRENDEL_SOURCE_DIR) + "/tools/assetgen/locale/maplocations.txt");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Same weights as the art helpers: white is 1 and pure red is 0.3.
double pixelLuminance(tPixel p) { return (0.3 * pixelRed(p) + 0.59 * pixelGreen(p) + 0.11 * pixelBlue(p)) / 255.0; }

// Samples every second column and row, a quarter of the pixels. The middle rectangle 312..712 by
// 120..440 gives 200 x 160 = 32000 samples. The region must not be empty, since count is the
// divisor.
double sampledMeanLuminance(const TPixmap& picture, int x0, int y0, int x1, int y1) {
  double sum = 0;
  int count = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2, ++count) sum += pixelLuminance(picture.ReadPixel(x, y));
  return sum / count;
}

// The backdrop as the game loads it: JPEG through the platform's decoder.
TPixmap loadAsTheGameDoes(const tTempDir& dir, const tSurface& picture, const std::string& name) {
  // The picture goes through JPEG at quality 82 and back through LoadPixmap, so the brightness
  // checks see the compression the game will see. Calls within one test reuse the same file name
  // and overwrite it.
  const std::filesystem::path file = dir.path() / name;
  writeFileBytes(file, encodeJpeg(picture.get(), 82));
  std::optional<TPixmap> pixmap = LoadPixmap(file.string());
  EXPECT_TRUE(pixmap.has_value()) << name;
  return pixmap ? *pixmap : TPixmap();
}

// Nodes 1 to 117 must all be named, and together their names must reach all seven scene kinds.
TEST(Backdrops, EveryMapNodeHasAPlaceAndEachKindOfViewIsUsed) {
  const auto places = backdrop::readPlaceNames(mapLocationsSource());
  std::set<tSceneKind> kinds;
  for (int node = 1; node <= 117; ++node) {
    ASSERT_TRUE(places.count(node)) << node;
    kinds.insert(backdrop::kindForPlace(places.at(node)));
  }
  EXPECT_EQ(kinds.size(), 7u);
  // Both malformed sources must be refused with std::runtime_error, not read as partial maps.
  EXPECT_THROW(backdrop::readPlaceNames("12\n"), std::runtime_error);
  EXPECT_THROW(backdrop::readPlaceNames("Pier 9\n"), std::runtime_error);
}

TEST(Backdrops, PlacesGetTheViewTheirNameSuggests) {
  const struct {
    const char* place;
    tSceneKind kind;
  } cases[] = {
      {"Riverside Boathouse", tSceneKind::waterfront},
      {"Pier 12", tSceneKind::waterfront},
      {"Quarrendel Public Library", tSceneKind::room},
      {"Pavilion Ballroom", tSceneKind::room},
      {"Pier Arcade", tSceneKind::seaside},
      {"Tolley's Sawmill", tSceneKind::works},
      {"Eastbank Power Station", tSceneKind::works},
      {"Westbrook Station", tSceneKind::openGround},
      {"Alder Hill Golf Club", tSceneKind::park},
      {"Northgate Fire Station", tSceneKind::street},
      {"Kettle Lane Bakery", tSceneKind::street},
      {"THE FLYING CLUB", tSceneKind::openGround},
      // A word inside another word does not count: "Eastbank" holds no bank.
      {"Eastbank Viaduct", tSceneKind::openGround},
      {"Eastbank Allotments", tSceneKind::park},
      {"Scarisbrick Tea Rooms", tSceneKind::room},
      {"Ormerod's Scrapyard", tSceneKind::works},
  };
  // Each case pins the kind chosen from the name alone, including upper-case names and words that
  // only appear inside longer words.
  for (const auto& c : cases) EXPECT_EQ(backdrop::kindForPlace(c.place), c.kind) << c.place;
  using backdrop::tLandmark;
  EXPECT_EQ(backdrop::landmarkForPlace("Gull Point Lighthouse"), tLandmark::lighthouse);
  EXPECT_EQ(backdrop::landmarkForPlace("The Dry Dock"), tLandmark::crane);
  EXPECT_EQ(backdrop::landmarkForPlace("Westbrook Station"), tLandmark::trainShed);
  EXPECT_EQ(backdrop::landmarkForPlace("Greyhound Stadium"), tLandmark::grandstand);
  EXPECT_EQ(backdrop::landmarkForPlace("Airfield Control Tower"), tLandmark::hangar);
  // A place whose name asks for no particular landmark gets anyLandmark.
  EXPECT_EQ(backdrop::landmarkForPlace("Kettle Lane Bakery"), tLandmark::anyLandmark);
  EXPECT_EQ(backdrop::landmarkForPlace("Quarrendel Public Library"), tLandmark::shelves);
  EXPECT_EQ(backdrop::landmarkForPlace("Chapel of Rest"), tLandmark::hall);
  EXPECT_EQ(backdrop::landmarkForPlace("The Tollbridge Inn"), tLandmark::counter);
  EXPECT_EQ(backdrop::landmarkForPlace("Northgate Water Tower"), tLandmark::tower);
}

TEST(Backdrops, EachKindIsDarkAtTheEdgesAndCalmWhereTheCardsLie) {
  tTempDir dir("backdrops_kinds");
  const tSceneKind kinds[] = {tSceneKind::street, tSceneKind::room,    tSceneKind::waterfront, tSceneKind::works,
                              tSceneKind::park,   tSceneKind::seaside, tSceneKind::openGround};
  for (tSceneKind kind : kinds) {
    SCOPED_TRACE(int(kind));
    // Seed 7 is fixed, so the thresholds are checked against the same painting on every run.
    const TPixmap picture = loadAsTheGameDoes(dir, backdrop::paintBackdrop(kind, 7), "kind.jpg");
    ASSERT_EQ(picture.width(), backdrop::kBackdropWidth);
    ASSERT_EQ(picture.height(), backdrop::kBackdropHeight);
    // The grid is centred on (400, 216) of the 800 x 600 screen: (512, 276) of the picture.
    const double middle = sampledMeanLuminance(picture, 312, 120, 712, 440);
    // The four bands are the top and bottom 60 rows and the left and right 80 columns. Corners
    // fall in two bands and count twice.
    const double edges = (sampledMeanLuminance(picture, 0, 0, 1024, 60) + sampledMeanLuminance(picture, 0, 708, 1024, 768) +
                          sampledMeanLuminance(picture, 0, 0, 80, 768) + sampledMeanLuminance(picture, 944, 0, 1024, 768)) /
                         4;
    EXPECT_LT(edges, middle);
    // Edges must be darker than the middle and, in absolute terms, below 0.12.
    EXPECT_LT(edges, 0.12);
    // White card faces need a ground well below them; the view must still be seen.
    EXPECT_LT(middle, 0.35);
    EXPECT_GT(middle, 0.04);
  }
}

TEST(Backdrops, TheLandmarkAPlaceAsksForIsDrawn) {
  using backdrop::tLandmark;
  const struct {
    tSceneKind kind;
    std::size_t ownLandmarks;
  } kinds[] = {{tSceneKind::waterfront, 2}, {tSceneKind::openGround, 3}, {tSceneKind::room, 3}, {tSceneKind::works, 2}};
  const tLandmark landmarks[] = {tLandmark::lighthouse, tLandmark::crane,      tLandmark::hangar,
                                 tLandmark::trainShed,  tLandmark::grandstand, tLandmark::counter,
                                 tLandmark::shelves,    tLandmark::hall,       tLandmark::tower};
  for (const auto& k : kinds) {
    std::set<std::vector<std::uint8_t>> pictures;
    for (tLandmark landmark : landmarks)
      pictures.insert(encodeJpeg(backdrop::paintBackdrop(k.kind, 5, landmark).get(), 60));
    // Each kind draws one of its own landmarks; a landmark of another kind leaves the place's
    // own random choice, which is one of them (works draw their tower only when asked).
    EXPECT_EQ(pictures.size(), k.ownLandmarks) << int(k.kind);
  }
}

// Seeds 3 and 4 must give different bytes. A second painting with seed 3 must repeat the first
// byte for byte, so painting and encoding depend only on kind and seed.
TEST(Backdrops, NeighbouringPlacesOfOneKindLookDifferentAndTheSameSeedRepeats) {
  const tSurface a = backdrop::paintBackdrop(tSceneKind::street, 3);
  const tSurface b = backdrop::paintBackdrop(tSceneKind::street, 4);
  const tSurface again = backdrop::paintBackdrop(tSceneKind::street, 3);
  EXPECT_NE(encodeJpeg(a.get(), 82), encodeJpeg(b.get(), 82));
  EXPECT_EQ(encodeJpeg(a.get(), 82), encodeJpeg(again.get(), 82));
}

TEST(Backdrops, TheNightSkyIsDarkAboveForTheFireworks) {
  tTempDir dir("backdrops_sky");
  const TPixmap sky = loadAsTheGameDoes(dir, backdrop::paintNightSky(), "skyscape.jpg");
  ASSERT_EQ(sky.width(), 1024);
  ASSERT_EQ(sky.height(), 768);
  // The top 400 rows, where fireworks burst, must average below 0.15.
  EXPECT_LT(sampledMeanLuminance(sky, 0, 0, 1024, 400), 0.15);
  // No unpainted band: every row holds some colour above black.
  for (int y = 0; y < 768; y += 4) {
    double row = 0;
    for (int x = 0; x < 1024; x += 4) row += pixelLuminance(sky.ReadPixel(x, y));
    EXPECT_GT(row / 256, 0.03) << "row " << y;
  }
}

TEST(JpegOutput, DecodesBackToThePictureAndRefusesOtherBytes) {
  // Fills 64x32 with rgb(0.8, 0.2, 0.1). In 8-bit terms red is 204 and blue is 25.5, about 26. The
  // tolerance of 6 absorbs JPEG loss.
  tSurface picture = makeImageSurface(64, 32);
  cairo_t* cr = cairo_create(picture.get());
  cairo_set_source_rgb(cr, 0.8, 0.2, 0.1);
  cairo_paint(cr);
  cairo_destroy(cr);
  const std::vector<std::uint8_t> jpeg = encodeJpeg(picture.get(), 90);
  const tSurface back = decodeJpeg(jpeg);
  ASSERT_TRUE(back);
  EXPECT_EQ(cairo_image_surface_get_width(back.get()), 64);
  // Reads the first pixel as a 32-bit word in cairo's ARGB32 layout: red in bits 16 to 23, blue in
  // bits 0 to 7.
  const std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(back.get()));
  EXPECT_NEAR(int((pixel >> 16) & 0xFF), 204, 6);
  EXPECT_NEAR(int(pixel & 0xFF), 26, 6);
  // Empty input, a JPEG cut to 40 bytes, and PNG bytes must each yield an empty surface.
  EXPECT_FALSE(decodeJpeg({}));
  EXPECT_FALSE(decodeJpeg(std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 40)));
  EXPECT_FALSE(decodeJpeg(encodePng(picture.get())));
}

// The build runs the generator into the game folder; when it has, every backdrop is there.
TEST(Backdrops, TheGameFolderHoldsOneReadableBackdropPerNode) {
  const std::filesystem::path folder = std::filesystem::path(QUARRENDEL_GAME_DIR) / "graphics/backgrounds";
  // The test is skipped unless 1.jpg is present; otherwise every node's file and skyscape.jpg must
  // load through the game's loader.
  if (!std::filesystem::exists(folder / "1.jpg")) GTEST_SKIP() << "game folder not generated";
  for (int node = 1; node <= 117; ++node) {
    const std::optional<TPixmap> picture = LoadPixmap((folder / (std::to_string(node) + ".jpg")).string());
    ASSERT_TRUE(picture.has_value()) << node;
    EXPECT_EQ(picture->width(), 1024);
    EXPECT_EQ(picture->height(), 768);
  }
  EXPECT_TRUE(LoadPixmap((folder / "skyscape.jpg").string()).has_value());
}

}  // namespace

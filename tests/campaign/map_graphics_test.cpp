// Composing the map picture: about a third of the car-park spots get a parked car from the strip
// that fits their direction, placed by its top-left corner, and the picture is cut into 48 tiles
// row by row; and the whole composition from the generated game folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "campaign/map_graphics.h"
#include "platform/random.h"
#include "shell/game_paths.h"

namespace {

constexpr tPixel kMarker = makePixel(255, 1, 2, 3);

// Transparent frames with a corner marker and a centre block whose colour tells strip and frame.
tPixel bodyColour(int strip, int frame) { return makePixel(255, 40 + 100 * strip, 10 * frame, 77); }

TImagePtr carStrip(int strip) {
  std::vector<TPixmap> frames;
  for (int f = 0; f < tMapGraphics::PARKED_CAR_FRAMES; ++f) {
    TPixmap cell(64, 64, 0);
    cell.WritePixel(0, 0, kMarker);
    for (int y = 30; y < 34; ++y)
      for (int x = 30; x < 34; ++x) cell.WritePixel(x, y, bodyColour(strip, f));
    frames.push_back(cell);
  }
  return CreateImageFromFrames(std::move(frames), 0);
}

TEST(MapGraphics, ParkedCarsFillAboutAThirdOfTheSpotsFromTheRightStrip) {
  const TImagePtr strip1 = carStrip(1), strip2 = carStrip(2);
  int filled = 0, runs = 40;
  std::set<int> framesSeen;
  for (int seed = 1; seed <= runs; ++seed) {
    SeedRandom(std::uint32_t(seed));
    TPixmap picture(maptables::kMapWidth, maptables::kMapHeight);
    parkCars(picture, strip1, strip2);
    for (const auto& spot : maptables::kCarParkSpots) {
      const tPixel body = picture.ReadPixel(spot.x + 1, spot.y + 1);
      if (body == 0) continue;
      ++filled;
      EXPECT_EQ(picture.ReadPixel(spot.x - 32, spot.y - 32), kMarker) << spot.x << "," << spot.y;
      const int strip = spot.direction == 1 ? 2 : 1;
      bool known = false;
      for (int f = 0; f < tMapGraphics::PARKED_CAR_FRAMES; ++f)
        if (body == bodyColour(strip, f)) known = true, framesSeen.insert(f);
      EXPECT_TRUE(known) << "spot " << spot.x << "," << spot.y << " direction " << spot.direction;
    }
  }
  const double share = double(filled) / (runs * 27);
  EXPECT_GT(share, 0.25);
  EXPECT_LT(share, 0.42);
  EXPECT_EQ(framesSeen.size(), 10u);
}

TEST(MapGraphics, TilesAreCutRowByRow) {
  TPixmap picture(maptables::kMapWidth, maptables::kMapHeight);
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 8; ++column) {
      picture.WritePixel(column * 256, row * 256, makePixel(255, row, column, 9));
      picture.WritePixel(column * 256 + 255, row * 256 + 255, makePixel(255, row, column, 10));
    }
  const TImagePtr tiles = cutMapTiles(picture);
  ASSERT_EQ(tiles->frameCount(), 48);
  for (int i = 0; i < 48; ++i) {
    EXPECT_EQ(tiles->frame(i).ReadPixel(0, 0), makePixel(255, i / 8, i % 8, 9)) << i;
    EXPECT_EQ(tiles->frame(i).ReadPixel(255, 255), makePixel(255, i / 8, i % 8, 10)) << i;
  }
}

TEST(MapGraphics, ComposesFromTheGeneratedGameFolder) {
  dataPath = std::string(QUARRENDEL_GAME_DIR) + "/";
  SeedRandom(11);
  tMapGraphics graphics;
  dataPath.clear();
  ASSERT_TRUE(graphics.map);
  EXPECT_EQ(graphics.map->frameCount(), 48);
  EXPECT_EQ(graphics.map->width(), 256);
  for (int i = 0; i < maptables::kOverlayCount; ++i) EXPECT_TRUE(graphics.overlay[i]) << "overlay " << i + 1;
  ASSERT_TRUE(graphics.imgMapPin);
  EXPECT_EQ(graphics.imgMapPin->frameCount(), 4);
  EXPECT_EQ(graphics.imgMapPin->handleX(), 9);
  EXPECT_EQ(graphics.imgMapPin->handleY(), 50);
  ASSERT_TRUE(graphics.imgNodePointer);
  EXPECT_EQ(graphics.imgNodePointer->frameCount(), 4);
  EXPECT_EQ(graphics.imgNodePointer->handleX(), 0);
  // Headquarters stands on solid ground.
  const TPixmap& tile = graphics.map->frame(2 * 8 + 6);
  EXPECT_EQ(pixelAlpha(tile.ReadPixel(1630 - 6 * 256, 686 - 2 * 256)), 255);
}

TEST(MapGraphics, AMissingOrMisshapenMapPictureLeavesASeeThroughMap) {
  namespace fs = std::filesystem;
  const fs::path game = fs::path(QUARRENDEL_GAME_DIR) / "graphics/map";
  const fs::path folder = fs::path(QUARRENDEL_TEST_BINARY_DIR) / "map_graphics_without_map";
  for (bool misshapen : {false, true}) {
    SCOPED_TRACE(misshapen ? "misshapen" : "missing");
    fs::remove_all(folder);
    fs::create_directories(folder / "graphics/map");
    fs::copy(game, folder / "graphics/map", fs::copy_options::recursive);
    fs::remove(folder / "graphics/map/gamemap.png");
    // A picture of the wrong size: one of the small strips under the map's name.
    if (misshapen) fs::copy_file(game / "cars.png", folder / "graphics/map/gamemap.png");
    dataPath = folder.string() + "/";
    SeedRandom(4);
    tMapGraphics graphics;
    dataPath.clear();
    ASSERT_TRUE(graphics.map);
    ASSERT_EQ(graphics.map->frameCount(), 48);
    // Far from every car park and wall, nothing was drawn.
    EXPECT_EQ(graphics.map->frame(47).ReadPixel(128, 128), 0u);
  }
  fs::remove_all(folder);
}

}  // namespace

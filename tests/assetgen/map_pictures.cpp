// Drawing the map's pictures once for all map tests of this process.
#include "map_pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "tools/assetgen/map/map_art.h"

namespace {

// The cache is keyed by game path, and each canvas is held by pointer, so references handed out by
// mapCanvas stay valid while later pictures are added.
std::map<std::string, std::unique_ptr<art::tCanvas>>& drawn() {
  static std::map<std::string, std::unique_ptr<art::tCanvas>> pictures;
  return pictures;
}

// Removed at exit; made after the path it removes, so it goes first.
struct tRemovedAtExit {
  // Refers to the static path inside folder(), which outlives this object because statics are
  // destroyed in reverse order of construction.
  const std::filesystem::path& path;
  ~tRemovedAtExit() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::filesystem::path& folder() {
  static const std::filesystem::path path =
      std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / ("map_rendered_" + std::to_string(getpid()));
  static const tRemovedAtExit removal{path};
  return path;
}

}  // namespace

// A miss draws the picture once: the city map comes from drawCityMap, and any other path is
// matched against the sprite list, where the last entry with that path wins. An unknown path
// throws and caches nothing.
const art::tCanvas& mapCanvas(const std::string& relativePath) {
  auto& pictures = drawn();
  auto it = pictures.find(relativePath);
  if (it != pictures.end()) return *it->second;
  std::unique_ptr<art::tCanvas> canvas;
  if (relativePath == "graphics/map/gamemap.png") {
    canvas = std::make_unique<art::tCanvas>(mapart::drawCityMap());
  } else {
    for (const art::tInterfaceImage& image : mapart::mapSpriteImages())
      if (image.path == relativePath) canvas = std::make_unique<art::tCanvas>(image.draw());
  }
  if (!canvas) throw std::runtime_error("no map picture " + relativePath);
  return *pictures.emplace(relativePath, std::move(canvas)).first->second;
}

// The covers list holds the overlays first and then the walls. Overlay n is paired with corner n -
// 1, and wall n with wall corner n - 1.
mapart::tMapPictures generatedMapPictures() {
  mapart::tMapPictures pictures{&mapCanvas("graphics/map/gamemap.png"), {},
                                mapart::pinReach(mapCanvas("graphics/map/map_pin.png"))};
  for (int n = 1; n <= maptables::kOverlayCount; ++n)
    pictures.covers.push_back(
        {maptables::kOverlayCorners[n - 1], &mapCanvas("graphics/map/overlays/" + std::to_string(n) + ".png")});
  for (int n = 1; n <= maptables::kWallCount; ++n)
    pictures.covers.push_back(
        {maptables::kWallCorners[n - 1], &mapCanvas("graphics/map/overlays/wallover" + std::to_string(n) + ".png")});
  return pictures;
}

TImagePtr loadMapStrip(const std::string& relativePath, int frameWidth, int frameHeight, int frames) {
  const std::filesystem::path file = folder() / relativePath;
  // Each file is written once per process folder, so later loads of the same path reuse it
  // whatever frame size they ask for.
  if (!std::filesystem::exists(file)) {
    std::filesystem::create_directories(file.parent_path());
    const std::vector<std::uint8_t> png = art::encodePng(mapCanvas(relativePath));
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  }
  TImagePtr image = LoadImageStrip(file.string(), frameWidth, frameHeight, 0, frames);
  // This records a failure but still returns null, so callers assert before using the image.
  EXPECT_NE(image, nullptr) << relativePath;
  return image;
}

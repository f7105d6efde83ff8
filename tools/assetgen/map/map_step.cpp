// Registers the city map's pictures with the asset generator; the map is refused when a map
// spot of the game's table cannot be used on it.
#include <optional>
#include <stdexcept>

#include "tools/assetgen/art/png_encoder.h"
#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/core/parallel.h"
#include "tools/assetgen/map/map_art.h"
#include "tools/assetgen/map/map_checks.h"

namespace {

// Draws every map picture, builds the placement inputs from the finished canvases, checks that the
// spots fit, and only then encodes and writes. A placement fault therefore throws before any map
// file reaches disk.
void generateMapArt(tGenContext& ctx) {
  std::vector<art::tInterfaceImage> images = mapart::mapSpriteImages();
  images.push_back(art::gameFile("graphics/map/gamemap.png", mapart::drawCityMap, art::tBlackPixels::keep));
  // Optional because each canvas is built inside a worker. Every index is written by exactly one
  // task, so the slots need no locking.
  std::vector<std::optional<art::tCanvas>> canvases(images.size());
  std::vector<std::vector<std::uint8_t>> pngs(images.size());
  // The map is by far the largest: start it first so the small pictures fill the other threads.
  parallelFor(images.size(), ctx.threads, [&](std::size_t k) {
    // The city map is appended last, so k = 0 gives i = size - 1, and the first task handed out
    // draws the map.
    const std::size_t i = images.size() - 1 - k;
    canvases[i].emplace(images[i].draw());
  });
  // The checker's inputs: the map canvas, the pin's reach, and each overlay or wall canvas paired
  // with its table corners.
  mapart::tMapPictures pictures{nullptr, {}, {}};
  for (std::size_t i = 0; i < images.size(); ++i) {
    const std::string& path = images[i].path;
    // These pointers into canvases stay valid because the vector is never resized after the draw
    // pass.
    const art::tCanvas* canvas = &*canvases[i];
    if (path == "graphics/map/gamemap.png") pictures.map = canvas;
    if (path == "graphics/map/map_pin.png") pictures.pin = mapart::pinReach(*canvas);
    for (int n = 1; n <= maptables::kOverlayCount; ++n)
      if (path == "graphics/map/overlays/" + std::to_string(n) + ".png")
        pictures.covers.push_back({maptables::kOverlayCorners[n - 1], canvas});
    for (int n = 1; n <= maptables::kWallCount; ++n)
      if (path == "graphics/map/overlays/wallover" + std::to_string(n) + ".png")
        pictures.covers.push_back({maptables::kWallCorners[n - 1], canvas});
  }
  // Copies the fixed node table into a vector for the checker.
  const std::vector<maptables::tNodeRow> nodes(maptables::kMapNodes.begin(), maptables::kMapNodes.end());
  const std::vector<std::string> faults = mapart::findPlacementFaults(nodes, pictures);
  if (!faults.empty()) {
    std::string text = "the city map cannot hold its spots:";
    for (const std::string& fault : faults) text += "\n  " + fault;
    throw std::runtime_error(text);
  }
  // Encoding takes the same reversed order, so the map's large encode also starts first.
  parallelFor(images.size(), ctx.threads, [&](std::size_t k) {
    const std::size_t i = images.size() - 1 - k;
    pngs[i] = art::encodePng(*canvases[i], images[i].black);
  });
  // Writes run on one thread in catalogue order, which also fixes the order of imagesWritten.
  for (std::size_t i = 0; i < images.size(); ++i) {
    writeFileBytes(ctx.out(images[i].path), pngs[i]);
    ctx.imagesWritten.push_back(images[i].path);
  }
}

}  // namespace

ASSETGEN_STEP(mapArt, "map art", 700, generateMapArt);

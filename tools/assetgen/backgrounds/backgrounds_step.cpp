// Registers the scene backdrops (one per map node, "graphics/backgrounds/<node>.jpg") and the
// night sky of the fireworks with the asset generator.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/backgrounds/backdrop_painter.h"
#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/core/jpeg_output.h"
#include "tools/assetgen/core/parallel.h"

namespace {

constexpr int kMapNodes = 117;
constexpr int kJpegQuality = 82;

std::string readSource(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string backdropPath(int node) { return "graphics/backgrounds/" + std::to_string(node) + ".jpg"; }

void generateBackdrops(tGenContext& ctx) {
  const auto places = backdrop::readPlaceNames(readSource(ctx.sourceDir / "locale" / "maplocations.txt"));
  for (int node = 1; node <= kMapNodes; ++node)
    if (!places.count(node))
      throw std::runtime_error("maplocations.txt names no place for node " + std::to_string(node));
  // Each job writes only its own file; the names are listed afterwards, in order.
  parallelFor(kMapNodes, ctx.threads, [&](std::size_t i) {
    const int node = int(i) + 1;
    const std::string& place = places.at(node);
    const tSurface picture =
        backdrop::paintBackdrop(backdrop::kindForPlace(place), std::uint64_t(node), backdrop::landmarkForPlace(place));
    writeFileBytes(ctx.out(backdropPath(node)), encodeJpeg(picture.get(), kJpegQuality));
  });
  for (int node = 1; node <= kMapNodes; ++node) ctx.imagesWritten.push_back(backdropPath(node));
  saveJpeg(ctx, backdrop::paintNightSky().get(), "graphics/backgrounds/skyscape.jpg", kJpegQuality);
}

}  // namespace

ASSETGEN_STEP(backdrops, "backdrops", 670, generateBackdrops);

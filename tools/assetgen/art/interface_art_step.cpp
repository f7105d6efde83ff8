// Registers the interface art with the asset generator: draws every picture of the catalogue
// and writes it into the game folder or the splash archive.
#include <fstream>
#include <stdexcept>

#include "tools/assetgen/art/interface_art_catalogue.h"
#include "tools/assetgen/core/generator.h"

namespace {

void writeLooseFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void generateInterfaceArt(tGenContext& ctx) {
  for (const art::tInterfaceImage& image : art::interfaceImages()) {
    std::vector<std::uint8_t> png = art::encodePng(image.draw(), image.black);
    if (image.destination == art::tDestination::splashArchive) {
      ctx.splashArchive.add(image.path, std::move(png));
      ctx.imagesWritten.push_back("zip:" + image.path);
    } else {
      writeLooseFile(ctx.out(image.path), png);
      ctx.imagesWritten.push_back(image.path);
    }
  }
}

}  // namespace

ASSETGEN_STEP(interfaceArt, "interface art", 500, generateInterfaceArt);

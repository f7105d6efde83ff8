// Registers the interface art with the asset generator: draws every picture of the catalogue
// and writes it into the game folder or the splash archive.
#include "tools/assetgen/art/interface_art_catalogue.h"
#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/core/generator.h"

namespace {

void generateInterfaceArt(tGenContext& ctx) {
  for (const art::tInterfaceImage& image : art::interfaceImages()) {
    std::vector<std::uint8_t> png = art::encodePng(image.draw(), image.black);
    if (image.destination == art::tDestination::splashArchive) {
      ctx.splashArchive.add(image.path, std::move(png));
      ctx.imagesWritten.push_back("zip:" + image.path);
    } else {
      writeFileBytes(ctx.out(image.path), png);
      ctx.imagesWritten.push_back(image.path);
    }
  }
}

}  // namespace

ASSETGEN_STEP(interfaceArt, "interface art", 500, generateInterfaceArt);

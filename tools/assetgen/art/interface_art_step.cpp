// Registers the interface art with the asset generator: draws every picture of the catalogue
// and writes it into the game folder or the splash archive.
#include "tools/assetgen/art/catalogue_output.h"
#include "tools/assetgen/core/generator.h"

namespace {

void generateInterfaceArt(tGenContext& ctx) {
  for (const art::tInterfaceImage& image : art::interfaceImages()) art::writeCatalogueImage(ctx, image);
}

}  // namespace

ASSETGEN_STEP(interfaceArt, "interface art", 500, generateInterfaceArt);

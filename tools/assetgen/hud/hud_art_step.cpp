// Registers the top bar's pictures with the asset generator.
#include "tools/assetgen/art/catalogue_output.h"
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/hud/hud_art.h"

namespace {

void generateHudArt(tGenContext& ctx) {
  for (const art::tInterfaceImage& image : art::hudImages()) art::writeCatalogueImage(ctx, image);
}

}  // namespace

ASSETGEN_STEP(hudArt, "top bar art", 550, generateHudArt);

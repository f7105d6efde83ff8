// Registers the card level's HUD pictures with the asset generator.
#include "tools/assetgen/art/catalogue_output.h"
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/levelhud/level_hud_art.h"

namespace {

void generateLevelHudArt(tGenContext& ctx) {
  for (const art::tInterfaceImage& image : art::levelHudImages()) art::writeCatalogueImage(ctx, image);
}

}  // namespace

ASSETGEN_STEP(levelHudArt, "level HUD art", 650, generateLevelHudArt);

// Registers the map's bottom-bar pictures with the asset generator.
#include "tools/assetgen/art/catalogue_output.h"
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/maphud/map_hud_art.h"

namespace {

void generateMapHudArt(tGenContext& ctx) {
  for (const art::tInterfaceImage& image : art::mapHudImages()) art::writeCatalogueImage(ctx, image);
}

}  // namespace

ASSETGEN_STEP(mapHudArt, "map HUD art", 655, generateMapHudArt);

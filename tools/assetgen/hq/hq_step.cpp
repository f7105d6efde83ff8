// Registers the headquarters' and police computer's pictures and the office's effects library
// with the asset generator.
#include "tools/assetgen/art/catalogue_output.h"
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/hq/hq_art.h"
#include "tools/assetgen/hq/hq_effects.h"

namespace {

void generateHqArt(tGenContext& ctx) {
  // The office and the computer screen are large: drawn side by side.
  art::writeCatalogueImages(ctx, hqart::hqImages());
  fx::writeEffectsLibrary(ctx, hqart::hqEffects());
}

}  // namespace

ASSETGEN_STEP(hqArt, "headquarters art", 720, generateHqArt);

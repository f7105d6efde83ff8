// Registers the newspaper screen's pictures with the asset generator.
#include "tools/assetgen/art/catalogue_output.h"
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/newspaper/newspaper_art.h"

namespace {

void generateNewspaperArt(tGenContext& ctx) {
  art::writeCatalogueImages(ctx, newsart::newspaperImages());
}

}  // namespace

ASSETGEN_STEP(newspaperArt, "newspaper art", 735, generateNewspaperArt);

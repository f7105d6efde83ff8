// Registers the intro's and outro's pictures with the asset generator.
#include "tools/assetgen/art/catalogue_output.h"
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/sequences/sequence_art.h"

namespace {

void generateSequenceArt(tGenContext& ctx) {
  art::writeCatalogueImages(ctx, seqart::sequenceImages());
}

}  // namespace

ASSETGEN_STEP(sequenceArt, "intro and outro art", 730, generateSequenceArt);

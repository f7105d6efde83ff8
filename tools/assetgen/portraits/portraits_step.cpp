// Registers the two portrait sheets with the asset generator.
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/core/image_output.h"
#include "tools/assetgen/portraits/portrait_art.h"

namespace {

// Each sheet is drawn in full and its surface written to the given path, the women's sheet first.
void generatePortraits(tGenContext& ctx) {
  saveImage(ctx, portraits::drawPortraitSheet(portraits::tGender::woman).surface(), "graphics/characters/women.png");
  saveImage(ctx, portraits::drawPortraitSheet(portraits::tGender::man).surface(), "graphics/characters/men.png");
}

}  // namespace

// Registers generatePortraits as the step named "portraits".
ASSETGEN_STEP(portraits, "portraits", 700, generatePortraits);

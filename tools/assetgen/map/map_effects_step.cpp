// Registers the city map's effects library with the asset generator.
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/map/map_effects.h"

namespace {

void generateMapEffects(tGenContext& ctx) { fx::writeEffectsLibrary(ctx, mapart::mapEffects()); }

}  // namespace

ASSETGEN_STEP(mapEffects, "map effects", 710, generateMapEffects);

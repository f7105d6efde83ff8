// Registers the card level's effects libraries with the asset generator.
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/effects/game_effects.h"

namespace {

void generateEffects(tGenContext& ctx) {
  fx::writeEffectsLibrary(ctx, fx::solitaireEffects());
  fx::writeEffectsLibrary(ctx, fx::fireworkEffects());
  fx::writeEffectsLibrary(ctx, fx::evidenceEffects());
}

}  // namespace

ASSETGEN_STEP(effects, "effects", 660, generateEffects);

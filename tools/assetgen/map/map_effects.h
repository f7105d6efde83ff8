// The city map's effects library, fx/map.eff: the water moving beneath the see-through sea,
// smoke in three strengths for the chimneys, and the fountain on the square.
#pragma once

#include "tools/assetgen/effects/effects_library.h"

namespace mapart {

// Smoke and the fountain share the map's manager of 150 particles (up to eight chimneys and
// the fountain at once); the water runs alone in one of 40, so it keeps within the same share.
inline constexpr int kSmokeManagerParticles = 150;
inline constexpr int kEffectsAtOnce = 9;

fx::tEffectsLibrary mapEffects();

}  // namespace mapart

// The headquarters' effects library, fx/hq.eff: the steam curling up from the coffee cup.
#pragma once

#include "tools/assetgen/effects/effects_library.h"

namespace hqart {

// The office runs its effects in a manager of 50 particles on one layer.
inline constexpr int kOfficeManagerParticles = 50;

fx::tEffectsLibrary hqEffects();

}  // namespace hqart

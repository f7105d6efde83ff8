// The effects libraries of the card level: the level's own effects, the fireworks over the
// night sky and the glow of the level-end icon rows.
#pragma once

#include "tools/assetgen/effects/effects_library.h"

namespace fx {

tEffectsLibrary solitaireEffects();  // fx/solitaire.eff, run in a manager of 200 particles
tEffectsLibrary fireworkEffects();   // fx/firework.eff, 500 particles
tEffectsLibrary evidenceEffects();   // fx/evidence.eff, 25 particles per icon row

}  // namespace fx

// The effects of fx/hq.eff.
#include "tools/assetgen/hq/hq_effects.h"

#include "tools/assetgen/effects/particle_sprites.h"

namespace hqart {

fx::tEffectsLibrary hqEffects() {
  fx::tEffectsLibrary library{"fx/hq.eff", kOfficeManagerParticles, 1, {fx::puffSprite()}, {}};
  // Thin steam: small faint puffs rising slowly from the rim, widening and fading long before
  // they reach the shelves.
  library.effects.push_back({"cupsmoke", "puff.png",
                             {{.rate = 9, .life = 2.4f, .lifeSpread = 0.6f, .speed = 16, .speedSpread = 5,
                               .angle = -90, .spread = 14, .gravity = -2, .light = false, .size = {5, 12, 22},
                               .alpha = {0, 0.32f, 0.18f, 0}, .colour = {0xF4F1EA, 0xCFCBC4}}}});
  return library;
}

}  // namespace hqart

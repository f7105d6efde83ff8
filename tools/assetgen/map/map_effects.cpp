// The effects of fx/map.eff.
#include "tools/assetgen/map/map_effects.h"

#include "tools/assetgen/effects/particle_sprites.h"

namespace mapart {

namespace {

// A chimney's smoke: soft puffs rising and drifting with the wind off the sea, growing as they
// thin out.
fx::tEmitter smoke(float rate, float life, float grow, std::uint32_t from, std::uint32_t to, float alpha) {
  return {.rate = rate, .life = life, .lifeSpread = 0.5f, .speed = 14, .speedSpread = 6, .angle = -75,
          .spread = 24, .gravity = -3, .light = false, .size = {7, grow}, .alpha = {alpha, alpha * 0.6f, 0},
          .colour = {from, to}};
}

}  // namespace

fx::tEffectsLibrary mapEffects() {
  fx::tEffectsLibrary library{"fx/map.eff", kSmokeManagerParticles, kEffectsAtOnce,
                              {fx::puffSprite(), fx::glowSprite(), fx::sparkSprite()}, {}};
  auto& effects = library.effects;
  // Broad soft lights wandering out to sea under the water's tint.
  effects.push_back({"water", "glow.png",
                     {{.rate = 2, .life = 6, .lifeSpread = 1.5f, .speed = 45, .speedSpread = 20, .angle = 45,
                       .spread = 80, .size = {180, 360}, .alpha = {0, 0.4f, 0}, .colour = {0x4F9CC0, 0x9ED3E6}}}});
  effects.push_back({"chimneysmoke1", "puff.png", {smoke(5, 2.5f, 30, 0x8E8A84, 0xBDB9B2, 0.75f)}});
  effects.push_back({"chimneysmoke2", "puff.png", {smoke(4.5f, 2.6f, 36, 0x5F5B57, 0x8A8680, 0.8f)}});
  effects.push_back({"chimneysmoke3", "puff.png", {smoke(3.5f, 2.8f, 24, 0xE6E3DD, 0xF6F4F0, 0.7f)}});
  // Jets rising from the basin and falling back, with a little mist.
  effects.push_back({"fountain", "spark.png",
                     {{.rate = 5, .life = 1.0f, .lifeSpread = 0.2f, .speed = 42, .speedSpread = 8, .angle = -90,
                       .spread = 40, .gravity = 85, .size = {4, 6}, .alpha = {0.9f, 0.8f, 0},
                       .colour = {0xFFFFFF, 0xBFE4F5}},
                      {.rate = 3, .life = 1.4f, .lifeSpread = 0.2f, .speed = 10, .speedSpread = 6, .angle = -90,
                       .spread = 180, .size = {8, 16}, .alpha = {0.35f, 0}, .colour = {0xDDF1FA, 0xA9D6EA}}}});
  return library;
}

}  // namespace mapart

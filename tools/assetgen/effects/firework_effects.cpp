// Fireworks over the night sky: the rocket's trail, which burns until the game soft-kills it at
// the top of the climb, and five bursts of different colour and shape.
#include "tools/assetgen/effects/game_effects.h"
#include "tools/assetgen/effects/particle_sprites.h"

namespace fx {

namespace {

// One burst: about `count` particles thrown out in the first two updates.
tEmitter burst(int count, float speed, float speedSpread, float life, float gravity, std::vector<float> size,
               std::vector<std::uint32_t> colour) {
  return {.rate = count / 0.03f, .duration = 0.03f, .life = life, .lifeSpread = life * 0.3f, .speed = speed,
          .speedSpread = speedSpread, .spread = 360, .gravity = gravity, .size = std::move(size),
          .alpha = {1, 1, 0.8f, 0}, .colour = std::move(colour)};
}

}  // namespace

tEffectsLibrary fireworkEffects() {
  // Rockets go up one to four seconds apart and a burst lasts under two: three effects at once.
  tEffectsLibrary library{"fx/firework.eff", 500, 3, {sparkSprite(), starSprite()}, {}};
  auto& effects = library.effects;
  effects.push_back({"firework", "spark.png",
                     {{.rate = 70, .life = 0.6f, .lifeSpread = 0.3f, .speed = 20, .speedSpread = 15, .angle = 90,
                       .spread = 50, .gravity = 40, .size = {9, 3}, .alpha = {1, 0},
                       .colour = {0xFFF3C0, 0xD9902B}}}});
  // Gold chrysanthemum.
  effects.push_back({"explode1", "spark.png", {burst(90, 170, 50, 1.3f, 70, {11, 4}, {0xFFFFFF, 0xF2B33D, 0xB8732A})}});
  // Red and white peony with a white flash.
  effects.push_back({"explode2", "spark.png",
                     {burst(80, 150, 70, 1.2f, 80, {12, 4}, {0xFFFFFF, 0xE0484F, 0xC0262D}),
                      {.rate = 60, .duration = 0.01f, .life = 0.3f, .size = {40, 160}, .alpha = {0.9f, 0},
                       .colour = {0xFFFFFF, 0xE0484F}}}});
  // A blue ring of twinkles, all at nearly one speed.
  effects.push_back({"explode3", "star.png", {burst(80, 130, 12, 1.4f, 40, {14, 5}, {0xFFFFFF, 0x8FC1F0, 0x3C6E9F})}});
  // Green with a slower crackling core.
  effects.push_back({"explode4", "spark.png",
                     {burst(60, 190, 40, 1.1f, 90, {10, 3}, {0xE8FFE8, 0x6FBF7F, 0x4F7F5A}),
                      burst(30, 60, 40, 1.5f, 30, {10, 4, 10, 0}, {0xFFFFFF, 0xF2B33D})}});
  // A silver willow that droops into amber.
  effects.push_back({"explode5", "spark.png",
                     {burst(90, 120, 70, 1.8f, 150, {10, 6, 3}, {0xFFFFFF, 0xD8D8E8, 0xD9902B})}});
  return library;
}

tEffectsLibrary evidenceEffects() {
  // A row reveals an icon every 0.3 s and a glow lasts about half a second: two at once.
  tEffectsLibrary library{"fx/evidence.eff", 25, 2, {starSprite()}, {}};
  library.effects.push_back({"glow", "star.png",
                             {{.rate = 360, .duration = 0.012f, .life = 0.45f, .lifeSpread = 0.1f, .speed = 60,
                               .speedSpread = 30, .spread = 360, .size = {12, 4}, .alpha = {1, 0},
                               .colour = {0xFFFFFF, 0xF2B33D}},
                              {.rate = 60, .duration = 0.01f, .life = 0.4f, .size = {20, 70}, .alpha = {0.9f, 0},
                               .colour = {0xFFF3C0, 0xF2B33D}}}});
  return library;
}

}  // namespace fx

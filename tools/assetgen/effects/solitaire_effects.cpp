// The card level's effects: short bursts at a card, a slot or a pop-up. Several run at once
// (a chain of removals, a row of locks opening), so each stays small.
#include "tools/assetgen/effects/game_effects.h"
#include "tools/assetgen/effects/particle_sprites.h"

namespace fx {

namespace {

constexpr std::uint32_t kGold = 0xF2B33D, kBrass = 0xD9902B, kCream = 0xFFF3C0, kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlue = 0x8FC1F0, kPolice = 0x3C6E9F, kRed = 0xD23A2E;

// A single wide flash under a burst.
tEmitter flash(float from, float to, float life, std::uint32_t colour) {
  return {.rate = 60, .duration = 0.01f, .life = life, .size = {from, to}, .alpha = {0.8f, 0},
          .colour = {kWhite, colour}};
}

}  // namespace

tEffectsLibrary solitaireEffects() {
  tEffectsLibrary library{"fx/solitaire.eff", 200, 3, {sparkSprite(), starSprite(), ringSprite(), puffSprite()}, {}};
  auto& effects = library.effects;
  // A card of the lowest layer is removed: gold sparks thrown up over the card.
  effects.push_back({"colclear", "spark.png",
                     {{.rate = 400, .duration = 0.05f, .life = 0.7f, .lifeSpread = 0.2f, .speed = 150,
                       .speedSpread = 80, .angle = -90, .spread = 140, .gravity = 260, .size = {7, 3},
                       .alpha = {1, 1, 0}, .colour = {kCream, kGold}},
                      flash(30, 90, 0.3f, kGold)}});
  // A lock opens: a blue ring spreads from the card with a few sparks.
  effects.push_back({"unlock", "ring.png",
                     {{.rate = 60, .duration = 0.01f, .life = 0.5f, .size = {20, 130}, .alpha = {0.9f, 0},
                       .colour = {kBlue, kPolice}},
                      {.rate = 60, .duration = 0.01f, .life = 0.7f, .size = {10, 150}, .alpha = {0.5f, 0},
                       .colour = {kWhite, kBlue}}}});
  // The key card: a shower of gold stars.
  effects.push_back({"keyfound", "star.png",
                     {{.rate = 300, .duration = 0.1f, .life = 0.9f, .lifeSpread = 0.3f, .speed = 130,
                       .speedSpread = 70, .angle = -90, .spread = 360, .gravity = 60, .size = {16, 6},
                       .alpha = {1, 0.8f, 0}, .colour = {kWhite, kGold, kBrass}}}});
  // A bullet strikes the base card: grey smoke with a few hot sparks.
  effects.push_back({"bullethit", "puff.png",
                     {{.rate = 150, .duration = 0.08f, .life = 0.8f, .lifeSpread = 0.2f, .speed = 25,
                       .speedSpread = 15, .angle = -90, .spread = 180, .light = false, .size = {14, 46},
                       .alpha = {0.6f, 0}, .colour = {0xA8A8A8, 0x5A5A5A}},
                      {.rate = 300, .duration = 0.05f, .life = 0.3f, .speed = 170, .speedSpread = 90,
                       .spread = 360, .size = {6, 2}, .colour = {0xFFE9A0, kRed}}}});
  // The case's cash goal is reached: gold twinkles rain from the top bar's cash.
  effects.push_back({"gotmoney", "star.png",
                     {{.rate = 160, .duration = 0.25f, .life = 1.0f, .lifeSpread = 0.3f, .speed = 50,
                       .speedSpread = 40, .angle = 90, .spread = 160, .gravity = 110, .size = {14, 5},
                       .alpha = {1, 1, 0}, .colour = {kCream, kGold}}}});
  // An award pop-up bursts open.
  effects.push_back({"award", "spark.png",
                     {{.rate = 600, .duration = 0.06f, .life = 0.9f, .lifeSpread = 0.3f, .speed = 210,
                       .speedSpread = 110, .spread = 360, .gravity = 90, .size = {9, 3}, .alpha = {1, 1, 0},
                       .colour = {kWhite, kGold, kBrass}},
                      flash(60, 200, 0.4f, kGold)}});
  // A power-up charge or the wheel token: sparkles rise around the slot.
  effects.push_back({"powerup", "star.png",
                     {{.rate = 120, .duration = 0.3f, .life = 0.7f, .lifeSpread = 0.2f, .speed = 55,
                       .speedSpread = 35, .angle = -90, .spread = 100, .size = {12, 4}, .alpha = {1, 0},
                       .colour = {kWhite, kBlue}},
                      {.rate = 60, .duration = 0.01f, .life = 0.45f, .size = {30, 100}, .alpha = {0.8f, 0},
                       .colour = {kWhite, kBlue}}}});
  // A bullet is fired from the clip: a short muzzle flash upwards.
  effects.push_back({"bulletfire", "spark.png",
                     {{.rate = 400, .duration = 0.05f, .life = 0.3f, .lifeSpread = 0.1f, .speed = 230,
                       .speedSpread = 100, .angle = -90, .spread = 40, .size = {8, 2},
                       .colour = {kWhite, kGold, kRed}},
                      flash(24, 60, 0.2f, kGold)}});
  return library;
}

}  // namespace fx

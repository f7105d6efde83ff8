// Particle-effects libraries as the game's particle kit reads them: a ZIP archive without
// password holding "effects.xml" (one <effect> per name, its image and emitters) and the
// particle images. Any step describes its library as data and writes it with
// writeEffectsLibrary, which also checks it fits the particle manager that will run it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/core/generator.h"

namespace fx {

// One emitter, in the units the kit reads: particles per second, seconds, pixels per second,
// degrees (0 right, 90 down), pixels per second squared; each spread is the width of the
// random range around its value. Keys spread evenly over a particle's life.
struct tEmitter {
  float rate = 10;
  float duration = 0;  // seconds of emission; 0: until the game soft-kills the effect
  float life = 1;
  float lifeSpread = 0;
  float speed = 0;
  float speedSpread = 0;
  float angle = 0;
  float spread = 0;
  float gravity = 0;
  bool light = true;  // additive blending; false: alpha blending
  std::vector<float> size{16};
  std::vector<float> alpha{1};
  std::vector<std::uint32_t> colour{0xFFFFFF};
};

struct tEffect {
  std::string name;
  std::string image;  // entry name of one of the library's images
  std::vector<tEmitter> emitters;
};

struct tParticleImage {
  std::string name;  // entry name, e.g. "spark.png"
  std::function<art::tCanvas()> draw;
};

struct tEffectsLibrary {
  std::string path;       // relative to the game folder, e.g. "fx/solitaire.eff"
  int particleLimit = 0;  // the particle manager the game runs this library's effects in
  // How many of one effect the game may run at the same time in that manager; each effect must
  // fit the limit divided by this many.
  int concurrentEffects = 1;
  std::vector<tParticleImage> images;
  std::vector<tEffect> effects;
};

// The most particles one copy of the effect can have alive at once (emission counted as the
// kit counts it: at least one particle on the first update, then rate x time).
int peakParticles(const tEffect& effect, float updatesPerSecond = 60);

// The description the kit reads; throws std::runtime_error on a library that is not sound
// (repeated names, unknown images, empty keys, an effect that does not fit its share).
std::string effectsXml(const tEffectsLibrary& library);
// The archive's bytes: effects.xml and every image as PNG.
std::vector<std::uint8_t> buildEffectsLibrary(const tEffectsLibrary& library);
// Writes the archive into the game folder, records its effect names in the context and lists
// its particle images for the contact sheet.
void writeEffectsLibrary(tGenContext& ctx, const tEffectsLibrary& library);

}  // namespace fx

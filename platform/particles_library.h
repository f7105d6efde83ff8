// What an effects library holds: each named effect's image and emitters, as read from its
// description. The particle managers run copies of these.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/particles.h"

struct tParticleColour {
  int red = 255, green = 255, blue = 255;
};

struct tEmitterDef {
  float rate = 10;      // particles per second
  float duration = 0;   // seconds of emission; 0 until soft-killed
  float life = 1;       // seconds
  float lifeSpread = 0;
  float speed = 0;      // pixels per second
  float speedSpread = 0;
  float angle = 0;      // degrees, 0 right, 90 down
  float spread = 0;
  float gravity = 0;    // pixels per second squared, downwards
  bool additive = false;
  // Keys spread evenly over a particle's life.
  std::vector<float> size{16};
  std::vector<float> alpha{1};
  std::vector<tParticleColour> colour{tParticleColour{}};
};

struct tEffectDef {
  std::string name;
  TImagePtr image;
  std::vector<tEmitterDef> emitters;
};

class TEffectsLibrary {
 public:
  explicit TEffectsLibrary(std::vector<tEffectDef> effects);
  // Null when there is no effect of that name.
  std::shared_ptr<const tEffectDef> find(const std::string& name) const;

 private:
  std::map<std::string, std::shared_ptr<const tEffectDef>> effects_;
};

// Value of evenly spread keys at t (0 to 1 over a life).
float SampleKeys(const std::vector<float>& keys, float t);
tParticleColour SampleKeys(const std::vector<tParticleColour>& keys, float t);

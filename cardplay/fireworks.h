// The night sky that a completed level fades in, and the rockets that a perfect level sends
// up to burst. Its own effects library and particle manager, apart from the level's.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "platform/image.h"
#include "platform/particles.h"

struct tCardTable;

class tFireworkTrail {
 public:
  float x = 0, y = 0;
  float xSpeed = 0, ySpeed = 0;
  TEffectPtr effect;  // null when the library lacks the trail effect
};

class tFireworks {
 public:
  // Loads the sky and the effects library. The table gives the level's status and perfect
  // flag, its clock and its sounds (not owned).
  explicit tFireworks(const tCardTable* table);

  void addFireworkTrail();
  void addFireworkExplosion(float x, float y);
  void Draw() const;
  void Update();

  TImagePtr imgBkg;
  float Alpha = 0;
  TEffectsLibraryPtr fxLib;
  TParticleManagerPtr ParticleManager;
  std::list<std::shared_ptr<tFireworkTrail>> trails;
  std::uint8_t canEmit = 0;
  int nextAt = 0;
  const tCardTable* table = nullptr;
};

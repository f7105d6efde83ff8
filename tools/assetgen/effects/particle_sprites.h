// The particle images every effects library can hold: white or grey shapes that the emitters'
// colour keys tint. Each is small, so a full manager draws quickly.
#pragma once

#include "tools/assetgen/effects/effects_library.h"

namespace fx {

tParticleImage sparkSprite();  // "spark.png": a small soft dot
tParticleImage glowSprite();   // "glow.png": a wide soft light
tParticleImage starSprite();   // "star.png": a four-pointed twinkle
tParticleImage ringSprite();   // "ring.png": a thin bright ring, for shock waves
tParticleImage puffSprite();   // "puff.png": a soft grey cloud, for smoke

}  // namespace fx

// Particle effects: libraries of named effects read from "fx/*.eff" files, and particle managers
// that run copies of those effects at fixed-rate updates and draw them with the drawing layer.
//
// An effects library is a ZIP archive without password holding "effects.xml" and the particle
// images it names, for example:
//   <effects>
//     <effect name="glow" image="glow.png">
//       <emitter rate="60" duration="0.4" life="0.6" lifeSpread="0.2" speed="40" speedSpread="20"
//                angle="-90" spread="360" gravity="0" blend="light"
//                size="8 24" alpha="0 1 0" colour="#FFFFFF #F2B33D"/>
//     </effect>
//   </effects>
// rate: particles per second; duration: seconds of emission (0 = until soft-killed); life:
// seconds; speed: pixels per second; angle: degrees of the direction of travel (0 right, 90
// down); each spread is the width of the random range centred on its value; gravity: pixels per
// second squared, downwards; blend: "light" (additive) or "alpha"; size (pixels across the
// image's width), alpha (0 to 1) and colour ("#RRGGBB"): values spread evenly over a particle's
// life and blended between. Effects start at the first update after they are added.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/image.h"

class TEffect;
class TEffectsLibrary;
class TParticleManager;
using TEffectPtr = std::shared_ptr<TEffect>;
using TEffectsLibraryPtr = std::shared_ptr<TEffectsLibrary>;
using TParticleManagerPtr = std::shared_ptr<TParticleManager>;

// Updates per second that every effect's timing assumes (60 unless set).
void SetParticleUpdateFrequency(float updatesPerSecond);

// Null, with the reason on standard error, when the archive or its description cannot be read.
TEffectsLibraryPtr LoadEffectsLibrary(const std::string& url);
// A fresh copy of the named effect, ready to be placed and added to a manager. Null when the
// library is null or has no effect of that name.
TEffectPtr CopyEffect(const TEffectsLibraryPtr& library, const std::string& name);
TParticleManagerPtr CreateParticleManager(int maxParticles, int layers);

// One running copy of an effect. Its particles live in world coordinates: moving the effect
// moves where new particles start, not the ones already flying.
class TEffect {
 public:
  virtual ~TEffect() = default;
  virtual const std::string& name() const = 0;
  virtual void setPosition(float x, float y) = 0;
  virtual float x() const = 0;
  virtual float y() const = 0;
  // Stretches every particle's drawn size (2, 1 draws them twice as wide).
  virtual void setSizeFactor(float x, float y) = 0;
  // Stops emitting; the effect leaves its manager once its last particle has died.
  virtual void softKill() = 0;
  virtual bool isSoftKilled() const = 0;
  // Emission over (soft-killed or its duration spent) and no particle left.
  virtual bool isFinished() const = 0;
  virtual int particleCount() const = 0;
};

// One particle as it is drawn: centred at (x, y) in screen units, scaled from its image.
struct tParticleSprite {
  TImagePtr image;  // null when the effect has no image
  float x, y;
  float scaleX, scaleY;
  int red, green, blue;
  float alpha;
  bool additive;
};

// A pool of particles on numbered layers, shown on a screen of a given size. Starts with an
// 800 by 600 screen whose origin is its centre, (400, 300), at zoom 1.
class TParticleManager {
 public:
  virtual ~TParticleManager() = default;
  // The drawn area in screen units; particles wholly outside it are not drawn.
  virtual void setScreenSize(int width, int height) = 0;
  // The world point shown at the centre of the screen, and the zoom about it (1 = none).
  virtual void setOrigin(float x, float y, float zoom = 1) = 0;
  // Adds the effect on a layer (0 to layers - 1; others are ignored), first running it for
  // preRunUpdates updates so that it appears already under way.
  virtual void addEffect(const TEffectPtr& effect, int layer = 0, int preRunUpdates = 0) = 0;
  // Advances every effect and particle by one update (1 / update frequency seconds).
  virtual void Update() = 0;
  // Removes every effect and particle.
  virtual void clearAll() = 0;
  virtual int particleCount() const = 0;  // live particles on all layers
  virtual int effectCount() const = 0;
  virtual int maxParticles() const = 0;
  // Every particle as it would be drawn, layer by layer in the order they were made; layer -1
  // visits all layers. See DrawParticles for tween.
  virtual void visitSprites(float tween, int layer, const std::function<void(const tParticleSprite&)>& visit) const = 0;
};

// Draws the manager's particles through the drawing layer, each placed between its last two
// updates' positions by tween (1: at the latest). Layer -1 draws all layers. The drawing
// origin applies on top of the manager's own; the drawing state is restored afterwards.
void DrawParticles(const TParticleManagerPtr& manager, float tween = 1, int layer = -1);

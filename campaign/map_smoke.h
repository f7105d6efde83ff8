// Smoke from a few of the city's chimneys, chosen afresh for every map visit, and the fountain
// on the square beside headquarters.
#pragma once

#include <memory>
#include <vector>

#include "platform/particles.h"

class tMapSmokeCoordPair {
 public:
  int x = 0;
  int y = 0;
};

class tMapSmokeCoords {
 public:
  static constexpr int PRE_RUN_UPDATES = 50;

  // Places the effects from the map's effects library; a null library places nothing.
  explicit tMapSmokeCoords(const TEffectsLibraryPtr& fxLib);

  TParticleManagerPtr particleManager;
  std::vector<tMapSmokeCoordPair> coords;  // the chimneys not yet smoking; emptied once placed

  // Four to eight chimneys, never one twice, then the fountain.
  void addEmitters(const TEffectsLibraryPtr& fxLib);
};

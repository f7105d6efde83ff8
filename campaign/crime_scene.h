// One scene of a case: a card layout placed on a spot of the city map, with its clue, the
// stages that finishing it opens and the two glow rings turning over its pin.
#pragma once

#include <cstdint>
#include <memory>

#include "shell/level_scene.h"

class tCrimeScene {
 public:
  static constexpr int hqNodeId = 999;

  // What the card level is given of the scene: its spot, layout, clue and the stages it opens.
  // Held rather than inherited, since no class of the game derives from another.
  tLevelScene levelScene;

  std::uint8_t isClickable = 0;
  std::uint8_t isComplete = 0;
  int parentLevel = 0;
  int parentStage = 0;
  std::uint8_t isNew = 0;
  int x = 0;
  int y = 0;
  double nodePointerX = 0;
  double nodePointerY = 0;
  float nodePointerAlpha = 0;
  double nodeAngle = 0;
  float nodeArrowX = 0;
  float nodeArrowY = 0;
  float glowAngle1 = 0;
  float glowAngle2 = 0;
  float glowAngleSpeed1 = 0;
  float glowAngleSpeed2 = 0;

  // -1 when a lies higher on the map (smaller y), 1 when b does, 0 on the same row.
  static int CompareY(const tCrimeScene& a, const tCrimeScene& b);
  // Clears the new mark of every scene of every case of the global case structure; the scene
  // called on only serves as the receiver.
  void removeNewMarkers() const;
  // Opens the stages this scene names in the given case of the global case structure.
  void unlockStages(int level, bool markNew) const;

  // Gives the rings random starting angles and speeds that turn them opposite ways.
  void drawGlow();
  // One map step of both rings; a ring turning backwards stays between -360 and 0.
  void stepGlow();
};

using tCrimeScenePtr = std::shared_ptr<tCrimeScene>;

// The scene's level part as the card level takes it; it keeps the whole scene alive as long as
// the level holds it. Null for no scene.
tLevelScenePtr levelSceneOf(const tCrimeScenePtr& scene);

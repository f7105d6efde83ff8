// One scene of a case: a card layout placed on a spot of the city map, with its clue and the
// stages that finishing it opens. Plain data here; the case structure adds its operations.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class tCrimeScene {
 public:
  static constexpr int hqNodeId = 999;

  int mapNodeID = 0;
  int deckID = 0;
  std::uint8_t hasClue = 0;
  // Stage ids as text; absent when the scene names no stage to unlock.
  std::optional<std::vector<std::string>> stageUnlock;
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

  // True when the unlock list exists and names at least one stage.
  bool unlocksStages() const { return stageUnlock && !stageUnlock->empty(); }
};

using tCrimeScenePtr = std::shared_ptr<tCrimeScene>;

// What a card level is given of the scene it plays: its layout, its clue, the stages that
// finishing it opens and its spot on the map. The case's own scene holds one, so the level
// reads a scene without knowing the case around it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct tLevelScene {
  int mapNodeID = 0;
  int deckID = 0;
  std::uint8_t hasClue = 0;
  // Stage ids as text; absent when the scene names no stage to unlock.
  std::optional<std::vector<std::string>> stageUnlock;

  // True when the unlock list exists and names at least one stage.
  bool unlocksStages() const { return stageUnlock && !stageUnlock->empty(); }
};

using tLevelScenePtr = std::shared_ptr<tLevelScene>;

// One case of the case file: its suspect count, cash goal and up to eight stages of scenes,
// each stage keyed by the deck id written as decimal text (so "100" < "12" < "5").
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "campaign/crime_scene.h"

class tCrimeLevel {
 public:
  static constexpr int kStageSlots = 8;
  using tStage = std::map<std::string, tCrimeScenePtr>;

  int id = 0;
  int numSuspects = 0;
  int goalMoney = 0;
  std::array<std::optional<tStage>, kStageSlots> stages;
  // Stage elements whose id lies outside the eight slots; their scenes were not read, and
  // the check of the case file refuses the case.
  int strayStages = 0;

  // Null when the index lies outside the slots or the slot is empty.
  tStage* stage(int index);
  const tStage* stage(int index) const;
  tCrimeScenePtr findScene(int stageIndex, int deckID) const;
  int sceneCount() const;
  int clueSceneCount() const;

  // Every scene in walking order: stage slots 0 to 7, then deck-id text order.
  template <typename Visit>
  void forEachScene(Visit&& visit) const {
    for (const auto& slot : stages) {
      if (!slot) continue;
      for (const auto& [key, scene] : *slot) visit(*scene);
    }
  }
};

using tCrimeLevelPtr = std::shared_ptr<tCrimeLevel>;

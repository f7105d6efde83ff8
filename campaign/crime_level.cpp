// Looking up and counting the scenes of one case.
#include "campaign/crime_level.h"

// Any int is accepted: an index out of range, negatives included, and an empty slot both give
// null, so callers need no bounds check of their own.
tCrimeLevel::tStage* tCrimeLevel::stage(int index) {
  if (index < 0 || index >= kStageSlots) return nullptr;
  auto& slot = stages[std::size_t(index)];
  return slot ? &*slot : nullptr;
}

const tCrimeLevel::tStage* tCrimeLevel::stage(int index) const {
  return const_cast<tCrimeLevel*>(this)->stage(index);
}

tCrimeScenePtr tCrimeLevel::findScene(int stageIndex, int deckID) const {
  const tStage* scenes = stage(stageIndex);
  if (!scenes) return nullptr;
  // Stage keys are decimal text, so deck 12 is looked up as "12"; a deck the stage lacks gives
  // null.
  auto it = scenes->find(std::to_string(deckID));
  return it == scenes->end() ? nullptr : it->second;
}

int tCrimeLevel::sceneCount() const {
  int count = 0;
  forEachScene([&](const tCrimeScene&) { ++count; });
  return count;
}

int tCrimeLevel::clueSceneCount() const {
  int count = 0;
  forEachScene([&](const tCrimeScene& scene) { count += scene.levelScene.hasClue != 0; });
  return count;
}

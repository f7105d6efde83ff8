// Finding cases and scenes, opening stages, new marks, completed scenes and the open scenes as
// the saved campaign stores them.
#include "campaign/crime_scenes.h"

#include "platform/text_number.h"
#include "profiles/player_profile.h"

// The single case structure that a scene reaches through removeNewMarkers and unlockStages; while
// it is null those calls do nothing.
std::shared_ptr<tCrimeScenes> crimeScenes;

tCrimeLevelPtr tCrimeScenes::findLevel(int id) const {
  // Case ids are stored as decimal text, so case 3 is found under the key "3".
  auto it = levels.find(std::to_string(id));
  return it == levels.end() ? nullptr : it->second;
}

tCrimeScenePtr tCrimeScenes::findScene(int level, int stage, int deckID) const {
  const tCrimeLevelPtr found = findLevel(level);
  return found ? found->findScene(stage, deckID) : nullptr;
}

void tCrimeScenes::openStages(int level, const std::vector<std::string>& unlocks, bool markNew) {
  const tCrimeLevelPtr found = findLevel(level);
  if (!found) return;
  for (const std::string& text : unlocks) {
    // Each unlock text is read as a number to choose a stage slot; an empty or out-of-range slot
    // gives a null stage and is skipped.
    tCrimeLevel::tStage* stage = found->stage(textToInt(text));
    if (!stage) continue;
    for (auto& [key, scene] : *stage) {
      scene->isClickable = 1;
      if (markNew) scene->isNew = 1;
    }
  }
}

void tCrimeScenes::clearNewMarkers() {
  for (const auto& [key, level] : levels) level->forEachScene([](tCrimeScene& scene) { scene.isNew = 0; });
}

void tCrimeScenes::updateCompletedLevels() {
  if (!currentPlayer) return;
  for (const tCompletedLevel& record : currentPlayer->completedLevels) {
    // A record of a scene the case file no longer holds is passed over.
    const tCrimeScenePtr scene = findScene(record.level, record.stage, record.scene);
    if (!scene) continue;
    scene->isComplete = 1;
    // Unlocks are replayed with markNew false, so restored progress sets no new marks. The scene
    // is made unclickable only after openStages, so a scene whose unlocks name its own stage still
    // ends up closed.
    if (scene->levelScene.unlocksStages()) openStages(scene->parentLevel, *scene->levelScene.stageUnlock, false);
    scene->isClickable = 0;
  }
}

std::vector<tSavedNode> tCrimeScenes::clickableScenesForSaving(int level) const {
  std::vector<tSavedNode> saved;
  const tCrimeLevelPtr found = findLevel(level);
  if (!found) return saved;
  found->forEachScene([&](const tCrimeScene& scene) {
    // Only the clickable flag is tested, and updateCompletedLevels clears it on completed scenes,
    // so they are not saved.
    if (scene.isClickable)
      saved.push_back({scene.parentLevel, scene.parentStage, scene.levelScene.deckID, scene.levelScene.mapNodeID});
  });
  return saved;
}

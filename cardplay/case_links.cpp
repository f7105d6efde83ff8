#include "cardplay/case_links.h"

#include "campaign/crime_scenes.h"
#include "platform/text_number.h"
#include "profiles/player_profile.h"

namespace {

// The scenes of a stage of the player's current case; the start-up does not build the case
// structure yet, and without it no stage holds a scene.
int scenesInCurrentCaseStage(const std::string& stage) {
  if (!crimeScenes || !currentPlayer) return 0;
  const tCrimeLevelPtr level = crimeScenes->findLevel(currentPlayer->currentLevel);
  if (!level) return 0;
  const tCrimeLevel::tStage* scenes = level->stage(textToInt(stage));
  return scenes ? int(scenes->size()) : 0;
}

}  // namespace

tCaseLinks& caseLinks() {
  static tCaseLinks links{
      scenesInCurrentCaseStage,
      [] { return currentPlayer ? currentPlayer->requiredCash : 0; },
      [](int mapNodeID) { return std::to_string(mapNodeID); },
  };
  return links;
}

#include "campaign/campaign_wiring.h"

#include "campaign/apply_level_result.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_handler_link.h"
#include "campaign/screen_loop_slots.h"
#include "cardplay/awards.h"
#include "cardplay/case_links.h"
#include "cardplay/game_stats.h"
#include "cardplay/solitaire.h"
#include "platform/text_number.h"
#include "profiles/player_profile.h"

namespace {

// The scenes of a stage of the player's current case; before the start-up has built the case
// structure no stage holds a scene.
int scenesInCurrentCaseStage(const std::string& stage) {
  if (!crimeScenes || !currentPlayer) return 0;
  const tCrimeLevelPtr level = crimeScenes->findLevel(currentPlayer->currentLevel);
  if (!level) return 0;
  const tCrimeLevel::tStage* scenes = level->stage(textToInt(stage));
  return scenes ? int(scenes->size()) : 0;
}

}  // namespace

void createCampaign() {
  crimeHandler = std::make_shared<tCrimehandler>();
  crimeHandler->characterPool = std::make_shared<tCharacterPool>();
  crimeScenes = std::make_shared<tCrimeScenes>();
  crimeScenes->checkCampaign();
  crimeHandler->checkListsFitCases(*crimeScenes);
}

void installCampaignLink() {
  tPlayerProfile::campaign = std::make_shared<tInvestigationLink>();
  tCrimehandler::clearCurrentMapNode = [] { currentMapNode.reset(); };
  caseLinks().scenesInStage = scenesInCurrentCaseStage;
}

tMapSpotLookup spotsOf(std::shared_ptr<const tMapNodes> nodes) {
  return [nodes = std::move(nodes)](int nodeId) -> std::optional<tMapSpot> {
    const tMapNodePtr node = nodes ? nodes->find(nodeId) : nullptr;
    if (!node) return std::nullopt;
    return tMapSpot{node->x, node->y};
  };
}

namespace {

// The level is still in solitaire: its award mask and the statistics' start cash are read here.
void applyPlayedLevel(const tMapVisit& visit, int result) {
  tLevelResultInputs inputs;
  if (solitaire && solitaire->awards) inputs.awardsThisLevel = std::int64_t(solitaire->awards->awardsThisLevel);
  if (gameStats) inputs.startCash = gameStats->_startCash;
  inputs.awardClueToPlayer = [] {
    if (crimeHandler && crimeHandler->clueCache) crimeHandler->clueCache->awardClueToPlayer();
  };
  inputs.mapSpots = spotsOf(visit.nodes);
  applyLevelResult(*visit.scene, result, inputs);
}

}  // namespace

void installCampaignSteps(tScreenLoopScreens& screens) {
  screens.startNewInvestigation = [] { crimeHandler->startNewInvestigation(1); };
  screens.resumeInvestigation = [] { return crimeHandler->resumeInvestigation(); };
  screens.populateMapNodes = [] { crimeScenes->populateMapNodes(); };
  screens.level = [](const tCrimeScenePtr& scene, const std::u16string& nodeName) {
    return playLevel(levelSceneOf(scene), nodeName);
  };
  screens.applyLevelResult = applyPlayedLevel;
  // The statistics point into the level's table, so they go with it.
  screens.releaseLevel = [] {
    solitaire.reset();
    gameStats.reset();
  };
}

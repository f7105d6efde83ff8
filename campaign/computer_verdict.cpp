// What a verdict on the police computer does to the campaign once the screen has faded out:
// a warrant opens the next case (or completes the game), closing without one restarts this case
// with new people. Either way the map is rebuilt and the player's files are written.
#include "campaign/computer.h"
#include "campaign/campaign_end.h"
#include "campaign/campaign_wiring.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "campaign/map_nodes.h"
#include "campaign/message_queue.h"
#include "profiles/player_profile.h"
#include "shell/locale.h"

namespace {

constexpr int kPlaqueMessage = 2437;
constexpr int kCaseSolvedMessage = 2420;
constexpr std::int64_t kComputerVerdictNoPlaque = -1;

}  // namespace

void tComputer::handBackToMap() {
  if (links.hqBackToMap) links.hqBackToMap();
}

void tComputer::afterWarrant() {
  handBackToMap();
  const std::int64_t plaque = checkPlaqueAwards();
  if (auto messages = links.mapMessages ? links.mapMessages() : nullptr) {
    messages->Clear(1);
    if (plaque != kComputerVerdictNoPlaque) messages->addMessage(fetchText(kPlaqueMessage), MESSAGE_AWARDS);
    messages->addMessage(fetchText(kCaseSolvedMessage), MESSAGE_GENERAL);
    messages->nextMessage();
  }
  const tMapSpotLookup spots = links.mapRenewNodes ? links.mapRenewNodes() : spotsOf(std::make_shared<tMapNodes>());
  if (crimeScenes) crimeScenes->updateCompletedLevels();
  tPlayerProfile& player = *currentPlayer;
  player.currentLevel += 1;
  player.getNewRandomSeed();
  player.clearClues();
  const bool nextCase = !lastCaseDone(player);
  if (nextCase) {
    crimeHandler->startNewInvestigation(1);
    crimeScenes->populateMapNodes();
    crimeScenes->updateClickableScenes(spots);
  } else {
    player.gameCompleted = 1;
    player.hasSavedGame = 0;
  }
  player.savePlayer();
  if (nextCase) {
    if (links.mapCentreOnNode) links.mapCentreOnNode(tMapNodes::hqNodeId, true);
    if (links.hqResume) links.hqResume();
  }
  if (links.mapReloadNeeded) links.mapReloadNeeded();
}

void tComputer::afterCaseClosed() {
  handBackToMap();
  if (auto messages = links.mapMessages ? links.mapMessages() : nullptr) messages->Clear(1);
  const tMapSpotLookup spots = links.mapRenewNodes ? links.mapRenewNodes() : spotsOf(std::make_shared<tMapNodes>());
  crimeHandler->restartCase();
  crimeScenes->updateClickableScenes(spots);
  currentPlayer->savePlayer();
  if (links.hqResume) links.hqResume();
  if (links.mapCentreOnNode) links.mapCentreOnNode(tMapNodes::hqNodeId, true);
  if (links.mapReloadNeeded) links.mapReloadNeeded();
}

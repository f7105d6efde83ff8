// The level-result function: runs after every card level, before the map opens again.
#include "campaign/apply_level_result.h"

#include "cardplay/level_links.h"
#include "cardplay/solitaire.h"
#include "profiles/player_profile.h"

namespace {

void completeScene(tCrimeScene& scene, tPlayerProfile& player, const tLevelResultInputs& inputs) {
  // Any completed level marks the profile as having a saved game.
  player.hasSavedGame = 1;
  scene.isComplete = 1;
  scene.isClickable = 0;
  // The parent level's stages are unlocked only when this scene's level asks for it.
  if (scene.levelScene.unlocksStages()) scene.unlockStages(scene.parentLevel, true);
  if (scene.levelScene.hasClue && inputs.awardClueToPlayer) inputs.awardClueToPlayer();
  player.addCompletedLevel(scene.parentLevel, scene.parentStage, scene.levelScene.deckID);
  // Runs after the completion is recorded above, and is skipped when no case structure exists.
  if (crimeScenes) crimeScenes->updateClickableScenes(inputs.mapSpots);
  if (inputs.awardsThisLevel > 0) {
    // The level's mask is merged into the owned bits, and the same mask also goes to
    // storeNewAwards.
    player.awards |= inputs.awardsThisLevel;
    player.storeNewAwards(inputs.awardsThisLevel);
  }
}

void giveBackLevelGains(tPlayerProfile& player, const tLevelResultInputs& inputs) {
  player.revertRank();
  // Cash is set back to its value at level start, and its cached display string is rebuilt to
  // match.
  player.cash = inputs.startCash;
  player._cashString = tPlayerProfile::getCashString(player.cash);
}

}  // namespace

void applyLevelResult(tCrimeScene& scene, int result, const tLevelResultInputs& inputs) {
  // With no current player nothing changes, not even the day.
  if (!currentPlayer) return;
  tPlayerProfile& player = *currentPlayer;
  player.currentDay = dayAfter(player.currentDay);
  scene.removeNewMarkers();
  const int status = result & RESULT_STATUS_MASK;
  // Any other status only advances the day, clears the markers, refreshes the power-ups and saves.
  if (status == LEVEL_COMPLETE) completeScene(scene, player, inputs);
  if (status == LEVEL_QUIT) giveBackLevelGains(player, inputs);
  player.refreshAvailablePowerups();
  player.savePlayer();
}

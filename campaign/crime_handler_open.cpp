// Opening a new case: a fresh case structure, new people, suspects, culprit and clues, and
// the cash goal; starting the open case over; and the start-up check that the locale's lists
// can serve every case.
#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "platform/fatal.h"
#include "profiles/player_profile.h"
#include "shell/locale.h"

namespace {

// A size of zero or less ends the game through localeFileFault naming the section.
void requireNonEmpty(int size, const std::string& section) {
  if (size <= 0) localeFileFault("The locale section \"" + section + "\" is empty", "has no entry in \"" + section + "\"");
}

}  // namespace

// The new case structure must exist before findLevel; an unknown level ends the game through
// caseFileFault. The 200 people are created before suspects are drawn from them.
void tCrimehandler::startNewInvestigation(std::uint8_t resetCash) {
  crimeScenes = std::make_shared<tCrimeScenes>();
  forgetCurrentMapNode();
  characterPool->createCharacters(kPeoplePerCase);
  tPlayerProfile& player = *currentPlayer;
  const tCrimeLevelPtr level = crimeScenes->findLevel(player.currentLevel);
  if (!level)
    caseFileFault("The case file holds no case " + std::to_string(player.currentLevel),
                  "has no case " + std::to_string(player.currentLevel) + " for the player's campaign");
  suspects = tSuspects::Create(level->numSuspects);
  killer = tKillerProfile::Create();
  clueCache = std::make_shared<tClueCache>();
  clueCache->cacheClues();
  player.clues.clear();
  // Passing 0 keeps the cash, yet the required cash is still recomputed for the level.
  if (resetCash == 1) player.cash = 0;
  player._cashString = tPlayerProfile::getCashString(player.cash);
  player.requiredCash = requiredCashFor(level->goalMoney, player.currentLevel, player.difficultyLevel);
  player._requiredCashString = tPlayerProfile::getCashString(player.requiredCash);
  player.getNewCrime();
  player.investigationStartDay = player.currentDay;
}

// A new random seed gives new people and clues; passing 0 keeps the cash, and map nodes are filled
// only after the new case exists.
void tCrimehandler::restartCase() {
  tPlayerProfile& player = *currentPlayer;
  player.resetLevel(player.currentLevel);
  player.clearClues();
  player.getNewRandomSeed();
  // Open scenes read from a save belong to the case being replaced.
  player.savedNodes.reset();
  startNewInvestigation(0);
  crimeScenes->updateCompletedLevels();
  crimeScenes->populateMapNodes();
}

// A null character pool counts as empty lists and fails. Each case is then checked: 12 suspects
// against 10 traits ends the game.
void tCrimehandler::checkListsFitCases(const tCrimeScenes& cases) const {
  requireNonEmpty(int(characterPool ? characterPool->firstnamesFemale.size() : 0), "firstnames_female");
  requireNonEmpty(int(characterPool ? characterPool->firstnamesMale.size() : 0), "firstnames_male");
  requireNonEmpty(int(characterPool ? characterPool->surnames.size() : 0), "surnames");
  requireNonEmpty(traits->count(), "clues");
  requireNonEmpty(crimenames->count(), "crimes");
  for (const auto& [key, level] : cases.levels) {
    if (level->numSuspects > traits->count())
      localeFileFault("The locale section \"clues\" holds " + std::to_string(traits->count()) +
                          " traits, fewer than the " + std::to_string(level->numSuspects) + " suspects of case " + key,
                      "is read for these traits");
  }
}


/*
 * Holds the shared case handler and the difficulty cash goal, and builds the handler's name,
 * trait, crime and portrait tables. It also fills the saved campaign's open case and names the
 * current crime.
 */
#include "campaign/crime_handler.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "campaign/character_locale.h"
#include "profiles/player_profile.h"
#include "shell/game_paths.h"

std::shared_ptr<tCrimehandler> crimeHandler;

int requiredCashFor(int goalMoney, int level, int difficultyLevel) {
  if (difficultyLevel != 1) return goalMoney;
  // Levels above 20 give a negative ceiling, so the factor stays 1.
  const double factor = std::max(1.0, std::ceil((20 - level) / 5.0));
  const double goal = double(goalMoney) * factor;
  // The clamp keeps a large goal in range: 1e9 at factor 4 becomes INT_MAX.
  return int(std::clamp(goal, double(INT_MIN), double(INT_MAX)));
}

tCrimehandler::tCrimehandler() : tCrimehandler(gameLocaleDocument(), dataPath) {}

tCrimehandler::tCrimehandler(const TXmlDocument* document, const std::string& portraitPathPrefix) {
  crimenames = std::make_shared<tStupidCrimes>(document);
  suspects = std::make_shared<tSuspects>();
  characterImageCreator = std::make_shared<tCharacterImageCreator>(portraitPathPrefix);
  traits = std::make_shared<tCharacterTraits>(document);
}

void tCrimehandler::forgetCurrentMapNode() {
  if (clearCurrentMapNode) clearCurrentMapNode();
}

void tCrimehandler::addTraitsToCharacters() {
  if (characterPool) characterPool->drawTraits(traits ? traits->count() : 0);
}

// Fills only the parts that exist; killer and traits are copied only when the killer profile holds
// a person.
void tCrimehandler::fillOpenCase(tOpenCaseState& open) const {
  if (suspects) open.suspects = suspects->List;
  if (clueCache) open.clueCache = clueCache->cache;
  if (killer && killer->killer) {
    open.killer = killer->killer;
    open.killerTraits = killer->traits;
  }
}

std::u16string tCrimehandler::currentCrimeName() const {
  return currentPlayer ? crimenames->nameOf(currentPlayer->currentCrimeID) : std::u16string();
}

// The level result: the status, and for a completed level the flags the campaign and the next
// map read (clue, stage unlock, promotion, awards, cash goal).
#include <bit>

#include "cardplay/solitaire.h"
#include "profiles/player_profile.h"

namespace {
// Awards 0 to 18 count toward the result; the clean sweep and the perfect game do not.
constexpr std::uint64_t kCountedAwards = (1ull << 19) - 1;
}  // namespace

int tSolitaire::addEndGameFlags(const tLevelScene& scene) const {
  int result = table.flags.LEVEL_STATUS;
  if (result != LEVEL_COMPLETE) return result;
  const int awards = std::popcount(awardsThisLevel() & kCountedAwards);
  if (scene.hasClue) result |= RESULT_CLUE;
  if (scene.unlocksStages()) result |= RESULT_STAGE_UNLOCK;
  // An undo can take the promotion back; the result then reports none.
  if (table.flags.wasPromotedThisLevel && currentPlayer->rank > currentPlayer->_lastRank) result |= RESULT_PROMOTED;
  const int goal = currentPlayer->requiredCash;
  if (startMoney < goal && goal <= currentPlayer->cash) result |= RESULT_CASH_GOAL;
  if (awards == 1) result |= RESULT_ONE_AWARD;
  if (awards > 1) result |= RESULT_SEVERAL_AWARDS;
  return result;
}

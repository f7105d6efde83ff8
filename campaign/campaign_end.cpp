/*
 * Decides what follows a charge sheet. Until the last case is done, the sheet's result picks the
 * menu or the next case. After that, the player is reset, then saved, and the outro is chosen.
 */
#include "campaign/campaign_end.h"

#include "profiles/player_profile.h"
#include "profiles/profile_limits.h"

bool lastCaseDone(const tPlayerProfile& player) { return player.currentLevel > kLastCase; }

eAfterChargeSheet afterChargeSheet(int sheetResult, tPlayerProfile& player) {
  if (!lastCaseDone(player))
    return sheetResult == kLeftForMenu ? eAfterChargeSheet::FRONT_END : eAfterChargeSheet::NEXT_CASE;
  player.Reset();
  player.savePlayer();
  return eAfterChargeSheet::OUTRO;
}

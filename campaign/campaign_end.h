// The end of the campaign: when the last case is done, and what follows the charge sheet of a
// closed case.
#pragma once

class tPlayerProfile;

// The charge sheet's and the newspaper's result when the player left them for the main menu.
inline constexpr int kLeftForMenu = 1;

// Closing the last case moves the player's current case past it.
bool lastCaseDone(const tPlayerProfile& player);

enum class eAfterChargeSheet { FRONT_END, OUTRO, NEXT_CASE };

// Once the last case is done the player's campaign starts over, saved before the outro plays,
// whatever the sheet returned; before that, leaving for the menu goes back to the front end and
// anything else opens the next case with its newspaper.
eAfterChargeSheet afterChargeSheet(int sheetResult, tPlayerProfile& player);

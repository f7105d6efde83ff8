// Starting the newspaper's and the charge sheet's page and clocks.
#include "campaign/paper_screen_run.h"

#include "gui/gui.h"
#include "profiles/game_prefs.h"
#include "shell/game_clock.h"

namespace paperScreen {

void showPageFromTickZero(int page, tGameTiming& timing) {
  if (gamePrefs) gamePrefs->refreshClsColor();
  if (gui) gui->GUIShowPage(page, 1, 1, 1);
  timing.resetTiming();
  if (tickClock) tickClock->SetTicks(0);
}

}  // namespace paperScreen

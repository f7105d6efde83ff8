// What the newspaper and the charge sheet share when they run: their page shown with the clocks
// started from tick 0, and the frame loop under their screen id until the player asked to
// continue or to go back to the menu and the fade-out has ended; then their sounds stop.
#pragma once

#include <utility>

#include "gui/screen_registry.h"
#include "shell/game_timing.h"
#include "shell/screen_frame.h"

namespace paperScreen {

void showPageFromTickZero(int page, tGameTiming& timing);

template <class Screen>
void runUntilClosed(Screen& screen, int screenId, tScreenHooks hooks) {
  const tScreenRegistration registration(screenId, std::move(hooks));
  tFrameLoop loop;
  loop.updateLogic = [&screen] { screen.updateLogic(); };
  loop.drawScreen = [&screen] { screen.drawScreen(); };
  loop.finished = [&screen] {
    return (screen.continueClicked || screen.REQUESTBACKTOMENU) && screen.fader.fadeStatus == 0;
  };
  runFrameLoop(screen.timing, loop);
  screen.audio->kill(1);
}

}  // namespace paperScreen

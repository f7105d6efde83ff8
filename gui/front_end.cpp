/*
 * Runs the main menu as a frame loop until the player starts or continues a game. Play flushes the
 * tooltip, resets the loader, caches the menu track, builds the scrolling backdrop and fader, and
 * shows the first page. It then registers hooks under SCREEN_FRONTEND so the menus can call
 * startGame and read or set cardColorChanged, and hands updateLogic and drawScreen to
 * runFrameLoop. Once startGame has set gameStarted, the finish test moves EXITFADER_STATE from 0
 * to 1, the loop ends when that state reaches 3, and Play returns the mode.
 */
#include "gui/front_end.h"

#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/collision.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/loader.h"
#include "shell/music_handler.h"
#include "shell/screen_frame.h"
#include "shell/tooltip.h"

std::shared_ptr<tFrontEnd> frontEnd;

namespace {

constexpr float FADE_SPEED = 0.1f;

}  // namespace

int tFrontEnd::Play() {
  if (toolTip) toolTip->Flush();
  currentScreen = SCREEN_FRONTEND;
  if (loader) loader->Reset();
  // After the splash this track is already playing and simply goes on.
  musicHandler::cacheTrack("lanternmoss.ogg", true, true);
  background = std::make_shared<tScrollingBackground>();
  if (loader) loader->setVal(10);
  if (gamePrefs) gamePrefs->refreshClsColor();
  fader = std::make_unique<tScreenFader>();
  timing.resetTiming();
  showFirstPage();
  tickClock->SetTicks(0);
  fader->fadeIn(FADE_SPEED);

  tScreenHooks hooks;
  hooks.startGame = [this](int mode) { startGame(mode); };
  hooks.cardColorChanged = [this] { return cardColorChanged != 0; };
  hooks.setCardColorChanged = [this](bool changed) { cardColorChanged = changed ? 1 : 0; };
  const tScreenRegistration registration(SCREEN_FRONTEND, std::move(hooks));

  tFrameLoop loop;
  loop.updateLogic = [this] { updateLogic(); };
  loop.drawScreen = [this] { drawScreen(); };
  loop.finished = [this] {
    // updateLogic passes EXITFADER_STATE to runScreenStep by pointer; this test only starts the
    // exit once and then waits for the value 3.
    if (gameStarted && EXITFADER_STATE == 0) EXITFADER_STATE = 1;
    return EXITFADER_STATE == 3;
  };
  runFrameLoop(timing, loop);
  // The backdrop's plane is the only sound here, and it may play out over the next screen.
  return gameStarted;
}

void tFrontEnd::showFirstPage() {
  // With no players at all, the player list is shown disabled under the new-player page; with
  // players but no remembered last player, the list alone is shown; otherwise the main page is
  // shown.
  if (playerIndex && playerIndex->map.empty()) {
    gui->GUIShowPage(PAGE_PLAYERS, 1, 1, 0);
    gui->GUIDisablePage(PAGE_PLAYERS);
    gui->GUIShowPage(PAGE_NEW_PLAYER, 0, 1, 0);
  } else if (!gamePrefs || gamePrefs->player.lastUsedPlayerID.empty()) {
    gui->GUIShowPage(PAGE_PLAYERS, 1, 1, 0);
  } else {
    gui->GUIShowPage(PAGE_MAIN, 1, 1, 0);
  }
}

void tFrontEnd::updateLogic() {
  tScreenParts parts;
  parts.kind = eScreenKind::FRONT_END;
  parts.own = [this] { background->Update(); };
  parts.fader = fader.get();
  parts.exitFaderState = &EXITFADER_STATE;
  runScreenStep(parts);
}

void tFrontEnd::drawScreen() {
  background->Draw();
  tScreenParts parts;
  parts.kind = eScreenKind::FRONT_END;
  parts.fader = fader.get();
  drawScreenOverlays(parts);
}

void tFrontEnd::startGame(int mode) {
  gameStarted = std::uint8_t(mode);
  // Only a new game resets the current player; continuing leaves it as it is.
  if (mode == NEW_GAME && currentPlayer) currentPlayer->Reset();
  // No gadget may react while the screen fades out.
  ClearCollisionLayers(GUI_LAYER);
}

int runFrontEnd() {
  frontEnd = std::make_shared<tFrontEnd>();
  return frontEnd->Play();
}

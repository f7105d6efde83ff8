// One logic step of the level: the shared services, play while neither paused nor suspended,
// the decision that ends the level with its end-of-level awards, and the pause.
#include "cardplay/award_bits.h"
#include "cardplay/award_fx.h"
#include "cardplay/awards.h"
#include "cardplay/bonus_handler.h"
#include "cardplay/bonus_wheel.h"
#include "cardplay/cash_text.h"
#include "cardplay/fireworks.h"
#include "cardplay/game_hud.h"
#include "cardplay/scanner.h"
#include "cardplay/sidebar.h"
#include "gui/help_system.h"
#include "shell/level_end_icons.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/game_stats.h"
#include "cardplay/solitaire.h"
#include "gui/gui.h"
#include "platform/graphics.h"
#include "profiles/player_profile.h"
#include "shell/game_clock.h"
#include "shell/music_handler.h"
#include "shell/screen_fader.h"
#include "shell/screen_frame.h"
#include "shell/tooltip.h"
#include "shell/top_hud.h"

namespace {
// Help events fired by helpTriggers.
constexpr int kHelpRankProgress = 2006;
constexpr int kHelpCash = 2007;
// Thresholds for those events: a player at rank 0 with at least 25 rank progress, or a player with
// at least 20 cash.
constexpr float kHelpRankProgressFrom = 25;
constexpr int kHelpCashFrom = 20;
}  // namespace

// Play advances only while the level is neither paused nor the app suspended. If the app is
// suspended while a running level is unpaused, the step pauses everything and swaps the level menu
// for the pause page. While paused, only the shared screen step runs.
void tSolitaire::updateLogic() {
  tScreenParts screen;
  screen.kind = eScreenKind::CARD_LEVEL;
  screen.own = [this] {
    if (!isPaused() && !IsAppSuspended()) {
      playStep();
    } else if (!isPaused() && levelStatus() == LEVEL_RUNNING) {
      pause(1, 1);
      gui->GUIDisablePage(LEVEL_PAGE_MENU);
      gui->GUIShowPage(LEVEL_PAGE_PAUSE, 0, 1, 1);
    }
  };
  screen.fader = fader.get();
  runScreenStep(screen);
}

// The updates run before the click checks. isLevelDone follows the clicks, so a click that ends
// the level is judged in the same frame. The timer is frozen after the bonus wheel's update, so
// the wheel's state and pausedAt are the ones read for that frame.
void tSolitaire::playStep() {
  tCardGrid& grid = *table.grid;
  tCardStack& stack = *table.stack;
  cashText->Update();
  if (toolTip) toolTip->Clear();
  helpTriggers();
  stack.Update();
  grid.updateFlippingCards();
  stack.updateMovingBackCards();
  grid.updateUndoAlpha();
  grid.updateHighlightAlpha();
  gameHUD->powerUps->updateUndoAlpha();
  bonusWheel->clickCheck();
  stack.clickCheck();
  gameHUD->bonusWheel->clickCheck();
  stack.basecard->updateUndoAlpha();
  // A true result from the grid's click check marks the level as promoted. addEndGameFlags and
  // updateFallingCards read that mark.
  if (grid.clickCheck()) table.flags.wasPromotedThisLevel = true;
  isLevelDone();
  updateFaderState();
  topHUD->Update();
  gameHUD->Update();
  scanner->Update();
  fireworks->Update();
  winIcons->Update();
  awardIcons->Update();
  runCounter->Update();
  awardFx->Update();
  particleManager->Update();
  bonusWheel->Update();
  freezeTimerForBonusWheel();
  bonusHandler->Update();
}

// Decides the end only while the level is running. An exit-card hit wins first: the level is
// complete but not perfect, and the fail music plays. Next comes a cleared grid with no card still
// falling, which is perfect. Last is a finished search. endLevel runs only in the frame the status
// changes, while the end-page check runs every frame.
void tSolitaire::isLevelDone() {
  tLevelFlags& flags = table.flags;
  if (flags.LEVEL_STATUS == LEVEL_RUNNING) {
    const tCardGrid& grid = *table.grid;
    if (flags.EXITCARDHIT) {
      flags.LEVEL_STATUS = LEVEL_COMPLETE;
      flags.gotPerfect = false;
      musicHandler::cacheTrack("level_fail.ogg", false, false);
    } else if (grid.cardsOut == 0 && table.stack->fallingCards.empty()) {
      flags.gotPerfect = true;
      flags.LEVEL_STATUS = LEVEL_COMPLETE;
      musicHandler::cacheTrack("level_win.ogg", false, false);
    } else if (flags.searchDone) {
      flags.LEVEL_STATUS = LEVEL_COMPLETE;
      musicHandler::cacheTrack("level_win.ogg", false, false);
    }
    if (flags.LEVEL_STATUS != LEVEL_RUNNING) {
      runCounter->moveOut();
      endLevel();
    }
  }
  openEndPageWhenSkyIsFull();
}

// Speed play needs a cleared grid and a time no greater than the starting card count; for example,
// 30 cards at start and a time of 28 earns it. The perfect award is only shown as an effect here,
// not added. The icons are set after all additions, so they include these awards.
void tSolitaire::endLevel() {
  gameStats->stopCollecting();
  gui->GUIDisablePage(LEVEL_PAGE_MENU);
  table.updatePowerups(0);
  currentPlayer->copyGaugeValsToHUD();
  const tCardGrid& grid = *table.grid;
  const int x = table.stack->x;
  const int y = table.stack->y;
  if (table.flags.gotPerfect) table.addAwardFx(AWARD_PERFECT, x, y);
  if (gameStats->timeTaken <= grid.cardsAtStart && grid.cardsOut == 0) {
    table.addAwardFx(AWARD_SPEEDPLAY, x, y);
    table.addAward(AWARD_SPEEDPLAY);
  }
  if (table.flags.onForCleanSweep && grid.cardsOut == 0) {
    table.addAward(AWARD_CLEANSWEEP);
    table.addAwardFx(AWARD_CLEANSWEEP, x, y);
  }
  awardIcons->setIcons(std::int64_t(awards->awardsThisLevel));
}

// Opens at most once per attempt: endDialogShown is cleared by resetForRetry. The page waits for a
// completed level and a full sky.
void tSolitaire::openEndPageWhenSkyIsFull() {
  if (endDialogShown || levelStatus() != LEVEL_COMPLETE || !skyIsFull()) return;
  gui->GUIShowPage(LEVEL_PAGE_END, 0, 1, 0);
  winIcons->start();
  awardIcons->start();
  endDialogShown = 1;
}

void tSolitaire::updateFaderState() { ::updateFaderState(EXITFADER_STATE, *fader); }

void tSolitaire::helpTriggers() {
  if (!table.stack->fallingCards.empty() || !helpSystem) return;
  if (currentPlayer->rank == 0 && currentPlayer->rankProgress >= kHelpRankProgressFrom)
    helpSystem->fireEvent(kHelpRankProgress);
  if (currentPlayer->cash >= kHelpCashFrom) helpSystem->fireEvent(kHelpCash);
}

// While the wheel is showing, the start time is pinned so that ticks minus start stays equal to
// pausedAt.
void tSolitaire::freezeTimerForBonusWheel() {
  if (bonusWheel->State == WHEEL_HIDDEN) return;
  gameStats->_startTime = tickClock->Ticks() - int(bonusWheel->pausedAt);
}

// finish's loop sees the quit status and starts the exit fade.
void tSolitaire::requestBackToMap() { table.flags.LEVEL_STATUS = LEVEL_QUIT; }

void tSolitaire::pause(int pausedNow, int allChannels) {
  // The table's flag mirrors the pause state for the card rules.
  paused.pause(pausedNow, allChannels, timing, audio.get());
  table.flags.isPaused = paused.isPaused != 0;
}

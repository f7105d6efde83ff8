// The level's picture, back to front, and the dimming over a paused or abandoned table.
#include "cardplay/award_fx.h"
#include "cardplay/bonus_wheel.h"
#include "cardplay/bonus_wheel_icon.h"
#include "cardplay/cash_text.h"
#include "cardplay/fireworks.h"
#include "cardplay/game_hud.h"
#include "cardplay/scanner.h"
#include "cardplay/sidebar.h"
#include "shell/level_end_icons.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/solitaire.h"
#include "platform/graphics.h"
#include "shell/background.h"
#include "shell/draw_routines.h"
#include "shell/screen_fader.h"
#include "shell/screen_frame.h"
#include "shell/top_hud.h"

namespace {

// The level's own picture, back to front; the GUI pages, help, icon rows, tooltip, fader and
// pointer follow as every screen draws them.
using tLevelDrawStep = void (*)(tSolitaire& level);

const tLevelDrawStep kLevelDrawSteps[] = {
    // Once the night sky covers the table, the scene's backdrop is no longer seen.
    [](tSolitaire& l) {
      if (l.background && l.fireworks->Alpha < 1) l.background->Draw();
    },
    [](tSolitaire& l) { l.table.grid->Draw(); },
    [](tSolitaire& l) { l.table.stack->drawDeckFrame(); },
    [](tSolitaire& l) { l.table.stack->Draw(); },
    [](tSolitaire& l) { l.table.stack->drawMovingBackCards(); },
    [](tSolitaire& l) { l.fireworks->Draw(); },
    [](tSolitaire& l) { l.scanner->Draw(); },
    [](tSolitaire& l) { l.runCounter->Draw(); },
    [](tSolitaire& l) { l.table.stack->drawFallingCards(); },
    [](tSolitaire& l) { l.gameHUD->clip->drawFallingBullets(); },
    [](tSolitaire& l) { l.gameHUD->bonusWheel->drawFallingBonus(); },
    [](tSolitaire& l) { l.awardFx->Draw(); },
    [](tSolitaire& l) { l.cashText->Draw(0); },
    [](tSolitaire& l) { l.bonusWheel->drawOverlay(); },
    [](tSolitaire& l) { l.topHUD->Draw(); },
    [](tSolitaire& l) { l.gameHUD->Draw(); },
    [](tSolitaire& l) { l.cashText->Draw(1); },
    [](tSolitaire& l) { DrawParticles(l.particleManager, 1.0f, -1); },
    // The wheel over everything of the level, the bars included.
    [](tSolitaire& l) { l.bonusWheel->Draw(); },
    [](tSolitaire& l) {
      if (l.isPaused() || l.levelStatus() == LEVEL_QUIT) l.drawPausedOverlay();
    },
};

}  // namespace

void tSolitaire::drawScreen() {
  for (tLevelDrawStep step : kLevelDrawSteps) step(*this);
  tScreenParts screen;
  screen.kind = eScreenKind::CARD_LEVEL;
  screen.fader = fader.get();
  drawScreenOverlays(screen);
}

void tSolitaire::drawLevelEndIcons() {
  winIcons->Draw();
  awardIcons->Draw();
}

void tSolitaire::drawPausedOverlay() const {
  setDrawState(EBlend::ALPHA, 0, 0, 0, 0, 1, 1, 0.5f);
  DrawRect(0, 0, 800, 600);
}

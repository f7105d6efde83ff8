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

void tSolitaire::drawScreen() {
  // Once the night sky covers the table, the scene's backdrop is no longer seen.
  if (background && fireworks->Alpha < 1) background->Draw();
  tCardStack& stack = *table.stack;
  table.grid->Draw();
  stack.drawDeckFrame();
  stack.Draw();
  stack.drawMovingBackCards();
  fireworks->Draw();
  scanner->Draw();
  runCounter->Draw();
  stack.drawFallingCards();
  gameHUD->clip->drawFallingBullets();
  gameHUD->bonusWheel->drawFallingBonus();
  awardFx->Draw();
  cashText->Draw(0);
  bonusWheel->drawOverlay();
  topHUD->Draw();
  gameHUD->Draw();
  cashText->Draw(1);
  DrawParticles(particleManager, 1.0f, -1);
  bonusWheel->Draw();
  if (isPaused() || levelStatus() == LEVEL_QUIT) drawPausedOverlay();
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

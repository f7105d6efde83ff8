// The level's picture, back to front, and the dimming over a paused or abandoned table.
#include "campaign/top_hud.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/solitaire.h"
#include "platform/graphics.h"
#include "shell/background.h"
#include "shell/draw_routines.h"
#include "shell/screen_fader.h"
#include "shell/screen_frame.h"

void tSolitaire::drawScreen() {
  if (background) background->Draw();
  tCardStack& stack = *table.stack;
  table.grid->Draw();
  stack.drawDeckFrame();
  stack.Draw();
  stack.drawMovingBackCards();
  stack.drawFallingCards();
  topHUD->Draw();
  DrawParticles(particleManager, 1.0f, -1);
  if (isPaused() || levelStatus() == LEVEL_QUIT) drawPausedOverlay();
  tScreenParts screen;
  screen.kind = eScreenKind::CARD_LEVEL;
  screen.fader = fader.get();
  drawScreenOverlays(screen);
}

void tSolitaire::drawPausedOverlay() const {
  setDrawState(EBlend::ALPHA, 0, 0, 0, 0, 1, 1, 0.5f);
  DrawRect(0, 0, 800, 600);
}

// The charge sheet's picture, back to front: the desk, the turning sheet, the red verdict, the
// stamp over its shadow, and the overlays every screen draws.
#include "campaign/charge_sheet.h"
#include "platform/graphics.h"
#include "shell/draw_routines.h"
#include "shell/game_fonts.h"
#include "shell/screen_frame.h"

void tChargeSheet::drawScreen() {
  if (composePending_ && !IsWindowShowingNothing()) composeSheet();
  DrawBackground();
  drawchargesheet();
  drawStampImage();
  drawStamp();
  if (isPaused() || REQUESTBACKTOMENU) drawPausedOverlay();
  tScreenParts screen;
  screen.kind = eScreenKind::CHARGE_SHEET;
  screen.fader = &fader;
  drawScreenOverlays(screen);
}

void tChargeSheet::DrawBackground() const {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  if (background) DrawImageStretched(background, 0, 0, 800, 600);
}

// It turns from -91 degrees below the screen to -3 degrees in its place.
void tChargeSheet::drawchargesheet() const {
  setDrawState(EBlend::ALPHA, 255, 255, 255, -3.0f - yOffset * 0.1f, 1, 1, 1);
  drawIfLoaded(imgChargeSheet, float(x), float(y) + yOffset);
}

// An empty verdict has no width to stretch to 220 pixels: nothing is drawn.
void tChargeSheet::drawStampImage() const {
  if (Status < STAMP_LIFTING || !newsBodyFont || !(stampTextWidth > 0)) return;
  setDrawState(EBlend::ALPHA, 255, 0, 0, 0, kVerdictWidth / stampTextWidth, 2.0f, 0.4f);
  newsBodyFont->DrawText(verdictText(), float(x), float(y) - 50, 1, 1);
}

// The lifted stamp is drawn at 0.75 with its shadow 100 to the right and 70 up; pressed, at 0.5
// on its shadow.
void tChargeSheet::drawStamp() const {
  if (Status < STAMP_COMING) return;
  const float s = stampImageScale + stampHeight * 0.25f;
  setDrawState(EBlend::ALPHA, 0, 0, 0, 0, s, s, 0.4f);
  drawIfLoaded(imgStamp, float(x) - stampYOffset * 0.25f + stampHeight * 100, float(y) + stampYOffset - stampHeight * 70);
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, s, s, 1);
  drawIfLoaded(imgStamp, float(x) - stampYOffset * 0.25f, float(y) + stampYOffset);
}

void tChargeSheet::drawPausedOverlay() const {
  setDrawState(EBlend::ALPHA, 0, 0, 0, 0, 1, 1, 0.5f);
  DrawRect(0, 0, 800, 600);
}

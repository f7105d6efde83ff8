// Drawing and pulsing the top bar and its rank meter from the current player and screen.
#include "shell/top_hud.h"

#include <algorithm>

#include "platform/graphics.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/draw_routines.h"
#include "shell/game_clock.h"
#include "shell/game_fonts.h"
#include "shell/game_paths.h"
#include "shell/locale.h"

namespace {

constexpr float kTextY = 14, kTitleX = 400, kCashRightX = 704, kTextScale = 0.4f;

// Rank progress goes below 0 when a level's points are negative, and a damaged player file
// may hold anything, so the filled part stays within the bar (NaN shows as empty).
float filledFraction(float rankProgress) {
  const float p = rankProgress / 100.0f;
  return p > 0 ? std::min(p, 1.0f) : 0.0f;
}

// The rank as the insignia strip can show it, whatever a player file held.
int shownRank() { return std::clamp(currentPlayer->rank, 0, tRankometer::TOP_RANK); }

void setPlainDrawState(float scale) { setDrawState(EBlend::ALPHA, 255, 255, 255, 0, scale, scale, 1); }

}  // namespace

std::shared_ptr<tRankometer> tRankometer::Create(int x, int y) {
  auto meter = std::make_shared<tRankometer>();
  meter->imgInsignia = LoadImageStrip(dataPath + "graphics/hud/insignia.png", 64, 64, 0, TOP_RANK + 1);
  if (meter->imgInsignia) SetImageHandle(meter->imgInsignia, 30, 30);
  meter->imgBar = LoadImageStrip(dataPath + "graphics/hud/rankometer.png", 128, 32, 0, 2);
  // The filled bar is cut from its left edge, so both frames hang from their top-left corner.
  if (meter->imgBar) SetImageHandle(meter->imgBar, 0, 0);
  meter->x = x;
  meter->y = y;
  return meter;
}

void tRankometer::updateFlasherAlpha() { flasherAlpha = pulseValue(1, 1); }

void tRankometer::startFlasher() { flasherStop = tickClock->Ticks() + FLASH_TICKS; }

void tRankometer::drawProgressBar(float rankProgress) const {
  if (!imgBar) return;
  const float bx = float(x + rkX), by = float(y + rkY);
  const float w = float(imgBar->width()), h = float(imgBar->height());
  DrawImage(imgBar, bx, by, 0);
  const float filled = w * filledFraction(rankProgress);
  DrawSubImage(imgBar, bx, by, filled, h, 0, 0, filled, h, 1);
}

void tRankometer::Draw() {
  setPlainDrawState(1);
  const int rank = shownRank();
  if (rank < TOP_RANK) drawProgressBar(currentPlayer->rankProgress);
  drawIfLoaded(imgInsignia, float(x), float(y), rank);
  if (tickClock->Ticks() < flasherStop) {
    SetBlendMode(EBlend::LIGHT);
    SetDrawAlpha(flasherAlpha);
    drawIfLoaded(imgInsignia, float(x), float(y), rank);
    setPlainDrawState(1);
  }
}

std::shared_ptr<tTopHud> tTopHud::Create(int y) {
  auto hud = std::make_shared<tTopHud>();
  hud->IMG = LoadImageStrip(dataPath + "graphics/hud/tophud.png", 64, 64, 0, FRAMES);
  // The meter keeps its place at the top of the screen wherever the bar is put.
  hud->rankometer = tRankometer::Create(40, 26);
  hud->yPos = y;
  return hud;
}

void tTopHud::Update() {
  cashAlpha = pulseValue(1, 0.5f);
  rankometer->updateFlasherAlpha();
}

void tTopHud::Draw() {
  setPlainDrawState(1);
  for (int i = 0; i < FRAMES; ++i) drawIfLoaded(IMG, float(i * 64), float(yPos), i);
  rankometer->Draw();
  drawHUDText();
}

std::u16string tTopHud::title() const {
  switch (currentScreen) {
    case SCREEN_MAP: return locale->fetch(2005);
    case SCREEN_LEVEL: return locale->fetch(2006) + u" " + sceneName;
    case SCREEN_HQ: return locale->fetch(2450);
    case SCREEN_COMPUTER: return locale->fetch(2456);
    default: return u"";
  }
}

void tTopHud::drawHUDText() {
  if (!uiFont) return;
  setPlainDrawState(kTextScale);
  const float y = float(yPos) + kTextY;
  const std::u16string text = title();
  if (!text.empty()) uiFont->DrawText(text, kTitleX, y, 0, 1);
  if (currentPlayer->cash < currentPlayer->requiredCash) {
    SetDrawColour(255, 128, 128);
    SetDrawAlpha(cashAlpha + 0.5f);
  }
  uiFont->DrawText(currentPlayer->_cashString, kCashRightX, y, 0, 2);
  setPlainDrawState(1);
}

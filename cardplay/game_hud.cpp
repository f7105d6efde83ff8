// The bottom bar's strip, day plate and the update and drawing order of its three parts.
#include "cardplay/game_hud.h"

#include <string>

#include "cardplay/hud_support.h"
#include "cardplay/level_links.h"
#include "fonts/bitmap_font.h"
#include "platform/graphics.h"
#include "shell/draw_routines.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"

namespace {
constexpr int kDayPlateText = 2003;
}

// The parts are placed relative to yPos: the clip at (610, yPos + 35), the power-ups at (220, yPos
// + 32) and the wheel at (145, yPos + 32).
std::shared_ptr<tGameHud> tGameHud::Create(tCardTable& table, int yPos) {
  auto hud = std::make_shared<tGameHud>();
  hud->table = &table;
  hud->yPos = yPos;
  hud->IMG = loadHudStrip("gamehud.png", GAME_HUD_TILE, GAME_HUD_TILE, GAME_HUD_TILES, false);
  hud->clip = tAmmoClip::Create(table, 610, yPos + 35, 24, 8);
  hud->powerUps = tPowerUps::Create(table, 220, yPos + 32);
  hud->bonusWheel = tBonusWheelIcon::Create(table, 145, yPos + 32);
  return hud;
}

void tGameHud::Update() {
  bonusWheel->Update();
  // The clip updates before it checks for clicks, and the power-ups handle hover, then holds, then
  // clicks.
  clip->Update();
  clip->clickCheck();
  powerUps->updateHoverPowerUp();
  powerUps->mouseHoldCheck();
  powerUps->clickCheck();
}

void tGameHud::Draw() {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  // The strip's 13 tiles of 64 pixels are drawn first, so the text and the parts lie over them.
  for (int i = 0; i < GAME_HUD_TILES; ++i) drawIfLoaded(IMG, float(GAME_HUD_TILE * i), float(yPos), i);
  drawHUDText();
  clip->Draw();
  bonusWheel->Draw();
  powerUps->Draw();
}

// Without a locale the label is empty, and without a player the day shows 0. Colour and scale go
// back to white and 1 afterwards.
void tGameHud::drawHUDText() {
  if (!uiFont) return;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 0.25f, 0.25f, 1);
  uiFont->DrawText(locale ? locale->fetch(kDayPlateText) : std::u16string(), 19, float(yPos + 17), 1, 0);
  SetDrawColour(0, 0, 0);
  SetDrawScale(0.4f, 0.5f);
  const int day = table->player ? table->player->currentDay() : 0;
  uiFont->DrawText(std::to_string(day), 48, float(yPos + 36), 0, 1);
  SetDrawColour(255, 255, 255);
  SetDrawScale(1, 1);
}

// Cash texts start at alpha 6 so they hold full colour for most of their one-second life.
#include "cardplay/cash_text.h"

#include <cmath>

#include "cardplay/card_graphics.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/draw_routines.h"
#include "shell/game_fonts.h"

namespace {

// Builds the text as "+N" in ASCII, then widens each char to a char16_t. For example, 25 becomes
// u"+25".
std::u16string plusAmount(int amount) {
  const std::string digits = "+" + std::to_string(amount);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

// The two glow speeds always have opposite signs. Either speed1 is negated and speed2 is drawn
// from 0.2 to 1, or speed1 stays positive and speed2 is drawn from -1 to -0.2.
void tCashTextHandler::add(int x, int y, int amount, std::uint8_t aboveHUD) {
  auto text = std::make_shared<tCashText>();
  text->x = float(x);
  text->y = float(y);
  text->aboveHUD = aboveHUD ? 1 : 0;
  text->txt = plusAmount(amount);
  text->starAngle1 = float(RandomDouble(0, 360));
  text->starAngle2 = float(RandomDouble(0, 360));
  text->starAngleSpeed1 = float(RandomDouble(0.2, 1.0));
  // The second glow always turns against the first.
  if (RandomInt(0, 1) == 1) {
    text->starAngleSpeed1 = -text->starAngleSpeed1;
    text->starAngleSpeed2 = float(RandomDouble(0.2, 1.0));
  } else {
    text->starAngleSpeed2 = float(RandomDouble(-1.0, -0.2));
  }
  List.push_back(std::move(text));
}

void tCashTextHandler::Update() {
  for (auto it = List.begin(); it != List.end();) {
    tCashText& t = **it;
    // Alpha starts at 6, so a text lasts about 60 updates. It drifts up 0.5 per update above the
    // HUD and down 0.5 below it.
    t.Alpha -= 0.1f;
    t.starAngle1 = std::fmod(t.starAngle1 + t.starAngleSpeed1, 360.0f);
    t.starAngle2 = std::fmod(t.starAngle2 + t.starAngleSpeed2, 360.0f);
    t.y += t.aboveHUD ? -0.5f : 0.5f;
    // erase returns the following element, so the loop goes on without skipping one.
    it = t.Alpha > 0 ? std::next(it) : List.erase(it);
  }
}

// For each text, a yellow glow and then a white glow are drawn in light blend at scale 1.25, each
// turned by its own angle. The red text follows at the text's scale, 8 above y. A missing glow
// image still leaves the text drawn.
void tCashTextHandler::Draw(std::uint8_t aboveHUD) const {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 0.6f, 0.6f, 1);
  const TImagePtr glow = cardGraphics ? cardGraphics->imgGlow : nullptr;
  for (const auto& text : List) {
    const tCashText& t = *text;
    if ((t.aboveHUD != 0) != (aboveHUD != 0)) continue;
    SetDrawAlpha(t.Alpha);
    SetBlendMode(EBlend::LIGHT);
    SetDrawScale(1.25f, 1.25f);
    SetDrawColour(255, 255, 0);
    SetDrawRotation(t.starAngle1);
    drawIfLoaded(glow, t.x, t.y);
    SetDrawColour(255, 255, 255);
    SetDrawRotation(t.starAngle2);
    drawIfLoaded(glow, t.x, t.y);
    SetBlendMode(EBlend::ALPHA);
    SetDrawRotation(0);
    SetDrawColour(255, 0, 0);
    SetDrawScale(t.scale, t.scale);
    if (uiFont) uiFont->DrawText(t.txt, t.x, t.y - 8, 1, 1);
  }
}

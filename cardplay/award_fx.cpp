// Pop-ups queue by the place they were asked for: one place shows one pop-up at a time, the
// next starting as the one before begins to fade; different places run together.
#include "cardplay/award_fx.h"

#include <algorithm>

#include "cardplay/award_table.h"
#include "cardplay/card_graphics.h"
#include "cardplay/level_links.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/draw_routines.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"

namespace {

constexpr float kRiseSpeed = -4.0f;
// ySpeed starts at -4, gains 0.05 each tick and is capped at 5, so a pop-up stops rising after 80
// ticks.
constexpr float kSinkLimit = 5.0f;
constexpr float kGravity = 0.05f;
// At 0.1 a tick, growing from scale 0 to full size takes about 10 ticks.
constexpr float kGrowRate = 0.1f;
constexpr int kHoldTicks = 10;
// At 0.08 a tick, fading from alpha 1 takes 13 ticks.
constexpr float kFadeRate = 0.08f;
constexpr float kWidenRate = 0.2f;
constexpr float kFlattenRate = 0.02f;

// The states are float values and are compared exactly, matching the float State field.
constexpr float STATE_QUEUED = 0, STATE_GROWING = 1, STATE_HOLDING = 2, STATE_FADING = 3;

char16_t upperLatin1(char16_t c) {
  if (c >= u'a' && c <= u'z') return char16_t(c - 32);
  // Latin-1 lower-case à to þ, except ÷ (0xF7), shift by 32: é (0xE9) becomes É (0xC9).
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return char16_t(c - 32);
  // ÿ has its capital outside Latin-1, at U+0178.
  if (c == 0xFF) return 0x178;
  return c;
}

}  // namespace

std::u16string awardPopupText(const std::u16string& name) {
  std::u16string text = name;
  std::transform(text.begin(), text.end(), text.begin(), upperLatin1);
  return text + u"!";
}

void tAwardFx::add(std::uint64_t awardType, int x, int y) {
  auto fx = std::make_shared<tAwardFXImage>();
  std::u16string name;
  // For a value with no row, the pop-up has no picture and its text is only "!".
  if (const tAwardRow* row = findAwardRow(awardType)) {
    if (cardGraphics) fx->IMG = (*cardGraphics).*(row->image);
    // The name id is 2641 plus the bit: AWARD_CHAIN5 (bit 3) reads text 2644.
    if (locale) name = locale->fetch(AWARD_TEXT_FIRST + row->bit);
  }
  fx->txt = awardPopupText(name);
  fx->awardType = awardType;
  fx->x = float(x);
  fx->y = float(y);
  // The requested place is kept apart from x and y, which drift, so queuing still matches by
  // place.
  fx->_startedX = x;
  fx->_startedY = y;
  fx->Alpha = 1;
  fx->xScale = fx->yScale = 0;
  fx->ySpeed = kRiseSpeed;
  fx->State = STATE_QUEUED;
  List.push_back(std::move(fx));
}

bool tAwardFx::awardRunningHere(int x, int y) const {
  return std::any_of(runningFXList.begin(), runningFXList.end(),
                     [&](const auto& fx) { return fx->_startedX == x && fx->_startedY == y; });
}

void tAwardFx::startFirstQueued() {
  auto fx = List.front();
  List.pop_front();
  runningFXList.push_back(fx);
  startAwardEffects(*fx);
}

void tAwardFx::Update() {
  const int now = table ? table->ticks() : 0;
  for (auto it = List.begin(); it != List.end();) {
    // Once one queued pop-up starts at a place, later ones for that place see it running and wait.
    if (awardRunningHere((*it)->_startedX, (*it)->_startedY)) {
      ++it;
      continue;
    }
    auto fx = *it;
    it = List.erase(it);
    runningFXList.push_back(fx);
    startAwardEffects(*fx);
  }
  if (!List.empty()) {
    const bool lastOneFading = runningFXList.size() == 1 && runningFXList.front()->State == STATE_FADING;
    // When the only running pop-up is fading, or none runs, the front of the queue starts even at
    // a busy place.
    if (lastOneFading || runningFXList.empty()) startFirstQueued();
  }
  for (auto it = runningFXList.begin(); it != runningFXList.end();) {
    tAwardFXImage& fx = **it;
    if (fx.State != STATE_FADING) {
      fx.ySpeed = std::min(fx.ySpeed + kGravity, kSinkLimit);
      fx.y += fx.ySpeed;
    }
    if (fx.State == STATE_GROWING) {
      fx.xScale += kGrowRate;
      fx.yScale += kGrowRate;
      if (fx.xScale > 1 || fx.yScale > 1) {
        fx.xScale = fx.yScale = 1;
        fx.State = STATE_HOLDING;
        // The hold lasts 10 ticks from the moment full size is reached.
        fx.removetime = (table ? table->ticks() : 0) + kHoldTicks;
      }
    }
    if (fx.State == STATE_HOLDING && now >= fx.removetime) fx.State = STATE_FADING;
    // While fading, a pop-up stops moving, widens and flattens until its alpha is gone.
    if (fx.State == STATE_FADING) {
      fx.Alpha -= kFadeRate;
      fx.xScale += kWidenRate;
      fx.yScale -= kFlattenRate;
      if (!(fx.Alpha > 0)) {
        it = runningFXList.erase(it);
        continue;
      }
    }
    ++it;
  }
}

void tAwardFx::startAwardEffects(tAwardFXImage& image) {
  image.State = STATE_GROWING;
  if (!table) return;
  table->addEffect("award", image.x, image.y);
  table->playSnd("award_explode", 1.0, RandomDouble(0.8, 1.2));
  // Cash is paid when the pop-up starts, not when it is queued. awardPoints adds it to the player
  // and plays the row's sound.
  table->addCashText(int(image.x), int(image.y), awardPoints(image), false);
}

int tAwardFx::awardPoints(const tAwardFXImage& image) {
  const tAwardRow* row = findAwardRow(image.awardType);
  const int cash = row ? row->cash : 0;
  if (!table) return cash;
  if (row) table->playSndVaried(row->moneySound, 0.8, 0.5);
  if (table->player) table->player->increaseCash(cash);
  return cash;
}

void tAwardFx::Draw() const {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  for (const auto& fx : runningFXList) {
    SetDrawAlpha(fx->Alpha);
    SetDrawScale(fx->xScale, fx->yScale);
    if (fx->IMG) {
      SetDrawColour(255, 255, 255);
      DrawImage(fx->IMG, fx->x, fx->y);
    }
    SetDrawColour(255, 255, 0);
    // The text is drawn in yellow over the picture, at the same spot and scale.
    if (uiFont) uiFont->DrawText(fx->txt, fx->x, fx->y, 1, 1);
  }
}

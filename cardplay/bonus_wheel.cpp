// The wheel's states: opening, the spin and its stop, settling a segment's prize, the buttons
// and the prize box, closing.
#include "cardplay/bonus_wheel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cardplay/bonus_wheel_icon.h"
#include "cardplay/card_graphics.h"
#include "cardplay/game_stats.h"
#include "cardplay/hud_support.h"
#include "cardplay/level_links.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/draw_routines.h"
#include "shell/locale.h"

namespace {

constexpr float kOpenStep = 0.05f;
constexpr float kBlurStep = 0.01f;
constexpr float kArrowKick = -10;
constexpr float kArrowReturn = 3;
constexpr int kFrameStopHighlight = 2;
constexpr int kFrameCloseHighlight = 3;

// A segment's prize: a fixed amount, or the multiplier times a number drawn from lo to hi.
struct tSegmentPrize {
  int type;
  int multiplier;
  int lo;
  int hi;  // 0: the multiplier is the amount, nothing is drawn
};
// Indexed by segment. Segment 1 loses 10 times 1 to 5 (10 to 50 cash), segment 0 always gives 50,
// and segment 9's negative cards draw 1 to 3 from the stack.
constexpr tSegmentPrize kSegmentPrizes[WHEEL_SEGMENTS] = {
    {BONUS_CASH, 50, 0, 0},   {BONUS_CASH, -10, 1, 5}, {BONUS_CASH, -10, 1, 3}, {BONUS_CASH, 10, 1, 10},
    {BONUS_CARDS, 1, 1, 3},   {BONUS_CASH, 30, 0, 0},  {BONUS_CARDS, 1, 1, 3},  {BONUS_CARDS, 1, 1, 3},
    {BONUS_CASH, -10, 1, 5},  {BONUS_CARDS, -1, 1, 3}, {BONUS_CASH, 10, 1, 5},  {BONUS_CARDS, 1, 1, 3},
};

// Locale texts of the prize box.
constexpr int kTextGain = 2805;
constexpr int kTextLoss = 2806;
constexpr int kTextCash = 2807;
constexpr int kTextCard = 2808;
constexpr int kTextCards = 2809;
// Segment s is named by text 2815 + s. settlePrize appends one of that id's texts times ten plus 1
// to 3.
constexpr int kTextSegmentNames = 2815;

std::u16string bonusWheelDecimal(int n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

// Segments are 30 degrees wide and centred on multiples of 30, with 345 to 15 being segment 0.
// Angle 100 gives (100 + 15) / 30 = 3, and 344.9 gives 11.
int wheelSegmentAt(float angle) {
  const double a = angle;
  if (a >= 345.0 || a < 15.0) return 0;
  return int((a + 15.0) / 30.0);
}

std::shared_ptr<tBonusWheel> tBonusWheel::Create(tCardTable& table, float x, float y, float scale) {
  auto wheel = std::make_shared<tBonusWheel>();
  wheel->table = &table;
  wheel->x = x;
  wheel->y = y;
  wheel->scale = scale;
  return wheel;
}

int tBonusWheel::getSegmentID() const { return wheelSegmentAt(angle); }

void tBonusWheel::Show() {
  State = WHEEL_OPENING;
  Alpha = blurAlpha = 0;
  // The wheel starts on a segment's centre.
  angle = float(RandomInt(0, WHEEL_SEGMENTS - 1)) * WHEEL_SEGMENT_DEGREES;
  spinUp(true);
  table->playSnd("bonus_open", 1, 1);
  table->playSnd("bonus_open_2", 1, 1);
  stopClicked = 0;
  const int startTime = table->stats ? table->stats->_startTime : -1;
  // pausedAt is the level time elapsed so far, or 0 when there are no stats or _startTime is -1.
  pausedAt = startTime == -1 ? 0 : std::int64_t(table->ticks()) - startTime;
}

void tBonusWheel::Hide() {
  State = WHEEL_CLOSING;
  speed = 0;
  table->playSnd("bonus_close", 1, 1);
}

void tBonusWheel::spinUp(bool instant) {
  speed = maxSpeed;
  spinState = SPIN_FULL;
  if (instant) blurAlpha = 1;
}

void tBonusWheel::spinDown() {
  spinState = SPIN_SLOWING;
  // A random slowdown of 0.03 to 0.06 a tick makes the stop point vary.
  decel = float(RandomDouble(0.03, 0.06));
}

std::shared_ptr<tBonus> tBonusWheel::getBonus() {
  // A _lastSeg outside 0 to 11 is clamped before indexing.
  const tSegmentPrize& prize = kSegmentPrizes[std::clamp(_lastSeg, 0, WHEEL_SEGMENTS - 1)];
  auto bonus = std::make_shared<tBonus>();
  bonus->bonusType = prize.type;
  bonus->bonusValue = prize.hi == 0 ? prize.multiplier : prize.multiplier * RandomInt(prize.lo, prize.hi);
  return bonus;
}

void tBonusWheel::Update() {
  updateButtonOver();
  updateOpenState();
  if (spinState == SPIN_SLOWING) {
    speed -= decel;
    if (speed <= 0) {
      speed = 0;
      spinState = SPIN_STOPPED;
      // The prize is settled in the same tick the speed hits zero, from the segment last recorded.
      settlePrize();
    }
  }
  angle = std::fmod(angle + speed, 360.0f);
  const int segment = getSegmentID();
  // Each new segment kicks the arrow back to -10 and plays a click.
  if (segment != _lastSeg) {
    _lastSeg = segment;
    arrowAngle = kArrowKick;
    table->playSnd("bonus_click", RandomDouble(0.8, 1.0), 1);
  }
  // Blur moves 0.01 a tick: up while speed is at least blurSpeed, down otherwise.
  blurAlpha = speed >= blurSpeed ? std::min(1.0f, blurAlpha + kBlurStep) : std::max(0.0f, blurAlpha - kBlurStep);
  bluesAlpha = pulseValue(0.7f, 0.4f);
  updateSegHighlight();
  updateArrow();
  if (infoBox) infoBox->Update();
}

void tBonusWheel::updateButtonOver() {
  buttonOver = WHEEL_BUTTON_NONE;
  if (State != WHEEL_OPEN || stopClicked || !cardGraphics) return;
  const TImagePtr& buttons = cardGraphics->imgWheelButtons;
  SetBlendMode(EBlend::SOLID);
  // Frames 2 and 3 of the button image serve as hit shapes, and the stop button is tested first.
  if (pointerOverImage(buttons, x, y, kFrameStopHighlight)) {
    buttonOver = WHEEL_BUTTON_STOP;
    table->setToolTip(fetchText(2801), u"");
  } else if (pointerOverImage(buttons, x, y, kFrameCloseHighlight)) {
    buttonOver = WHEEL_BUTTON_CLOSE;
    table->setToolTip(fetchText(2802), u"");
  }
}

void tBonusWheel::updateOpenState() {
  if (State == WHEEL_OPENING) {
    Alpha += kOpenStep;
    if (Alpha >= 1) {
      Alpha = 1;
      State = WHEEL_OPEN;
      table->fireHelpEvent(2005);
    }
  } else if (State == WHEEL_CLOSING) {
    Alpha -= kOpenStep;
    if (Alpha <= 0) {
      Alpha = 0;
      State = WHEEL_HIDDEN;
    }
  }
}

void tBonusWheel::settlePrize() {
  const std::shared_ptr<tBonus> prize = getBonus();
  const int segmentText = kTextSegmentNames + _lastSeg;
  const std::u16string body = fetchText(segmentText) + u" " + fetchText(segmentText * 10 + RandomInt(1, 3));
  // The title shows the amount without its sign, and gain or loss says which way it goes. A value
  // of 0 takes the loss text and the bad sound.
  const int amount = std::abs(prize->bonusValue);
  std::u16string title = fetchText(prize->bonusValue > 0 ? kTextGain : kTextLoss) + u" " + bonusWheelDecimal(amount) + u" ";
  if (prize->bonusType == BONUS_CASH) {
    title += fetchText(kTextCash);
  } else {
    title += fetchText(amount == 1 ? kTextCard : kTextCards);
  }
  if (infoBox) infoBox->show(title, body);
  ibClose = 1;
  table->playSnd(prize->bonusValue > 0 ? "bonus_good" : "bonus_bad", 1, 1);
  // The handler pays the prize later. The undo item carries the same prize object.
  if (handler) handler->add(prize->bonusType, prize->bonusValue);
  table->addUndoItem(6, nullptr, "", prize);
}

void tBonusWheel::updateSegHighlight() {
  if (!ibClose) return;
  segHighlightAlpha = pulseValue(1.0f, 0.75f);
  // The beep re-arms below 0.2 alpha and sounds once above 0.7, so there is one beep per pulse.
  if (segHighlightAlpha < 0.2f) canPlayHighlightBeep = 1;
  if (segHighlightAlpha > 0.7f && canPlayHighlightBeep) {
    canPlayHighlightBeep = 0;
    table->playSnd("bonus_flash", 1, 1);
  }
}

// After a kick of -10 the arrow returns by 3 a tick: -7, -4, -1, then 0.
void tBonusWheel::updateArrow() { arrowAngle = std::min(0.0f, arrowAngle + kArrowReturn); }

void tBonusWheel::clickCheck() {
  if (spinState == SPIN_FULL && State == WHEEL_OPEN && !stopClicked && table->leftClick()) {
    if (buttonOver == WHEEL_BUTTON_STOP) {
      table->playSnd("bonus_stopwheel", 1, 1);
      stopClicked = 1;
      // Stopping the wheel also makes its icon token unavailable.
      if (const auto token = icon.lock()) token->available = 0;
      spinDown();
    } else if (buttonOver == WHEEL_BUTTON_CLOSE) {
      Hide();
    }
  }
  if (!ibClose || !table->leftClick()) return;
  const bool overClose = infoBox && infoBox->closeHovered();
  // Once the prize box is up, a click on its close button or anywhere within 1.1 times the wheel's
  // frame closes both the box and the wheel.
  const bool overWheel = cardGraphics && pointerOverImage(cardGraphics->imgFrame, x, y, 0, 0, 1.1f * scale);
  if (overClose || overWheel) {
    closePrizeBox();
    Hide();
  }
}

void tBonusWheel::closePrizeBox() {
  if (infoBox) infoBox->close();
  ibClose = 0;
}

// The power-up slots: their shown values, gauge gains, the pointer over a slot, the clicks that
// use a power-up, the search payout and holding the scanner slot.
#include "cardplay/power_ups.h"

#include <algorithm>

#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/hud_support.h"
#include "cardplay/level_links.h"
#include "cardplay/scanner.h"
#include "platform/input.h"
#include "platform/random.h"
#include "shell/locale.h"

namespace {

// The strip holds ten 64-pixel frames: drawSlot uses frame index for a slot with no charge and
// index + POWERUP_SLOTS for a charged or hovered one, so frames 0 to 4 pair with 5 to 9.
constexpr int kSlotFrame = 64;
constexpr int kSlotFrames = 10;
constexpr int kGaugeWidth = 64;
constexpr int kGaugeHeight = 16;
// With a gain of 1 per reveal update, one reveal charge takes 100 calls of
// updatePowerups(POWERUP_REVEAL); drawSlot also reads val against 100.
constexpr float kPowerUpsGaugeFull = 100.0f;
constexpr float kRevealGaugeGain = 1.0f;
// updateUndoAlpha takes 0.1 off each call, so a glow set to 2 lasts 20 calls.
constexpr float kPowerUpsGlow = 2.0f;

// gauge: the slot draws a progress bar; counter: it shows its charge count; maxNum: the charge cap
// that updatePowerups and the gauge drawing stop at.
struct tSlotKind {
  bool gauge;
  bool counter;
  int maxNum;
};
// By power-up index: undo, scanner, search, wild card, reveal.
constexpr tSlotKind kSlotKinds[POWERUP_SLOTS] = {
    {false, true, 5}, {false, false, 1}, {false, false, 1}, {true, true, 3}, {true, true, 3}};

std::u16string powerUpsDecimal(int n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

// type indexes kSlotKinds unchecked, so it must be 0 to POWERUP_SLOTS - 1; the name text is 2501 +
// type.
std::shared_ptr<tPowerUpGauge> tPowerUpGauge::Create(const tCardTable& table, int x, int y, int type) {
  auto gauge = std::make_shared<tPowerUpGauge>();
  gauge->x = x;
  gauge->y = y;
  gauge->gaugeType = type;
  gauge->val = table.player->powerUpProgress(type);
  gauge->num = table.player->powerUpNum(type);
  const tSlotKind& kind = kSlotKinds[type];
  gauge->hasGauge = kind.gauge ? 1 : 0;
  gauge->hasCounter = kind.counter ? 1 : 0;
  gauge->maxNum = kind.maxNum;
  gauge->gaugeName = fetchText(2501 + type);
  return gauge;
}

std::shared_ptr<tPowerUps> tPowerUps::Create(tCardTable& table, int x, int y) {
  auto row = std::make_shared<tPowerUps>();
  row->table = &table;
  row->IMG = loadHudStrip("powerups.png", kSlotFrame, kSlotFrame, kSlotFrames, true);
  row->imgEmpty = loadHudImage("emptypowerup.png", true);
  row->imgGauge = loadHudStrip("powerupgauge.png", kGaugeWidth, kGaugeHeight, 2, false);
  row->imgCounter = loadHudImage("gaugecounter.png", true);
  row->imgUndoGlow = loadHudImage("powerupglow.png", true);
  row->x = x;
  row->y = y;
  row->spacing = 75;
  row->createGauges();
  return row;
}

// The keys are one-digit strings, so the map's order is index order; clearing first lets a second
// call rebuild instead of keeping old slots. Slot i sits at x + i * spacing, e.g. slot 4 at x +
// 300.
void tPowerUps::createGauges() {
  map.clear();
  for (int index = 0; index < POWERUP_SLOTS; ++index) {
    map[std::to_string(index)] = tPowerUpGauge::Create(*table, int(float(x) + float(index) * spacing), y, index);
  }
}

std::shared_ptr<tPowerUpGauge> tPowerUps::gauge(int index) const {
  auto it = map.find(std::to_string(index));
  return it == map.end() ? nullptr : it->second;
}

void tPowerUps::doPowerUpEffect(const tPowerUpGauge& slot) {
  table->addEffect("powerup", float(slot.x), float(slot.y));
  table->playSnd("powerup_new", 1, 1);
}

void tPowerUps::setGaugeValues(tPowerUpGauge& slot, float value, int count) {
  slot.val = value;
  slot.num = count;
}

void tPowerUps::setGaugeUndoAlpha(int index) {
  if (auto slot = gauge(index)) slot->undoAlpha = kPowerUpsGlow;
}

void tPowerUps::updateUndoAlpha() {
  for (auto& [key, slot] : map) slot->undoAlpha = std::max(0.0f, slot->undoAlpha - 0.1f);
}

// Only undo and reveal gain here. Undo gains a charge when the grid has no cards out and it holds
// fewer than 5. Reveal below its cap of 3 adds 1 progress; 99 + 1 resets progress to 0 and raises
// the count, e.g. 1 to 2. At the cap progress stays put but the shown values are still refreshed.
void tPowerUps::updatePowerups(int index) {
  iCardPlayer& player = *table->player;
  if (index < 0 || index >= POWERUP_SLOTS || !player.powerUpActive(index)) return;
  const auto slot = gauge(index);
  if (index == POWERUP_UNDO) {
    if (table->grid->cardsOut == 0 && player.powerUpNum(index) < slot->maxNum) {
      player.setPowerUpNum(index, player.powerUpNum(index) + 1);
      doPowerUpEffect(*slot);
    }
  } else if (index == POWERUP_REVEAL) {
    if (player.powerUpNum(index) < slot->maxNum) {
      float progress = player.powerUpProgress(index) + kRevealGaugeGain;
      if (progress >= kPowerUpsGaugeFull) {
        progress = 0;
        player.setPowerUpNum(index, player.powerUpNum(index) + 1);
        doPowerUpEffect(*slot);
        player.setPowerUpNum(index, std::min(player.powerUpNum(index), slot->maxNum));
      }
      player.setPowerUpProgress(index, progress);
    }
    setGaugeValues(*slot, player.powerUpProgress(index), player.powerUpNum(index));
  }
}

// Cleared each call, then set only while the level runs and the wheel rests, to the first slot in
// index order under the pointer. The tooltip body is text 2506 for an inactive slot, text 2009 and
// the cap for an active counter slot, and empty otherwise.
void tPowerUps::updateHoverPowerUp() {
  hoverGauge = nullptr;
  if (table->flags.LEVEL_STATUS != LEVEL_RUNNING || !table->bonusWheelResting()) return;
  const iCardPlayer& player = *table->player;
  for (const auto& [key, slot] : map) {
    if (!pointerOverImage(IMG, float(slot->x), float(slot->y), 0)) continue;
    hoverGauge = slot;
    std::u16string body;
    if (!player.powerUpActive(slot->gaugeType)) {
      body = fetchText(2506);
    } else if (slot->hasCounter) {
      body = fetchText(2009) + u": " + powerUpsDecimal(slot->maxNum);
    }
    table->setToolTip(slot->gaugeName, body);
    return;
  }
}

// Reads the hover that updateHoverPowerUp last set, so that must run first. A click on any slot,
// even an inactive one, clears onForCleanSweep; the scanner slot has no case here, since
// mouseHoldCheck handles it.
void tPowerUps::clickCheck() {
  if (table->flags.LEVEL_STATUS != LEVEL_RUNNING || !hoverGauge) return;
  tCardStack& stack = *table->stack;
  if (stack.flippingCard || !stack.fallingCards.empty() || !table->leftClick()) return;
  iCardPlayer& player = *table->player;
  table->flags.onForCleanSweep = false;
  const int index = hoverGauge->gaugeType;
  if (!player.powerUpActive(index)) return;
  switch (index) {
    case POWERUP_UNDO:
      if (table->canUndo()) setGaugeUndoAlpha(POWERUP_UNDO);
      table->runUndo();
      break;
    case POWERUP_WILDCARD:
      stack.addWildcard();
      break;
    case POWERUP_REVEAL:
      table->grid->revealCards();
      break;
    case POWERUP_SEARCH:
      if (player.powerUpNum(POWERUP_SEARCH) >= 1) setGaugeUndoAlpha(POWERUP_SEARCH);
      searchLocation();
      break;
    default:
      break;
  }
}

// The payout is the cards out plus ten times RandomInt(1, n / 2), e.g. n = 6 gives 6 + 10 *
// RandomInt(1, 3). The charge is spent and searchDone set even when no cards are out.
void tPowerUps::searchLocation() {
  iCardPlayer& player = *table->player;
  if (player.powerUpNum(POWERUP_SEARCH) < 1) return;
  table->flags.searchDone = true;
  const int n = table->grid->cardsOut;
  if (n > 0) {
    const int payout = n + 10 * RandomInt(1, n / 2);
    if (payout > 0) {
      table->playSnd("money_big", 1, 1);
      const auto slot = gauge(POWERUP_SEARCH);
      table->addCashText(slot->x, slot->y, payout, true);
      player.increaseCash(payout);
    }
  }
  player.setPowerUpNum(POWERUP_SEARCH, 0);
  player.copyGaugeValsToHUD();
}

// Called each step. Holding the button on the active scanner slot raises the scanner and fades the
// peek card toward 0.5; releasing on the slot drops both at once; a pointer elsewhere lets the
// card fade out. turnOff without force ignores a scanner already off, so repeated calls play no
// sound.
void tPowerUps::mouseHoldCheck() {
  const std::shared_ptr<tNextCard> next = table->stack->nextCard;
  if (!next) {
    // The last card may leave the stack while the slot is held (a prize draws it): the scanner
    // must not stay up humming over an empty stack.
    if (scanner) scanner->turnOff(false, false);
    return;
  }
  if (hoverGauge && table->flags.LEVEL_STATUS == LEVEL_RUNNING) {
    if (hoverGauge->gaugeType != POWERUP_SCANNER) return;
    if (IsMouseDown(MOUSE_LEFT)) {
      if (!table->player->powerUpActive(POWERUP_SCANNER)) return;
      if (scanner) scanner->turnOn(false);
      next->targetAlpha = 0.5f;
    } else {
      if (scanner) scanner->turnOff(false, false);
      next->targetAlpha = 0;
      next->Alpha = 0;
    }
    return;
  }
  next->targetAlpha = 0;
  if (scanner) scanner->turnOff(false, false);
}

// The bars' positions are whole pixels truncated toward zero every step, so bars sliding in
// (toward 0) move from the first step while bars sliding out wait for a whole pixel of speed.
#include "cardplay/sidebar.h"

#include <algorithm>

#include "cardplay/game_stats.h"
#include "cardplay/level_links.h"
#include "platform/graphics.h"
#include "platform/text_number.h"
#include "shell/draw_routines.h"
#include "shell/game_fonts.h"
#include "shell/game_paths.h"
#include "shell/locale.h"

namespace {

// Speed grows 0.1 per step up to 20 pixels per step, so full speed takes 200 steps.
constexpr float kSpeedLimit = 20;
constexpr float kSidebarAcceleration = 0.1f;
// A highlight set to 2 by noteCardAdded fades out over 40 steps.
constexpr float kHighlightFade = 0.05f;
// The 32-pixel small cards overlap, 7 pixels apart: value 1 at xLeft + 4, value 13 at xLeft + 88.
constexpr int kSlotSpacing = 7;
constexpr int kSmallCardSize = 32;
// The small-card strip holds 52 frames: four suits of 13 values.
constexpr int kValues = 13;
constexpr int TEXT_CARD_STRIP = 2103, TEXT_LAST_RUN = 2101, TEXT_LONGEST_RUN = 2102;
constexpr float kSidebarTextScale = 0.4f;

TImagePtr loadWithHandle(const std::string& file, float hx, float hy) {
  TImagePtr image = LoadImage(dataPath + file);
  if (image) SetImageHandle(image, hx, hy);
  return image;
}

TImagePtr sidebarLoadStrip(const std::string& file, int frames) {
  TImagePtr image = LoadImageStrip(dataPath + file, kSmallCardSize, kSmallCardSize, 0, frames);
  if (image) SetImageHandle(image, 0, 0);
  return image;
}

// One bar's step toward its target.
void slide(int& x, float target, float& speed, std::uint8_t& moving) {
  // Speed keeps its sign when the target changes, so a bar reversed mid-slide first slows through
  // zero. Left bar sliding in: int(-128 + 0.1) = -127 on the first step; sliding out: int(0 - 0.1)
  // = 0, so it stays put for 10 steps until speed reaches -1.
  if (!moving) return;
  if (float(x) > target) {
    speed = std::max(speed - kSidebarAcceleration, -kSpeedLimit);
    // Passing or reaching the target snaps to it and stops, so the second branch never runs in the
    // same step.
    x = int(float(x) + speed);
    if (!(float(x) > target)) {
      x = int(target);
      moving = 0;
      speed = 0;
    }
  }
  if (float(x) < target) {
    speed = std::min(speed + kSidebarAcceleration, kSpeedLimit);
    x = int(float(x) + speed);
    if (float(x) >= target) {
      x = int(target);
      moving = 0;
      speed = 0;
    }
  }
}

std::u16string sidebarNumberText(int n) {
  const std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}

}  // namespace

// Each bar starts one 128-pixel width off its side. The right bar's handle is at its right edge,
// so its visible place, the screen width, puts it flush with the edge.
std::shared_ptr<tSidebar> tSidebar::Create(int y, const tCardTable* table) {
  auto bar = std::make_shared<tSidebar>();
  bar->table = table;
  bar->imgLeft = loadWithHandle("graphics/hud/sidebar_left.png", 0, 64);
  bar->imgRight = loadWithHandle("graphics/hud/sidebar_right.png", 128, 64);
  bar->imgSmallcards = sidebarLoadStrip("graphics/hud/cardsmall.png", 52);
  bar->imgHighlight = LoadImage(dataPath + "graphics/hud/cardsmallhighlight.png");
  if (bar->imgHighlight) CentreImageHandle(bar->imgHighlight);
  bar->imgSmallCardBlank = sidebarLoadStrip("graphics/hud/cardsmallblank.png", 2);
  const float width = GetVirtualWidth();
  bar->xLeft = -128;
  bar->_visibleXLeft = 0;
  bar->_invisibleXLeft = -128;
  bar->xRight = int(width + 128);
  bar->_visibleXRight = width;
  bar->_invisibleXRight = width + 128;
  bar->targetXLeft = bar->_invisibleXLeft;
  bar->targetXRight = bar->_invisibleXRight;
  bar->y = y;
  // Until Update's first refresh the clock shows the statistics' time taken, or zero without
  // statistics.
  bar->time = formatMinSec(table && table->stats ? table->stats->timeTaken : 0);
  return bar;
}

void tSidebar::moveIn() {
  targetXLeft = _visibleXLeft;
  targetXRight = _visibleXRight;
  leftMoving = rightMoving = 1;
}

void tSidebar::moveOut() {
  targetXLeft = _invisibleXLeft;
  targetXRight = _invisibleXRight;
  leftMoving = rightMoving = 1;
}

// The flash starts at 2 so it stays at full brightness for the first 20 steps of its fade.
void tSidebar::noteCardAdded(int value) {
  lastCardAdded = value;
  cardMapHighlightAlpha = 2.0f;
}

void tSidebar::Update() {
  slide(xLeft, targetXLeft, moveSpeedLeft, leftMoving);
  slide(xRight, targetXRight, moveSpeedRight, rightMoving);
  const int ticks = table ? table->ticks() : 0;
  const tGameStats* stats = table ? table->stats.get() : nullptr;
  // The text is rebuilt only when ticks / 10 changes and only while _startTime is not -1.
  if (ticks / 10 != lastTime && stats && stats->_startTime != -1) {
    lastTime = ticks / 10;
    time = formatMinSec((ticks - stats->_startTime) / 10);
  }
  cardMapHighlightAlpha = std::max(cardMapHighlightAlpha - kHighlightFade, 0.0f);
}

void tSidebar::Draw() const {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  drawIfLoaded(imgLeft, float(xLeft), float(y));
  drawIfLoaded(imgRight, float(xRight), float(y));
  SetDrawScale(kSidebarTextScale, kSidebarTextScale);
  const tGameStats* stats = table ? table->stats.get() : nullptr;
  if (uiFont) {
    TBitmapFont& font = *uiFont;
    const float fy = float(y);
    // Every text is placed from xLeft or xRight, so it slides with its bar.
    font.DrawText(fetchText(TEXT_CARD_STRIP), float(xLeft + 64), fy + 1, 1, 1);
    font.DrawText(time, float(xLeft + 12), fy - 38, 1, 0);
    if (stats) {
      font.DrawText(sidebarNumberText(stats->_thisRun), float(xRight - 26), fy - 38, 1, 1);
      font.DrawText(sidebarNumberText(stats->lastRun), float(xRight - 26), fy + 9, 1, 1);
      font.DrawText(sidebarNumberText(stats->longestRun), float(xRight - 26), fy + 36, 1, 1);
    }
    font.DrawText(fetchText(TEXT_LAST_RUN), float(xRight - 102), fy + 9, 1, 0);
    font.DrawText(fetchText(TEXT_LONGEST_RUN), float(xRight - 102), fy + 36, 1, 0);
  }
  drawSmallCards();
}

void tSidebar::drawSmallCards() const {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  auto slotX = [&](int value) { return float(xLeft + 4 + (value - 1) * kSlotSpacing); };
  const float slotY = float(y + 20);
  const tGameStats* stats = table ? table->stats.get() : nullptr;
  for (int v = 1; v <= kValues; ++v) {
    bool collected = false;
    if (stats) {
      const auto it = stats->cardMap.find(cardMapKey(v));
      // A value counts as collected only with a non-empty suit entry; otherwise its blank is
      // drawn, frame 1 for value 13 and frame 0 for the rest.
      collected = it != stats->cardMap.end() && !it->second.empty();
    }
    if (!collected) drawIfLoaded(imgSmallCardBlank, slotX(v), slotY, v == kValues ? 1 : 0);
  }
  if (stats) {
    for (const auto& [key, suitText] : stats->cardMap) {
      // Keys are value text and entries suit text; the frame is suit * 13 + value - 1, e.g. suit
      // 2, value 5 gives frame 30.
      const int value = textToInt(key);
      const int suit = textToInt(suitText);
      // Only faces that exist: a value or suit out of range has no small card.
      if (value < 1 || value > kValues || suit < 0 || suit > 3) continue;
      drawIfLoaded(imgSmallcards, slotX(value), slotY, suit * kValues + value - 1);
    }
  }
  if (cardMapHighlightAlpha > 0) {
    SetBlendMode(EBlend::LIGHT);
    SetDrawAlpha(cardMapHighlightAlpha);
    // Scale runs from 2 at the flash's start down to 1; the +16 centres the centred highlight on
    // the 32-pixel card.
    const float s = 1 + 0.5f * cardMapHighlightAlpha;
    SetDrawScale(s, s);
    drawIfLoaded(imgHighlight, slotX(lastCardAdded) + 16, slotY + 16);
  }
}

// Drawing the power-up slots: available or empty, lit when used or hovered, gauges and counters.
#include <string>

#include "cardplay/level_links.h"
#include "cardplay/power_ups.h"
#include "fonts/bitmap_font.h"
#include "platform/graphics.h"
#include "shell/draw_routines.h"
#include "shell/game_fonts.h"

namespace {
constexpr float kCounterTextScale = 0.4f;
}

// Each call resets the draw state, then draws the slots in index order.
void tPowerUps::Draw() {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  for (const auto& [key, slot] : map) drawSlot(*slot);
}

void tPowerUps::drawSlot(const tPowerUpGauge& slot) {
  const iCardPlayer& player = *table->player;
  const int index = slot.gaugeType;
  const bool available = player.powerUpActive(index);
  const float sx = float(slot.x);
  const float sy = float(slot.y);
  if (available) {
    SetDrawAlpha(1);
    drawIfLoaded(IMG, sx, sy, slot.num == 0 ? index : index + POWERUP_SLOTS);
  } else {
    drawIfLoaded(imgEmpty, sx, sy);
  }
  // The glow is added with light blending and the alpha blend restored, so later slots draw
  // normally.
  if (slot.undoAlpha > 0) {
    SetBlendMode(EBlend::LIGHT);
    SetDrawAlpha(slot.undoAlpha);
    drawIfLoaded(imgUndoGlow, sx, sy);
    SetBlendMode(EBlend::ALPHA);
  }
  SetDrawAlpha(1);
  // The hovered slot gets its lit frame added on top, but only when it is available and holds a
  // charge.
  if (hoverGauge.get() == &slot && player.powerUpNum(index) > 0 && available) {
    SetBlendMode(EBlend::LIGHT);
    drawIfLoaded(IMG, sx, sy, index + POWERUP_SLOTS);
    SetBlendMode(EBlend::ALPHA);
  }
  if (!available) return;
  // The gauge shows only below the cap. The bar is cut to width * val / 100: val 25 on a 64-pixel
  // bar draws 16 pixels.
  if (slot.hasGauge && slot.num < slot.maxNum && imgGauge) {
    drawIfLoaded(imgGauge, sx - 32, sy + 15, 0);
    const float width = float(imgGauge->width()) * slot.val / 100.0f;
    const float height = float(imgGauge->height());
    if (width > 0) DrawSubImage(imgGauge, sx - 32, sy + 15, width, height, 0, 0, width, height, 1);
  }
  if (slot.hasCounter) {
    drawIfLoaded(imgCounter, sx + 34, sy - 18);
    if (uiFont) {
      // The counter digits are drawn at 0.4 scale, and the scale is reset so the next slot's
      // pictures are full size.
      SetDrawScale(kCounterTextScale, kCounterTextScale);
      uiFont->DrawText(std::to_string(slot.num), sx + 34, sy - 27, 0, 1);
      SetDrawScale(1, 1);
    }
  }
}

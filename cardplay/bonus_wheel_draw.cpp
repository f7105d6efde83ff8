// Drawing the prize wheel: the darkening and blue wash under the HUD, the wheel rising into
// place with its blur, buttons and arrow, the prize box and the winning segment's glow.
#include <cmath>

#include "cardplay/bonus_wheel.h"
#include "cardplay/card_graphics.h"
#include "cardplay/level_links.h"
#include "platform/graphics.h"
#include "shell/draw_routines.h"

namespace {
// The wheel is drawn (1 - Alpha) * 300 pixels below its place, so it rises in as it fades in: at
// Alpha 0.5 it sits 150 pixels low, and at Alpha 1 it is in place.
constexpr float kRise = 300;
constexpr float kFrameScale = 1.1f;
// The arrow slides out from the wheel's centre to 150 pixels right of it as Alpha goes from 0 to
// 1.
constexpr float kArrowOffset = 150;
constexpr float kSegHighlightRadius = 50;
}  // namespace

void tBonusWheel::drawOverlay() {
  // While the wheel is hidden, neither the darkening nor the blue wash is drawn.
  if (State == WHEEL_HIDDEN) return;
  const tLevelFlags& flags = table->flags;
  if (!flags.isPaused && flags.LEVEL_STATUS != LEVEL_QUIT) {
    // Black at 0.8 * Alpha, so the fully open wheel dims the table by 80%; the darkening is
    // skipped while paused or quitting, but the blues still draw.
    setDrawState(EBlend::ALPHA, 0, 0, 0, 0, 1, 1, 0.8f * Alpha);
    DrawRect(0, 0, 800, 600);
    SetDrawColour(255, 255, 255);
  }
  drawBlues();
}

void tBonusWheel::drawBlues() {
  if (!cardGraphics) return;
  // The two stretched copies cross-fade: the left one at bluesAlpha and the right one at 0.4 -
  // bluesAlpha. With bluesAlpha 0.1, they draw at 0.1 and 0.3.
  setDrawState(EBlend::LIGHT, 255, 255, 255, 0, 1, 1, bluesAlpha);
  if (cardGraphics->imgBlues) {
    DrawImageStretched(cardGraphics->imgBlues, -200, -200, 800, 1000);
    SetDrawAlpha(0.4f - bluesAlpha);
    DrawImageStretched(cardGraphics->imgBlues, 200, -200, 800, 1000);
  }
  // Leaves the blend mode and alpha at their defaults for whatever draws next.
  SetBlendMode(EBlend::ALPHA);
  SetDrawAlpha(1);
}

void tBonusWheel::Draw() {
  if (State == WHEEL_HIDDEN || !cardGraphics) return;
  const tCardGraphics& g = *cardGraphics;
  const float d = (1 - Alpha) * kRise;
  // The frame is 1.1 times the wheel's scale and grows with Alpha, like the wheel itself.
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, kFrameScale * scale * Alpha, kFrameScale * scale * Alpha, Alpha);
  drawIfLoaded(g.imgFrame, x, y + d);
  SetDrawRotation(angle);
  SetDrawScale(scale * Alpha, scale * Alpha);
  // The blur and the sharp wheel cross-fade on blurAlpha: with Alpha 1 and blurAlpha 1, only the
  // blur shows.
  SetDrawAlpha(Alpha * blurAlpha);
  drawIfLoaded(g.imgWheelBlur, x, y + d);
  SetDrawAlpha(1 - Alpha * blurAlpha);
  drawIfLoaded(g.imgWheel, x, y + d);
  SetDrawRotation(0);
  SetDrawAlpha(Alpha);
  // Button frame 1 is drawn once the stop click is made and frame 0 before it; a hover adds frame
  // buttonOver (2 stop, 3 close), lightened at half alpha.
  drawIfLoaded(g.imgWheelButtons, x, y + d, stopClicked ? 1 : 0);
  if (buttonOver != WHEEL_BUTTON_NONE && !stopClicked) {
    SetBlendMode(EBlend::LIGHT);
    SetDrawAlpha(0.5f * Alpha);
    drawIfLoaded(g.imgWheelButtons, x, y + d, buttonOver);
  }
  SetBlendMode(EBlend::ALPHA);
  SetDrawAlpha(Alpha);
  SetDrawRotation(arrowAngle);
  drawIfLoaded(g.imgWheelArrow, x + kArrowOffset * Alpha, y + d);
  SetDrawRotation(0);
  // The prize box and the segment glow come after the wheel, so they lie on top of it.
  if (infoBox) infoBox->Draw();
  drawSegHighlight();
}

void tBonusWheel::drawSegHighlight() {
  // The glow shows only when the wheel has stopped and is fully open.
  if (spinState != SPIN_STOPPED || State != WHEEL_OPEN || !cardGraphics) return;
  // r is the angle's offset from the nearest segment centre, in [-15, 15). For angle 100:
  // fmod(445, 30) = 25, so r = 10, which is 10 degrees past the centre at 90. Adding 360 keeps
  // fmod's argument positive for angles down to -345.
  const float r = std::fmod(angle + 360 - 15, 30.0f) - 15;
  const double radians = r * M_PI / 180.0;
  SetBlendMode(EBlend::LIGHT);
  SetDrawAlpha(segHighlightAlpha);
  SetDrawRotation(r);
  // The glow sits 50 pixels from the centre in direction r, and it is rotated by r about the image
  // handle set at load.
  drawIfLoaded(cardGraphics->imgSegHighlight, float(x + kSegHighlightRadius * std::cos(radians)),
               float(y + kSegHighlightRadius * std::sin(radians)));
  SetDrawRotation(0);
  SetBlendMode(EBlend::ALPHA);
  SetDrawAlpha(1);
}

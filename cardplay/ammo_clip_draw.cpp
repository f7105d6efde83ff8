// Drawing the clip's slots and the bullets flying into it.
#include "cardplay/ammo_clip.h"
#include "cardplay/level_links.h"
#include "platform/graphics.h"
#include "shell/draw_routines.h"

namespace {
constexpr float kAmmoClipDrawClipScale = 0.85f;
constexpr float kDimmedWithoutGun = 0.75f;
}  // namespace

void tAmmoClip::Draw() {
  const bool gun = hasGun();
  // The whole clip is drawn at 0.75 alpha when the player has no gun, but bullets still show.
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, kAmmoClipDrawClipScale, kAmmoClipDrawClipScale, gun ? 1.0f : kDimmedWithoutGun);
  for (int value = BULLET_LOWEST; value <= BULLET_HIGHEST; ++value) {
    const float sx = float(slotX(value));
    const auto held = map->find(std::to_string(value));
    if (held != map->end() && !held->second.empty()) {
      drawIfLoaded(IMG, sx, float(y), value - 1);
      // The hovered bullet is drawn a second time with additive blending to brighten it.
      if (mouseOver == value) {
        SetBlendMode(EBlend::LIGHT);
        drawIfLoaded(IMG, sx, float(y), value - 1);
        SetBlendMode(EBlend::ALPHA);
      }
    } else {
      drawIfLoaded(IMG, sx, float(y), 0);
    }
    // The glow fades with bulletAlpha, which Update lowers each tick.
    const float glow = bulletAlpha[std::size_t(value)];
    if (glow > 0) {
      SetBlendMode(EBlend::LIGHT);
      SetDrawAlpha(glow);
      drawIfLoaded(imgGlow, sx, float(y));
      SetDrawAlpha(1);
      SetBlendMode(EBlend::ALPHA);
    }
  }
}

// Each bullet's spin image is drawn at full alpha, and the bullet frame over it at spinAlpha. That
// alpha falls 0.05 a tick, so the bullet frame fades out over 20 ticks and only the spin image
// remains.
void tAmmoClip::drawFallingBullets() {
  if (fallingBulletList.empty()) return;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  for (const auto& bullet : fallingBulletList) {
    SetDrawRotation(bullet->spinAngle);
    SetDrawAlpha(1);
    drawIfLoaded(imgSpin, bullet->x, bullet->y);
    SetDrawAlpha(bullet->spinAlpha);
    drawIfLoaded(IMG, bullet->x, bullet->y, bullet->val - 1);
  }
  // Rotation and alpha are reset so later drawing is not turned or faded.
  SetDrawRotation(0);
  SetDrawAlpha(1);
}

// Particles drawn through the drawing layer, leaving its state as it found it.
#include "platform/graphics.h"
#include "platform/particles.h"

namespace {

// The parts of the drawing state that drawing particles changes.
struct tSavedDrawState {
  tSavedDrawState()
      : blend(GetBlendMode()), alpha(GetDrawAlpha()), rotation(GetDrawRotation()),
        scaleX(GetDrawScaleX()), scaleY(GetDrawScaleY()) {
    GetDrawColour(red, green, blue);
  }
  ~tSavedDrawState() {
    SetBlendMode(blend);
    SetDrawColour(red, green, blue);
    SetDrawAlpha(alpha);
    SetDrawRotation(rotation);
    SetDrawScale(scaleX, scaleY);
  }
  EBlend blend;
  int red = 0, green = 0, blue = 0;
  float alpha, rotation, scaleX, scaleY;
};

}  // namespace

void DrawParticles(const TParticleManagerPtr& manager, float tween, int layer) {
  if (!manager) return;
  tSavedDrawState saved;
  SetDrawRotation(0);
  manager->visitSprites(tween, layer, [](const tParticleSprite& sprite) {
    if (!sprite.image) return;
    SetBlendMode(sprite.additive ? EBlend::LIGHT : EBlend::ALPHA);
    SetDrawColour(sprite.red, sprite.green, sprite.blue);
    SetDrawAlpha(sprite.alpha);
    SetDrawScale(sprite.scaleX, sprite.scaleY);
    DrawImage(sprite.image, sprite.x, sprite.y);
  });
}

// Particles on the headless display: where and how they are drawn, and the state left behind.
#include <gtest/gtest.h>

#include "headless_display.h"
#include "platform/particles.h"
#include "platform/particles_library.h"

namespace {

class ParticlesDrawTest : public HeadlessDisplay {
 protected:
  // One particle that stays put: 8 pixels across, in the given colour and blend.
  TParticleManagerPtr oneParticleAt(float x, float y, tParticleColour colour, bool additive) {
    // Rate 1 still shows its first particle on the first update, and a life of 10 seconds keeps it
    // there through the single update below; the one size key holds the particle at 8 pixels
    // across for its whole life.
    tEmitterDef emitter;
    emitter.rate = 1;
    emitter.life = 10;
    emitter.size = {8};
    emitter.colour = {colour};
    emitter.additive = additive;
    TImagePtr image = SolidImage(4, 4, makePixel(255, 255, 255, 255));
    // Centring the handle makes the 8 pixels straddle the particle's position, about 4 on each
    // side, which the first test checks around x 20.
    CentreImageHandle(image);
    auto library = std::make_shared<TEffectsLibrary>(std::vector<tEffectDef>{{"dot", image, {emitter}}});
    TParticleManagerPtr manager = CreateParticleManager(10, 1);
    // With the origin at the middle of a screen of this size, world and screen coordinates
    // coincide, so the position given to setPosition is the pixel checked.
    manager->setScreenSize(WIDTH, HEIGHT);
    manager->setOrigin(WIDTH / 2.0f, HEIGHT / 2.0f);
    TEffectPtr effect = CopyEffect(library, "dot");
    effect->setPosition(x, y);
    manager->addEffect(effect);
    // A manager holds no particles before its first update, so one update is needed before there
    // is anything to draw.
    manager->Update();
    return manager;
  }
};

TEST_F(ParticlesDrawTest, ParticleIsDrawnCentredInItsColourAndSize) {
  DrawParticles(oneParticleAt(20, 20, {200, 0, 0}, false));
  EXPECT_TRUE(NearColour(PixelAt(20, 20), 200, 0, 0));
  EXPECT_TRUE(NearColour(PixelAt(17, 17), 200, 0, 0));
  EXPECT_TRUE(NearColour(PixelAt(23, 23), 200, 0, 0));
  // x 25 is 5 to the right of the centre, beyond the 4-pixel half width, so it must still be the
  // black background.
  EXPECT_TRUE(NearColour(PixelAt(25, 20), 0, 0, 0)) << "8 across, not more";
  EXPECT_TRUE(NearColour(PixelAt(14, 20), 0, 0, 0));
}

TEST_F(ParticlesDrawTest, LightBlendAddsAndTheDrawingOriginMovesParticles) {
  // The grey background gives the light blend something to add to: 100 red over 50 grey gives 150,
  // 50, 50.
  SetClsColour(50, 50, 50);
  Cls();
  // The draw origin moves the whole particle 10 to the right, so its centre lands on x 30 rather
  // than 20.
  SetDrawOrigin(10, 0);
  DrawParticles(oneParticleAt(20, 20, {100, 0, 0}, true));
  EXPECT_TRUE(NearColour(PixelAt(30, 20), 150, 50, 50));
  // x 15 lies well left of the moved square, so it keeps the cleared grey and shows the blend
  // touched nothing outside it.
  EXPECT_TRUE(NearColour(PixelAt(20 - 5, 20), 50, 50, 50));
}

TEST_F(ParticlesDrawTest, DrawingStateIsLeftAsItWas) {
  // Every piece of drawing state is set away from its usual value first, so a change made while
  // drawing particles and not undone would show in the checks below.
  SetBlendMode(EBlend::SHADE);
  SetDrawColour(1, 2, 3);
  SetDrawAlpha(0.25f);
  SetDrawRotation(30);
  SetDrawScale(3, 4);
  DrawParticles(oneParticleAt(20, 20, {200, 0, 0}, true));
  int r, g, b;
  GetDrawColour(r, g, b);
  EXPECT_EQ(GetBlendMode(), EBlend::SHADE);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(g, 2);
  EXPECT_EQ(b, 3);
  EXPECT_FLOAT_EQ(GetDrawAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(GetDrawRotation(), 30);
  EXPECT_FLOAT_EQ(GetDrawScaleX(), 3);
  EXPECT_FLOAT_EQ(GetDrawScaleY(), 4);
  DrawParticles(nullptr);  // nothing to draw is no fault
}

}  // namespace

// The particle simulation without drawing: emission counts, lifetimes, the particle limit,
// soft-kill, pre-run, layers, and where particles end up on screen.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/particles.h"
#include "platform/particles_library.h"

namespace {

// At 60 updates per second: rate 60 emits one particle per update, life 0.5 lasts 30 updates.
tEmitterDef steadyEmitter() {
  tEmitterDef e;
  e.rate = 60;
  e.life = 0.5f;
  return e;
}

class ParticlesTest : public ::testing::Test {
 protected:
  // The update frequency is global, so it is set in both SetUp and TearDown to keep a case that
  // changes it from affecting other tests.
  void SetUp() override { SetParticleUpdateFrequency(60); }
  void TearDown() override { SetParticleUpdateFrequency(60); }

  TEffectPtr copy(const tEmitterDef& emitter, float x = 400, float y = 300) {
    auto library = std::make_shared<TEffectsLibrary>(std::vector<tEffectDef>{{"fx", nullptr, {emitter}}});
    TEffectPtr effect = CopyEffect(library, "fx");
    effect->setPosition(x, y);
    return effect;
  }
  void update(int times) {
    for (int i = 0; i < times; ++i) manager->Update();
  }
  // A tween of 1 places sprites where the latest update left them, and layer -1 visits every
  // layer.
  std::vector<tParticleSprite> sprites(float tween = 1, int layer = -1) {
    std::vector<tParticleSprite> all;
    manager->visitSprites(tween, layer, [&](const tParticleSprite& s) { all.push_back(s); });
    return all;
  }
  // 500 particles shared by 2 layers; some tests replace this manager with one of their own.
  TParticleManagerPtr manager = CreateParticleManager(500, 2);
};

TEST_F(ParticlesTest, EmitsAtItsRateAndEachParticleLivesItsLife) {
  struct tCase {
    float rate, life, hertz;
    int updates, expected;
  } cases[] = {
      {60, 0.5f, 60, 10, 10},   // one per update, none dead yet
      {60, 0.5f, 60, 30, 30},   // the first is about to die
      {60, 0.5f, 60, 100, 30},  // steady: one born, one dies per update
      {30, 0.5f, 60, 10, 5},    // fractions carry over to the next update
      {30, 0.5f, 30, 100, 15},  // fewer updates per second: life is 15 updates
      {1, 0.5f, 60, 20, 1},     // the first particle shows at once, however slow the rate
      {0, 0.5f, 60, 100, 0},
  };
  // Life in updates is life times hertz, and particles per update is rate over hertz: at 30 Hz, a
  // life of 0.5 is 15 updates and rate 30 is one per update, so the count settles at 15.
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "rate " << c.rate << " life " << c.life << " at " << c.hertz << " Hz, "
                                    << c.updates << " updates");
    SetParticleUpdateFrequency(c.hertz);
    // A new manager for each case, made after the frequency is set, so no count carries over from
    // the previous case.
    manager = CreateParticleManager(500, 1);
    tEmitterDef emitter = steadyEmitter();
    emitter.rate = c.rate;
    emitter.life = c.life;
    TEffectPtr effect = copy(emitter);
    manager->addEffect(effect);
    EXPECT_EQ(manager->particleCount(), 0) << "nothing before the first update";
    update(c.updates);
    EXPECT_EQ(manager->particleCount(), c.expected);
    EXPECT_EQ(effect->particleCount(), c.expected);
  }
}

TEST_F(ParticlesTest, EffectWithADurationStopsAndLeavesOnceItsParticlesDie) {
  tEmitterDef emitter = steadyEmitter();
  emitter.duration = 0.25f;  // 15 updates
  TEffectPtr effect = copy(emitter);
  manager->addEffect(effect);
  // A particle born at update n dies at update n + 30, so the first one, born at update 1, is
  // still alive after update 16.
  update(15);
  EXPECT_EQ(manager->particleCount(), 15);
  update(1);
  EXPECT_EQ(manager->particleCount(), 15) << "no emission after the duration";
  // Particles born at updates 1 to 14 die at updates 31 to 44, so after update 44 only the one
  // born at update 15 is left.
  update(28);  // the last particle, born at update 15, dies at update 45
  EXPECT_EQ(manager->particleCount(), 1);
  EXPECT_EQ(manager->effectCount(), 1);
  EXPECT_FALSE(effect->isFinished());
  // The last particle dies at update 45; with no emission left and no particles, the effect is
  // finished and leaves the manager.
  update(1);
  EXPECT_EQ(manager->particleCount(), 0);
  EXPECT_EQ(manager->effectCount(), 0);
  EXPECT_TRUE(effect->isFinished());
}

TEST_F(ParticlesTest, SoftKillStopsEmittingAndLetsParticlesLiveOut) {
  TEffectPtr effect = copy(steadyEmitter());
  manager->addEffect(effect);
  // After 40 updates the count is steady at 30, made of the particles born at updates 11 to 40.
  update(40);
  effect->softKill();
  EXPECT_TRUE(effect->isSoftKilled());
  update(1);
  EXPECT_EQ(manager->particleCount(), 29) << "one died, none born";
  // Particles born at updates 12 to 39 die at updates 42 to 69, leaving the one born at update 40,
  // which dies at update 70.
  update(28);
  EXPECT_EQ(manager->particleCount(), 1);
  EXPECT_EQ(manager->effectCount(), 1);
  update(1);
  EXPECT_EQ(manager->particleCount(), 0);
  EXPECT_EQ(manager->effectCount(), 0);
  EXPECT_TRUE(effect->isFinished());
}

TEST_F(ParticlesTest, ParticleLimitIsSharedByAllEffectsAndLayers) {
  // Two effects at ten particles per update on different layers reach 20 after the first update,
  // so the shared limit of 25 is met by the third.
  manager = CreateParticleManager(25, 2);
  tEmitterDef burst = steadyEmitter();
  burst.rate = 600;  // ten per update
  TEffectPtr first = copy(burst), second = copy(burst);
  manager->addEffect(first, 0);
  manager->addEffect(second, 1);
  for (int i = 0; i < 60; ++i) {
    manager->Update();
    ASSERT_LE(manager->particleCount(), 25);
  }
  EXPECT_EQ(manager->particleCount(), 25);
  EXPECT_EQ(first->particleCount() + second->particleCount(), 25);
  // Room made by dying particles is taken up again.
  first->softKill();
  // Once first's particles have all died, after its 30-update life, second takes up the room they
  // leave until the manager is back at 25.
  update(31);
  EXPECT_EQ(first->particleCount(), 0);
  EXPECT_EQ(second->particleCount(), 25);
}

TEST_F(ParticlesTest, PreRunAdvancesOnlyTheNewEffect) {
  TEffectPtr running = copy(steadyEmitter());
  manager->addEffect(running);
  update(5);
  TEffectPtr preRun = copy(steadyEmitter());
  // The third argument runs the new effect for 100 updates as it is added; 100 updates is past its
  // 30-update life, so it is already at its steady 30.
  manager->addEffect(preRun, 0, 100);
  EXPECT_EQ(preRun->particleCount(), 30) << "already in its steady state";
  EXPECT_EQ(running->particleCount(), 5);
  EXPECT_EQ(manager->particleCount(), 35);
  update(1);
  EXPECT_EQ(preRun->particleCount(), 30);
  EXPECT_EQ(running->particleCount(), 6);
}

TEST_F(ParticlesTest, PreRunOfAShortEffectCanUseItUp) {
  tEmitterDef once = steadyEmitter();
  once.duration = 0.1f;
  TEffectPtr effect = copy(once);
  // A duration of 0.1 is 6 updates; 50 updates cover those 6 and the 30-update life of the last
  // particle, so the effect ends during its pre-run and is never counted.
  manager->addEffect(effect, 0, 50);
  EXPECT_TRUE(effect->isFinished());
  EXPECT_EQ(manager->effectCount(), 0);
}

TEST_F(ParticlesTest, ParticlesFlyAtTheirSpeedAndFallWithGravity) {
  tEmitterDef emitter = steadyEmitter();
  emitter.rate = 1;  // one particle from the first update, the next a second later
  emitter.life = 2;
  emitter.speed = 120;  // 2 pixels per update
  emitter.angle = 0;
  // 3600 pixels per second per second at 60 Hz is 3600 / 3600 = 1 pixel per update per update.
  emitter.gravity = 3600;  // 1 pixel per update per update
  manager->addEffect(copy(emitter, 100, 100));
  update(1);
  ASSERT_EQ(sprites().size(), 1u);
  EXPECT_FLOAT_EQ(sprites()[0].x, 100);
  EXPECT_FLOAT_EQ(sprites()[0].y, 100);
  // x gains 2 per update, 6 in all; y's speed grows by 1 each update, giving 1 + 2 + 3 = 6.
  update(3);  // y moves 1, 2 and 3 pixels
  EXPECT_NEAR(sprites()[0].x, 106, 1e-3);
  EXPECT_NEAR(sprites()[0].y, 106, 1e-3);
  // Halfway between the last two updates.
  EXPECT_NEAR(sprites(0.5f)[0].x, 105, 1e-3);
  // Between the last two updates x goes from 104 to 106 and y from 103 to 106, so the halfway
  // values are 105 and 104.5.
  EXPECT_NEAR(sprites(0.5f)[0].y, 104.5f, 1e-3);
}

TEST_F(ParticlesTest, DirectionAndSpreadFollowTheAngle) {
  tEmitterDef emitter = steadyEmitter();
  emitter.rate = 600;
  emitter.speed = 60;
  emitter.angle = 90;  // down
  // A spread of 60 degrees allows up to 30 degrees to either side of straight down.
  emitter.spread = 60;
  manager->addEffect(copy(emitter, 400, 300));
  update(2);
  auto all = sprites();
  ASSERT_EQ(all.size(), 20u);
  int movedSideways = 0;
  for (const auto& s : all) {
    if (s.y == 300) continue;  // born in the last update
    float dx = s.x - 400, dy = s.y - 300;
    EXPECT_GT(dy, 0);
    // atan2(dx, dy) measures the angle from straight down, which must stay within half the spread.
    EXPECT_LE(std::abs(std::atan2(dx, dy)), 30.01f * 3.14159265f / 180);
    movedSideways += std::abs(dx) > 0.01f;
  }
  EXPECT_GT(movedSideways, 0) << "the spread scatters the directions";
}

TEST_F(ParticlesTest, MovingEffectLeavesATrailWhereItWent) {
  tEmitterDef emitter = steadyEmitter();
  emitter.rate = 240;  // four per update
  TEffectPtr effect = copy(emitter, 0, 50);
  manager->setOrigin(0, 0);
  manager->addEffect(effect);
  update(1);
  effect->setPosition(40, 50);
  // Between the two updates the effect moved from x 0 to 40, and this update's four particles are
  // placed along that path at 10, 20, 30 and 40 instead of all at 40.
  update(1);
  std::vector<float> xs;
  for (const auto& s : sprites()) xs.push_back(s.x - 400);  // back to world units
  EXPECT_EQ(xs, (std::vector<float>{0, 0, 0, 0, 10, 20, 30, 40}));
}

TEST_F(ParticlesTest, OriginZoomAndScreenSizePlaceAndCullSprites) {
  struct tCase {
    float worldX, originX, zoom;
    int screenWidth;
    bool visible;
    float screenX;
  } cases[] = {
      {400, 400, 1, 800, true, 400},  {1653, 1600, 1, 800, true, 453}, {1000, 400, 1, 800, false, 0},
      {410, 400, 2, 800, true, 420},  {520, 400, 1, 200, false, 0},    {-10, 400, 1, 800, false, 0},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "world x " << c.worldX << " origin " << c.originX << " zoom " << c.zoom);
    manager = CreateParticleManager(10, 1);
    manager->setScreenSize(c.screenWidth, 600);
    manager->setOrigin(c.originX, 300, c.zoom);
    manager->addEffect(copy(steadyEmitter(), c.worldX, 300));
    update(1);
    auto all = sprites();
    ASSERT_EQ(all.size(), c.visible ? 1u : 0u);
    // Culling hides a particle from visitSprites only; it stays alive and counted.
    EXPECT_EQ(manager->particleCount(), 1) << "culling hides, it does not remove";
    if (c.visible) {
      EXPECT_FLOAT_EQ(all[0].x, c.screenX);
      EXPECT_FLOAT_EQ(all[0].y, float(600) / 2);
    }
  }
}

TEST_F(ParticlesTest, SizeAlphaAndColourFollowTheKeysOverLife) {
  tEmitterDef emitter = steadyEmitter();
  emitter.rate = 1;
  emitter.life = 1;  // 60 updates
  emitter.size = {10, 30};
  emitter.alpha = {0, 1, 0};
  emitter.colour = {{255, 0, 0}, {0, 0, 255}};
  emitter.additive = true;
  TEffectPtr effect = copy(emitter);
  effect->setSizeFactor(2, 1);
  manager->addEffect(effect);
  // A life of 1 is 60 updates; after 31 updates the particle is 30 updates old, halfway through
  // its life.
  update(31);  // the particle is half its life old
  auto all = sprites();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_NEAR(all[0].alpha, 1, 1e-4);
  // Without an image, the size is used as the scale itself: halfway between 10 and 30 is 20.
  EXPECT_NEAR(all[0].scaleY, 20, 1e-3) << "size across without an image";
  EXPECT_NEAR(all[0].scaleX, 40, 1e-3) << "stretched by the size factor";
  // Halfway from red to blue gives 127.5 in each of the two channels, hence the tolerance of 1.
  EXPECT_NEAR(all[0].red, 128, 1);
  EXPECT_NEAR(all[0].blue, 128, 1);
  EXPECT_EQ(all[0].green, 0);
  EXPECT_TRUE(all[0].additive);
}

// The keys sit evenly over a life from 0 to 1, so three keys lie at 0, 0.5 and 1; t = 0.75 is
// halfway from 1 to 0, giving 0.5, and t outside 0 to 1 takes the first or last key.
TEST(ParticleKeys, SampleBetweenEvenlySpreadKeys) {
  struct tCase {
    std::vector<float> keys;
    float t, expected;
  } cases[] = {
      {{5}, 0.7f, 5},         {{0, 10}, 0, 0},       {{0, 10}, 0.25f, 2.5f}, {{0, 10}, 1, 10},
      {{0, 1, 0}, 0.5f, 1},   {{0, 1, 0}, 0.75f, 0.5f}, {{0, 10}, 1.5f, 10},  {{0, 10}, -1, 0},
  };
  for (const tCase& c : cases) EXPECT_FLOAT_EQ(SampleKeys(c.keys, c.t), c.expected) << "t " << c.t;
}

TEST_F(ParticlesTest, LayersKeepTheirOwnEffects) {
  manager->addEffect(copy(steadyEmitter()), 0);
  manager->addEffect(copy(steadyEmitter()), 1);
  // The manager has layers 0 and 1 only, so this effect and the next are not added.
  manager->addEffect(copy(steadyEmitter()), 2);   // no such layer
  manager->addEffect(copy(steadyEmitter()), -1);  // nor this
  update(3);
  EXPECT_EQ(manager->effectCount(), 2);
  EXPECT_EQ(sprites(1, 0).size(), 3u);
  EXPECT_EQ(sprites(1, 1).size(), 3u);
  EXPECT_EQ(sprites(1, -1).size(), 6u);
}

TEST_F(ParticlesTest, ClearAllEmptiesTheManagerAndEffectsCanBeAddedAgain) {
  TEffectPtr effect = copy(steadyEmitter());
  manager->addEffect(effect);
  // Adding an effect already held by the manager does not add it a second time, so the count stays
  // at one particle per update.
  manager->addEffect(effect);  // once is enough
  update(10);
  EXPECT_EQ(manager->particleCount(), 10);
  // clearAll also empties each effect's particles, which is why the effect reports 0 too and emits
  // from the start when added again.
  manager->clearAll();
  EXPECT_EQ(manager->particleCount(), 0);
  EXPECT_EQ(manager->effectCount(), 0);
  EXPECT_EQ(effect->particleCount(), 0);
  manager->addEffect(effect);
  update(1);
  EXPECT_EQ(manager->particleCount(), 1);
}

TEST(CopyEffect, GivesIndependentCopiesOfNamedEffectsOnly) {
  tEmitterDef emitter;
  auto library = std::make_shared<TEffectsLibrary>(
      std::vector<tEffectDef>{{"glow", nullptr, {emitter}}, {"award", nullptr, {emitter}}});
  EXPECT_EQ(CopyEffect(library, "missing"), nullptr);
  // A null library gives no copy, just as a name it does not hold does.
  EXPECT_EQ(CopyEffect(nullptr, "glow"), nullptr);
  TEffectPtr a = CopyEffect(library, "glow"), b = CopyEffect(library, "glow");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "glow");
  // Position and soft-kill changed on one copy leave the other copy of the same definition
  // untouched.
  a->setPosition(5, 6);
  a->softKill();
  EXPECT_EQ(b->x(), 0);
  EXPECT_FALSE(b->isSoftKilled());
}

}  // namespace

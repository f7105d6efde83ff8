// The level-end sky and fireworks: when rockets may go up, the draws of a launch and a burst in
// order, the flight, the sky's alpha both ways, and the effects each step asks for.
#include <gtest/gtest.h>

#include "card_table_fixture.h"
#include "cardplay/fireworks.h"
#include "platform/graphics.h"
#include "platform/particles_library.h"
#include "random_replay.h"
#include "shell/game_paths.h"

namespace {

// A library holding the named effects, each a slow emitter without a picture.
TEffectsLibraryPtr libraryOf(const std::vector<std::string>& names) {
  std::vector<tEffectDef> defs;
  for (const auto& name : names) {
    tEffectDef def;
    def.name = name;
    def.emitters.push_back(tEmitterDef{});
    defs.push_back(def);
  }
  return std::make_shared<TEffectsLibrary>(defs);
}

// The rocket trail effect plus five burst effects; the burst number drawn picks one of explode1 to
// explode5.
const std::vector<std::string> kAllEffects{"firework", "explode1", "explode2", "explode3", "explode4", "explode5"};

class FireworksTest : public CardTableTest {
 protected:
  std::unique_ptr<tFireworks> fw;

  void SetUp() override {
    CardTableTest::SetUp();
    SetVirtualResolution(800, 600);
    fw = std::make_unique<tFireworks>(table.get());
    fw->fxLib = libraryOf(kAllEffects);
    // The clock starts at 1 for every test. Launches compare it with nextAt, so tests set it
    // explicitly before relying on a launch.
    tickCount = 1;
  }

  void complete(bool perfect) {
    table->flags.LEVEL_STATUS = LEVEL_COMPLETE;
    table->flags.gotPerfect = perfect;
  }
  // Updates until launching is switched on; the number of updates.
  int updatesUntilEmitting() {
    // Gives up after 200 updates and returns -1, so a sky that never passes half shows up as a
    // failed count rather than a hang.
    for (int n = 1; n <= 200; ++n) {
      fw->Update();
      if (fw->canEmit) return n;
    }
    return -1;
  }
};

TEST_F(FireworksTest, TheSkyFadesInOnlyForACompleteLevelAndRocketsOnlyForAPerfectOne) {
  struct {
    int status;
    bool perfect;
    float alphaAfter100;
    bool rockets;
  } cases[] = {
      {LEVEL_RUNNING, true, 0, false},
      {LEVEL_QUIT, true, 0, false},
      {LEVEL_COMPLETE, false, 1, false},
      {LEVEL_COMPLETE, true, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.status << (c.perfect ? " perfect" : ""));
    // A fresh fireworks object and an empty log for each case, so no alpha or rocket carries over
    // between cases.
    fw = std::make_unique<tFireworks>(table.get());
    fw->fxLib = libraryOf(kAllEffects);
    log = {};
    table->flags.LEVEL_STATUS = c.status;
    table->flags.gotPerfect = c.perfect;
    for (int i = 0; i < 100; ++i) {
      fw->Update();
      ++tickCount;
    }
    // Alpha rises 0.01 per update while the level is complete, so 100 updates reach 1; for a
    // running or quit level it stays 0.
    EXPECT_NEAR(fw->Alpha, c.alphaAfter100, 1e-5);
    EXPECT_EQ(log.played("firework_launch"), c.rockets);
    // Fifty more updates must not lift alpha past 1.
    for (int i = 0; i < 50; ++i) fw->Update();
    EXPECT_LE(fw->Alpha, 1.0f);
  }
}

TEST_F(FireworksTest, LaunchingStartsPastHalfAlphaAndTheFirstRocketGoesUpOneStepLater) {
  complete(true);
  const int n = updatesUntilEmitting();
  EXPECT_GT(fw->Alpha, 0.5f);
  EXPECT_LE(fw->Alpha - 0.01f, 0.5f) << "switched on by the first step past one half";
  EXPECT_TRUE(fw->trails.empty()) << "launching goes on after the launch test of the step";
  // Fifty updates of 0.01 reach exactly 0.5, which is not past half, so the 51st update switches
  // launching on.
  EXPECT_EQ(n, 51);
  fw->Update();
  EXPECT_EQ(fw->trails.size(), 1u);
  // The next launch is set a drawn 10 to 40 ticks ahead of the step that launched.
  EXPECT_GE(fw->nextAt, tickCount + 10);
  EXPECT_LE(fw->nextAt, tickCount + 40);
}

TEST_F(FireworksTest, ALaunchWaitsUntilTheClockPassesNextAt) {
  complete(true);
  fw->Alpha = 1;
  fw->canEmit = 1;
  // Launching is forced on at full sky so that only the clock decides.
  fw->nextAt = 20;
  struct {
    int ticks;
    std::size_t rockets;
  } steps[] = {{19, 0}, {20, 0}, {21, 1}, {22, 1}};
  // The log is not cleared between steps, so the counts are cumulative. The launch at 21 moves
  // nextAt to at least 31, which keeps the count at one for tick 22.
  for (const auto& s : steps) {
    tickCount = s.ticks;
    fw->Update();
    std::size_t launched = 0;
    for (const auto& snd : log.sounds) launched += snd.name == "firework_launch";
    EXPECT_EQ(launched, s.rockets) << "at tick " << s.ticks;
  }
}

TEST_F(FireworksTest, ALaunchDrawsDelayXSpeedsRateAndVolumeInOrder) {
  complete(true);
  for (std::uint32_t seed : {1u, 42u, 31337u}) {
    SCOPED_TRACE(seed);
    fw->trails.clear();
    log = {};
    fw->Alpha = 1;
    fw->canEmit = 1;
    fw->nextAt = 0;
    tickCount = 100;
    // tDrawReplay repeats the sequence the same seed gives, so the draws below must be read in the
    // order Update makes them. Reordering the draws in Update breaks this test.
    SeedRandom(seed);
    fw->Update();
    tDrawReplay r(seed);
    const int delay = r.whole(10, 40);
    const int x = r.whole(100, 600);
    const float xSpeed = float(r.real(-1, 1));
    const int ySpeed = r.whole(-6, -4);
    const double rate = r.real(0.8, 1.0);
    const double volume = r.real(0.5, 1.0);
    EXPECT_EQ(fw->nextAt, 100 + delay);
    ASSERT_EQ(fw->trails.size(), 1u);
    const tFireworkTrail& t = *fw->trails.front();
    // The rocket moved once already in the step that launched it.
    EXPECT_FLOAT_EQ(t.x, float(x) + xSpeed);
    EXPECT_FLOAT_EQ(t.ySpeed, float(ySpeed) + 0.05f);
    // The rocket starts at y 600, the bottom of the virtual screen. One step adds 0.05 to its
    // speed and then moves by it: a drawn speed of -5 becomes -4.95 and y becomes 595.05.
    EXPECT_FLOAT_EQ(t.y, 600 + float(ySpeed) + 0.05f);
    ASSERT_NE(t.effect, nullptr);
    EXPECT_EQ(t.effect->name(), "firework");
    EXPECT_FLOAT_EQ(t.effect->x(), t.x);
    EXPECT_FLOAT_EQ(t.effect->y(), t.y);
    ASSERT_EQ(log.sounds.size(), 1u);
    EXPECT_EQ(log.sounds[0].name, "firework_launch");
    EXPECT_DOUBLE_EQ(log.sounds[0].rate, rate);
    EXPECT_DOUBLE_EQ(log.sounds[0].volume, volume);
  }
}

TEST_F(FireworksTest, ARocketBurstsWhenItSlowsPastOneOrClimbsAbove320) {
  // The level is not perfect, so no new rocket joins during the update being tested.
  complete(false);
  fw->Alpha = 1;
  struct {
    float y, ySpeed;
    bool bursts;
  } cases[] = {
      {500, -1.0f, true},    // -0.95 is above -1
      {500, -1.2f, false},
      {321, -1.5f, true},    // 319.55 is above 320 on the screen
      {322, -1.5f, false},
  };
  for (const auto& c : cases) {
    fw->trails.clear();
    auto t = std::make_shared<tFireworkTrail>();
    t->x = 300;
    t->y = c.y;
    t->ySpeed = c.ySpeed;
    t->effect = CopyEffect(fw->fxLib, "firework");
    // The trail effect is added to the manager as a launch would add it, so the burst's soft kill
    // can be checked on it.
    fw->ParticleManager->addEffect(t->effect, 0);
    fw->trails.push_back(t);
    fw->Update();
    EXPECT_EQ(fw->trails.empty(), c.bursts) << c.y << " " << c.ySpeed;
    EXPECT_EQ(t->effect->isSoftKilled(), c.bursts);
  }
}

TEST_F(FireworksTest, ABurstDrawsItsEffectThenRateVolumeAndSoundNumber) {
  for (std::uint32_t seed : {2u, 9u, 123u, 4096u}) {
    SCOPED_TRACE(seed);
    tDrawReplay r(seed);
    // A burst draws in this order: effect number 1 to 5, then rate, then volume, then sound number
    // 1 to 5.
    const int effect = r.whole(1, 5);
    const double rate = r.real(0.8, 1.0);
    const double volume = r.real(0.5, 1.0);
    const int sound = r.whole(1, 5);
    // Only the predicted burst is in the library: the manager gains an effect only for it.
    for (bool predicted : {true, false}) {
      fw = std::make_unique<tFireworks>(table.get());
      // A different number in 1 to 5: 5 gives 1 and 3 gives 4. With only that effect in the
      // library the burst finds nothing to show, yet it must still make every draw, so the sound
      // checks hold both ways.
      const int other = effect % 5 + 1;
      fw->fxLib = libraryOf({"explode" + std::to_string(predicted ? effect : other)});
      log = {};
      SeedRandom(seed);
      fw->addFireworkExplosion(250, 260);
      EXPECT_EQ(fw->ParticleManager->effectCount(), predicted ? 1 : 0);
      ASSERT_EQ(log.sounds.size(), 1u);
      EXPECT_EQ(log.sounds[0].name, "firework" + std::to_string(sound));
      EXPECT_DOUBLE_EQ(log.sounds[0].rate, rate);
      EXPECT_DOUBLE_EQ(log.sounds[0].volume, volume);
    }
  }
}

TEST_F(FireworksTest, ARetryFadesTheSkyStopsLaunchingAndFreezesRockets) {
  complete(true);
  // 120 updates of a perfect level are enough to launch at least one rocket.
  for (int i = 0; i < 120; ++i) {
    fw->Update();
    ++tickCount;
  }
  ASSERT_FALSE(fw->trails.empty());
  const float y = fw->trails.front()->y;
  // The level is back to running, as on a retry.
  table->flags.LEVEL_STATUS = LEVEL_RUNNING;
  table->flags.gotPerfect = false;
  const std::size_t sounds = log.sounds.size();
  fw->Update();
  // Alpha falls 0.1 per update once the level is no longer complete.
  EXPECT_FLOAT_EQ(fw->Alpha, 0.9f);
  EXPECT_EQ(fw->canEmit, 0);
  for (int i = 0; i < 30; ++i) {
    fw->Update();
    // The large clock jumps pass any nextAt. No launch shows that launching is off, and the rocket
    // keeps its y while the level runs.
    tickCount += 50;
  }
  EXPECT_EQ(fw->Alpha, 0.0f);
  EXPECT_EQ(fw->trails.front()->y, y);
  EXPECT_EQ(log.sounds.size(), sounds) << "no launch and no burst";
}

TEST_F(FireworksTest, AMissingSkyIsSaidOnStandardErrorNamingThePicture) {
  const std::string saved = dataPath;
  dataPath = "/nonexistent-quarrendel-folder/";
  ::testing::internal::CaptureStderr();
  const tFireworks withoutSky(table.get());
  const std::string said = ::testing::internal::GetCapturedStderr();
  // The path is restored before the checks, so a failed expectation cannot leave it changed for
  // later tests.
  dataPath = saved;
  EXPECT_FALSE(withoutSky.imgBkg);
  EXPECT_NE(said.find("The picture graphics/backgrounds/skyscape.jpg cannot be loaded: levels end without sky and "
                      "fireworks\n"),
            std::string::npos)
      << said;
}

TEST_F(FireworksTest, WithoutItsLibraryRocketsStillFlyAndBurstSilentlyOfParticles) {
  complete(true);
  // With no library, CopyEffect has nothing to copy, but rockets must still launch and burst.
  fw->fxLib = nullptr;
  for (int i = 0; i < 300; ++i) {
    fw->Update();
    ++tickCount;
  }
  EXPECT_TRUE(log.played("firework_launch"));
  EXPECT_EQ(fw->ParticleManager->effectCount(), 0);
}

class FireworksDrawing : public FireworksTest {
 protected:
  void SetUp() override {
    // A failed display open returns from SetUp before the fixture builds its fireworks.
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    FireworksTest::SetUp();
  }
  tPixel drawnAt(int x, int y) {
    // Clears to opaque black, so any other colour read back comes from Draw.
    SetClsColour(0, 0, 0);
    Cls();
    fw->Draw();
    return GrabBackBuffer(0, 0, 800, 600).ReadPixel(x, y);
  }
};

TEST_F(FireworksDrawing, TheSkyIsStretchedOverTheScreenAtItsAlpha) {
  // A 4×4 opaque sky with blue 200, which must be stretched to reach both corners of the 800×600
  // screen.
  fw->imgBkg = CreateImageFromPixmap(TPixmap(4, 4, makePixel(255, 0, 0, 200)), 0);
  fw->Alpha = 1;
  EXPECT_EQ(drawnAt(0, 0), makePixel(255, 0, 0, 200));
  EXPECT_EQ(drawnAt(799, 599), makePixel(255, 0, 0, 200));
  fw->Alpha = 0.5f;
  // At alpha 0.5 over black, the blue channel is about half of 200.
  EXPECT_NEAR(pixelBlue(drawnAt(400, 300)), 100, 2);
}

TEST_F(FireworksDrawing, WithoutTheSkyNothingIsDrawnNotEvenParticles) {
  tEffectDef bright;
  bright.name = "firework";
  bright.image = CreateImageFromPixmap(TPixmap(8, 8, makePixel(255, 255, 255, 255)), 0);
  CentreImageHandle(bright.image);
  tEmitterDef e;
  // A high emit rate and large particles, so that five particle updates leave visible particles at
  // the centre.
  e.rate = 600;
  e.size = {40};
  bright.emitters.push_back(e);
  fw->fxLib = std::make_shared<TEffectsLibrary>(std::vector<tEffectDef>{bright});
  fw->imgBkg = nullptr;
  auto effect = CopyEffect(fw->fxLib, "firework");
  effect->setPosition(400, 300);
  fw->ParticleManager->addEffect(effect, 0);
  for (int i = 0; i < 5; ++i) fw->ParticleManager->Update();
  ASSERT_GT(fw->ParticleManager->particleCount(), 0);
  // The pixel is still the cleared black: without the sky, Draw draws nothing, particles included.
  EXPECT_EQ(drawnAt(400, 300), makePixel(255, 0, 0, 0));
  fw->imgBkg = CreateImageFromPixmap(TPixmap(4, 4, makePixel(255, 0, 0, 0)), 0);
  fw->Alpha = 1;
  EXPECT_NE(drawnAt(400, 300), makePixel(255, 0, 0, 0)) << "with the sky the particles show";
}

}  // namespace

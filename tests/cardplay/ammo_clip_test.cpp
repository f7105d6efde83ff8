// The ammo clip: when a removed card may drop a bullet and which, its flight into the slot,
// firing a bullet onto the base pile, and taking a level's bullet changes back.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "mechanics_fixture.h"

namespace {

// A millisecond clock value whose reseed makes the drop's 1-in-10 draw come out as wanted, and
// whose next draws (the value choice) satisfy more.
std::uint32_t findMillis(bool lucky, const std::function<bool(tReplay&)>& thenDraws = nullptr) {
  // Scans clock values in order and reseeds a replay from each. The first integer(1, 10) draw
  // equal to 5 is the drop. thenDraws reads the draws that follow from the same replay. If nothing
  // matches below 400000, the test fails and 0 is returned.
  for (std::uint32_t ms = 1000; ms < 400000; ++ms) {
    tReplay r(ms);
    if ((r.integer(1, 10) == 5) != lucky) continue;
    if (!thenDraws || thenDraws(r)) return ms;
  }
  ADD_FAILURE() << "no clock value found";
  return 0;
}

// Each test starts with ten cards of values 1 to 10, the gun held and 4 cards left.
class AmmoClipTest : public MechanicsTest {
 protected:
  void SetUp() override {
    MechanicsTest::SetUp();
    rowOfCards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11);
    player->gun = true;
    grid().cardsOut = 4;  // late in the level: 4 of 10 left
    // The collision layer is rebuilt after the image is set, and again in holdBullets whenever the
    // held set changes, because hoverableValues reads slots from that layer.
    clip().IMG = solidStrip(9, 32, 64, true);
    clip().refreshCollisionLayer();
  }

  // Replaces the profile's carried bullets. Each value is stored as decimal text, both as key and
  // as value.
  void holdBullets(std::set<int> values) {
    player->carried.clear();
    for (int v : values) player->carried[std::to_string(v)] = std::to_string(v);
    clip().refreshCollisionLayer();
  }

  // Bullet values run from 2 to 9 throughout these tests.
  std::set<int> heldValues() {
    std::set<int> values;
    for (int v = 2; v <= 9; ++v) {
      if (clip().holds(v)) values.insert(v);
    }
    return values;
  }

  // The bullet values registered in the clip's collision layer, read back by hovering each slot.
  std::set<int> hoverableValues() {
    std::set<int> values;
    for (int v = 2; v <= 9; ++v) {
      // Update sets mouseOver to the value of the slot under the pointer, or to 0 when no slot
      // answers.
      ScriptMouseMove(float(clip().slotX(v)), float(clip().y));
      clip().Update();
      if (clip().mouseOver) values.insert(clip().mouseOver);
    }
    return values;
  }
};

// Each case turns off exactly one condition of the "allowed" row. Five of ten cards left is 50 per
// cent, above the 40 per cent limit. A drop sets bulletAwarded and plays bullet_drop; a miss
// leaves the flag as it was.
TEST_F(AmmoClipTest, ABulletDropsOnlyLateInALevelThatAllowsOne) {
  const std::uint32_t lucky = findMillis(true);
  const std::uint32_t unlucky = findMillis(false);
  struct {
    const char* name;
    bool gun;
    bool awarded;
    int cardsOut;
    std::uint32_t millis;
    std::set<int> held;
    bool drops;
  } cases[] = {
      {"allowed", true, false, 4, lucky, {}, true},
      {"no gun", false, false, 4, lucky, {}, false},
      {"level already had its bullet", true, true, 4, lucky, {}, false},
      {"more than 40 per cent left", true, false, 5, lucky, {}, false},
      {"one in ten missed", true, false, 4, unlucky, {}, false},
      {"clip full", true, false, 4, lucky, {2, 3, 4, 5, 6, 7, 8, 9}, false},
  };
  for (const auto& c : cases) {
    // SetUp runs again for each case so the grid, clip and profile start fresh.
    SetUp();
    player->gun = c.gun;
    table->flags.bulletAwarded = c.awarded;
    grid().cardsOut = c.cardsOut;
    holdBullets(c.held);
    SetDrivenClock(true, int(c.millis));
    const int value = clip().addFallingBullet(100, 200);
    EXPECT_EQ(value != 0, c.drops) << c.name;
    EXPECT_EQ(clip().fallingBulletList.size(), c.drops ? 1u : 0u) << c.name;
    EXPECT_EQ(table->flags.bulletAwarded, c.drops || c.awarded) << c.name;
    EXPECT_EQ(log.played("bullet_drop"), c.drops) << c.name;
  }
}

// The unlucky clock value makes the 1-in-10 check fail, so only that one draw is used after a
// reseed. With 4 cards out, the next unit draw is the clock replay's second draw. With 5 out no
// reseed happens, so the stream seeded with 77 continues untouched.
TEST_F(AmmoClipTest, ADropReseedsFromTheClockOnceTheFirstTwoChecksPass) {
  struct {
    int cardsOut;
    bool reseeds;
  } cases[] = {{4, true}, {5, false}};
  for (const auto& c : cases) {
    SetUp();
    grid().cardsOut = c.cardsOut;
    const std::uint32_t ms = findMillis(false);
    SetDrivenClock(true, int(ms));
    SeedRandom(77);
    clip().addFallingBullet(100, 200);
    tReplay fromClock(ms);
    fromClock.skip(1);
    tReplay fromSeed(77);
    const double next = RandomUnit();
    EXPECT_EQ(next, c.reseeds ? fromClock.unit() : fromSeed.unit()) << "cards out " << c.cardsOut;
  }
}

TEST_F(AmmoClipTest, TheValueIsDrawnUpToFiveTimesThenTheLowestFreeOne) {
  // Held 3 to 7 and a 9 in the air leave 2 and 8 free. Two clock values: one whose five draws
  // all hit taken values (the lowest free value follows), one whose third draw is the 8.
  const std::set<int> held = {3, 4, 5, 6, 7};
  // A bullet still in the air (9) counts as taken, the same as one in the clip.
  auto taken = [&](int v) { return held.count(v) != 0 || v == 9; };
  const std::uint32_t allTaken = findMillis(true, [&](tReplay& r) {
    for (int i = 0; i < 5; ++i) {
      if (!taken(r.integer(2, 9))) return false;
    }
    return true;
  });
  const std::uint32_t thirdFree = findMillis(true, [&](tReplay& r) {
    return taken(r.integer(2, 9)) && taken(r.integer(2, 9)) && r.integer(2, 9) == 8;
  });
  const std::pair<std::uint32_t, int> cases[] = {{allTaken, 2}, {thirdFree, 8}};
  for (const auto& [ms, expected] : cases) {
    SetUp();
    holdBullets(held);
    auto flying = std::make_shared<tFallingBullet>();
    flying->val = 9;
    clip().fallingBulletList.push_back(flying);
    SetDrivenClock(true, int(ms));
    EXPECT_EQ(clip().addFallingBullet(100, 200), expected) << "ms " << ms;
  }
}

// After the skipped drop check, the replay reads the draws in order: the value, spin 30 to 60, a
// coin that makes the spin negative on 0, angle 0 to 360, sound rate 0.8 to 1, and volume 0.5 to
// 1.
TEST_F(AmmoClipTest, TheDropsDrawsArePinned) {
  const std::uint32_t ms = findMillis(true);
  SetDrivenClock(true, int(ms));
  const int value = clip().addFallingBullet(100, 200);

  tReplay r(ms);
  r.skip(1);
  const int expectedValue = r.integer(2, 9);  // nothing is held: the first draw is free
  int spin = r.integer(30, 60);
  if (r.integer(0, 1) == 0) spin = -spin;
  const int angle = r.integer(0, 360);
  const double rate = r.real(0.8, 1);
  const double volume = r.real(0.5, 1);

  EXPECT_EQ(value, expectedValue);
  const tFallingBullet& b = *clip().fallingBulletList.front();
  EXPECT_EQ(b.val, expectedValue);
  EXPECT_EQ(b.spinSpeed, float(spin));
  EXPECT_EQ(b.spinAngle, float(angle));
  EXPECT_EQ(b.spinAlpha, 1.0f);
  EXPECT_EQ(b.ySpeed, -20.0f) << "thrown upwards first";
  ASSERT_EQ(log.sounds.size(), 1u);
  EXPECT_EQ(log.sounds[0].name, "bullet_drop");
  EXPECT_DOUBLE_EQ(log.sounds[0].rate, rate);
  EXPECT_DOUBLE_EQ(log.sounds[0].volume, volume);
}

// The bullet falls 571 − 200 units from its start height. It stays in the list for steps − 1
// updates and lands on the last one, at its slot's x within 0.01. Landing puts the bullet in the
// profile, plays the reload sound, raises help event 2021 and makes its slot hoverable.
TEST_F(AmmoClipTest, ADroppedBulletArcsIntoItsSlotAndJoinsTheClip) {
  SetDrivenClock(true, int(findMillis(true)));
  const int value = clip().addFallingBullet(100, 200);
  ASSERT_NE(value, 0);
  const int steps = clip().ammofallLookup.getXSteps(571 - 200);
  ASSERT_GT(steps, 0);
  for (int i = 1; i < steps; ++i) {
    clip().updateFallingBullets();
    ASSERT_EQ(clip().fallingBulletList.size(), 1u) << "landed early at step " << i;
  }
  const tFallingBullet last = *clip().fallingBulletList.front();
  clip().updateFallingBullets();
  EXPECT_TRUE(clip().fallingBulletList.empty());
  EXPECT_NEAR(last.x + last.xSpeed, float(clip().slotX(value)), 0.01f) << "it comes down on its slot";
  EXPECT_TRUE(clip().holds(value));
  EXPECT_EQ(player->carried.count(std::to_string(value)), 1u) << "the profile holds it at once";
  EXPECT_TRUE(log.played("bullet_reload"));
  EXPECT_EQ(log.helpEvents.back(), 2021);
  EXPECT_EQ(hoverableValues(), std::set<int>{value});
}

// With seed 31, the firing draws come in this order: suit, hole angle, hole distance, hole size,
// sound rate, volume. The card image is suit × 13 + value − 1; for example, suit 2 with value 6
// gives 26 + 5 = 31.
TEST_F(AmmoClipTest, FiringPutsABulletCardWithAHoleOnThePile) {
  holdBullets({4, 6});
  SeedRandom(31);
  clip().useBullet(6);

  tReplay r(31);
  const int suit = r.integer(0, 3);
  const double angle = r.real(0, 360);
  const double dist = r.real(0, 25);
  const double size = r.real(0.5, 0.7);
  const double rate = r.real(0.8, 1);
  const double volume = r.real(0.5, 1);

  const tCard& base = *stack().basecard->baseCard();
  EXPECT_EQ(base.cardValue, 6);
  EXPECT_EQ(base.cardSuit, suit);
  EXPECT_EQ(base.imageID, suit * 13 + 5);
  EXPECT_EQ(base.hasBullethole, 1);
  EXPECT_EQ(base.bulletAngle, float(angle));
  EXPECT_EQ(base.bulletDist, float(dist));
  EXPECT_EQ(base.bulletSize, float(size));
  ASSERT_TRUE(log.played("bullet_fire"));
  EXPECT_DOUBLE_EQ(log.sounds.back().rate, rate);
  EXPECT_DOUBLE_EQ(log.sounds.back().volume, volume);
  EXPECT_EQ(log.effects, (std::vector<std::string>{"bullethit", "bulletfire"}));

  EXPECT_EQ(clip().bulletAlpha[6], 2.0f);
  EXPECT_EQ(stack().basecard->undoAlpha, 2.0f);
  EXPECT_EQ(heldValues(), std::set<int>{4});
  EXPECT_EQ(hoverableValues(), std::set<int>{4}) << "the fired slot no longer answers the pointer";
  EXPECT_EQ(log.undoKinds, std::vector<int>{UNDO_BULLET});
  EXPECT_EQ(log.undoBullets, std::vector<std::string>{"6"});
  EXPECT_EQ(stats()._thisRun, 0) << "a bullet card does not touch the run";

  // The log is cleared so that the second firing of the spent 6 is checked on its own.
  log = tHookLog{};
  clip().useBullet(6);
  EXPECT_TRUE(log.sounds.empty()) << "a bullet not held cannot be fired";
}

TEST_F(AmmoClipTest, AClickFiresOnlyWhenNothingHoldsItBack) {
  struct {
    const char* name;
    bool gun;
    bool click;
    bool flipping;
    int status;
    bool wheelUp;
    bool fires;
  } cases[] = {
      {"clear click", true, true, false, LEVEL_RUNNING, false, true},
      {"no click", true, false, false, LEVEL_RUNNING, false, false},
      {"no gun", false, true, false, LEVEL_RUNNING, false, false},
      {"stack card turning", true, true, true, LEVEL_RUNNING, false, false},
      {"level decided", true, true, false, LEVEL_COMPLETE, false, false},
      {"wheel up", true, true, false, LEVEL_RUNNING, true, false},
  };
  // Only the clear click fires. mouseOver is still set without a click or while a stack card is
  // turning. It stays 0 without the gun, when the level is decided, or when the wheel is open.
  for (const auto& c : cases) {
    SetUp();
    holdBullets({5});
    player->gun = c.gun;
    click = c.click;
    table->flags.LEVEL_STATUS = c.status;
    if (c.wheelUp) wheel->State = WHEEL_OPEN;
    if (c.flipping) stack().flippingCard = std::make_shared<tCard>();
    ScriptMouseMove(float(clip().slotX(5)), float(clip().y));
    clip().Update();
    clip().clickCheck();
    EXPECT_EQ(!clip().holds(5), c.fires) << c.name;
    EXPECT_EQ(clip().mouseOver, c.gun && c.status == LEVEL_RUNNING && !c.wheelUp ? 5 : 0) << c.name;
  }
}

TEST_F(AmmoClipTest, QuitOrRetryPutsBackTheBulletsTheLevelBeganWith) {
  holdBullets({3, 5});
  // Creating the HUD copies the held {3, 5} as the level's starting set. Firing 3, landing 8 and a
  // 9 in the air then change the clip, and revert must undo all of it.
  hud = tGameHud::Create(*table, 536);  // the level starts: the clip copies what is held
  clip().IMG = solidStrip(9, 32, 64, true);
  clip().useBullet(3);
  clip().returnBullet("8");  // as if a bullet had landed
  auto flying = std::make_shared<tFallingBullet>();
  flying->val = 9;
  clip().fallingBulletList.push_back(flying);
  ASSERT_EQ(heldValues(), (std::set<int>{5, 8}));

  clip().revertBulletMap();
  EXPECT_EQ(heldValues(), (std::set<int>{3, 5}));
  EXPECT_EQ(player->carried, (std::map<std::string, std::string>{{"3", "3"}, {"5", "5"}}));
  EXPECT_TRUE(clip().fallingBulletList.empty()) << "a bullet still in the air counts for nothing";
  EXPECT_EQ(hoverableValues(), (std::set<int>{3, 5}));
}

// The steps build on one another. "0" matches nothing, "9" takes the bullet in the air, "7" takes
// one from the clip, and "x" is not a value, so nothing changes.
TEST_F(AmmoClipTest, RemovingABulletTakesItFromTheClipOrTheAir) {
  holdBullets({4, 7});
  auto flying = std::make_shared<tFallingBullet>();
  flying->val = 9;
  clip().fallingBulletList.push_back(flying);
  struct {
    std::string text;
    std::set<int> held;
    std::size_t flying;
  } steps[] = {{"0", {4, 7}, 1}, {"9", {4, 7}, 0}, {"7", {4}, 0}, {"x", {4}, 0}};
  for (const auto& s : steps) {
    clip().removeBullet(s.text);
    EXPECT_EQ(heldValues(), s.held) << s.text;
    EXPECT_EQ(clip().fallingBulletList.size(), s.flying) << s.text;
  }
  EXPECT_EQ(hoverableValues(), std::set<int>{4});
}

// Without the gun, hovering finds no slot and leaves a slot's alpha as it was set.
TEST_F(AmmoClipTest, WithoutTheGunTheClipIgnoresThePointer) {
  holdBullets({5});
  player->gun = false;
  clip().refreshCollisionLayer();
  clip().bulletAlpha[5] = 1;
  EXPECT_TRUE(hoverableValues().empty());
  EXPECT_EQ(clip().bulletAlpha[5], 1.0f) << "nothing else happens without the gun";
}

}  // namespace

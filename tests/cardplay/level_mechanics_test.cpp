// The level's parts joined as the level joins them: a prize wheel token from a removed card to
// a paid prize and its undo, travelling only through the card table's hooks.
#include <gtest/gtest.h>

#include "mechanics_fixture.h"

namespace {

class LevelMechanicsTest : public MechanicsTest {
 protected:
  std::shared_ptr<tCardGraphics> savedGraphics = cardGraphics;

  void SetUp() override {
    auto g = std::make_shared<tCardGraphics>();
    g->imgWheelButtons = solidStrip(4, 128, 128, true);
    g->imgFrame = solidStrip(1, 300, 300, true);
    cardGraphics = g;
    MechanicsTest::SetUp();
    rowOfCards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11);
    for (int v = 1; v <= 5; ++v) putBase(v, 3);
    hud->bonusWheel->IMG = solidStrip(2, 64, 64, true);
    player->active[POWERUP_UNDO] = true;
    player->num[POWERUP_UNDO] = 1;
  }
  void TearDown() override {
    MechanicsTest::TearDown();
    cardGraphics = savedGraphics;
  }

  // Steps the level with the pointer at a point, clicking on the first step when asked.
  void stepsAt(float x, float y, int steps, bool clickFirst = false) {
    ScriptMouseMove(x, y);
    for (int i = 0; i < steps; ++i) {
      click = clickFirst && i == 0;
      levelStep();
      ++tickCount;
    }
    click = false;
  }
};

TEST_F(LevelMechanicsTest, ATokenBecomesAPaidPrizeThatCanBeUndone) {
  const auto baseBefore = stack().basecard->List;
  const auto stackBefore = stack().List;
  table->setBonusFalling(card(3));
  stepsAt(300, 300, 60);
  ASSERT_EQ(hud->bonusWheel->available, 1) << "the token reached the icon";

  stepsAt(145, 568, 1);  // hover
  stepsAt(145, 568, 1, true);
  ASSERT_NE(wheel->State, WHEEL_HIDDEN) << "the icon's click opened the wheel";
  ASSERT_FALSE(table->bonusWheelResting());
  const int ticksAtOpen = tickCount;
  stepsAt(300, 300, 25);
  ASSERT_EQ(wheel->State, WHEEL_OPEN);

  stepsAt(400, 220, 1);  // over the stop button (the middle's every frame is solid here)
  SeedRandom(9);
  stepsAt(400, 220, 1, true);
  ASSERT_EQ(wheel->stopClicked, 1);
  EXPECT_EQ(hud->bonusWheel->available, 0);
  stepsAt(300, 300, 400);
  ASSERT_EQ(wheel->spinState, SPIN_STOPPED);
  ASSERT_TRUE(box->onScreen);
  ASSERT_TRUE(handler->currentBonus) << "the prize waits for the wheel to close";
  const tBonus prize = *handler->currentBonus;
  EXPECT_EQ(player->cashHeld, 100);
  EXPECT_GT(tickCount, ticksAtOpen);

  box->closeUnderPointer = true;
  stepsAt(20, 20, 1, true);
  box->closeUnderPointer = false;
  EXPECT_EQ(wheel->State, WHEEL_CLOSING);
  stepsAt(20, 20, 60);
  ASSERT_TRUE(table->bonusWheelResting());
  ASSERT_FALSE(handler->currentBonus) << "paid";
  if (prize.bonusType == BONUS_CASH) {
    EXPECT_EQ(player->cashHeld, 100 + prize.bonusValue);
  }

  ASSERT_TRUE(table->canUndo());
  table->runUndo();
  EXPECT_EQ(player->cashHeld, 100);
  ASSERT_EQ(stack().basecard->List.size(), baseBefore.size());
  for (std::size_t i = 0; i < baseBefore.size(); ++i) EXPECT_EQ(stack().basecard->List[i]->imageID, baseBefore[i]->imageID);
  ASSERT_EQ(stack().List.size(), stackBefore.size());
  EXPECT_EQ(stack().numberLeft, int(stackBefore.size()));
  EXPECT_EQ(player->num[POWERUP_UNDO], 0);
}

}  // namespace

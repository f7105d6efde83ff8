// The intro's and outro's panorama: the two-second wait, the pan that speeds up and stops for
// good, which frames show where, and the birds that enter and leave 50 pixels outside the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "campaign/big_scrolling_background.h"
#include "intro_outro_fixture.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/game_clock.h"

namespace seqtest {
namespace {

using BigScrollingBackground = SequenceTest;

// Steps the pan with the tick clock set for each step; returns the steps until it stopped.
int panUntilStill(tBigScrollingBackground& background, int firstTick, int limit) {
  // Starting from the current offset lets a pan that is already still be caught on its first step.
  float last = background.maxOffset;
  for (int step = 0; step < limit; ++step) {
    // Integer division moves the tick clock on once every six updates, so several updates share
    // each tick.
    tickClock->SetTicks(firstTick + step / 6);
    background.Update();
    // An unchanged offset counts as stopped only once it is above zero, so the wait before the pan
    // is not taken for its end.
    if (background.maxOffset == last && background.maxOffset > 0) return step;
    last = background.maxOffset;
  }
  return limit;
}

TEST_F(BigScrollingBackground, ThePanWaitsTwoSecondsThenSpeedsUpAndStopsAfter399Pixels) {
  tickClock->SetTicks(500);
  auto background = tBigScrollingBackground::Create(0);
  // Created at tick 500, the pan is due 20 ticks later.
  EXPECT_EQ(background->scrollingStart, 520);
  EXPECT_EQ(background->firstFrame, 2);
  // The ratio stretches each 512-wide frame to 600 screen pixels.
  EXPECT_FLOAT_EQ(background->scaleRatio, 600.0f / 512.0f);
  for (int tick = 500; tick <= 520; ++tick) {
    tickClock->SetTicks(tick);
    background->Update();
  }
  // Ticks 500 through 520 inclusive leave the offset at zero, so moving needs the tick count past
  // scrollingStart.
  EXPECT_EQ(background->maxOffset, 0.0f) << "still for the first 20 ticks";

  tickClock->SetTicks(521);
  // The clock stays at 521 for all fifty updates. Speed rises 0.005 a step, reaching 0.25 at step
  // 50, and the offset is 0.005 times 1+2+…+50, which is 6.375.
  for (int step = 1; step <= 50; ++step) background->Update();
  EXPECT_NEAR(background->scrollSpeed, 0.25f, 1e-4);
  EXPECT_NEAR(background->maxOffset, 0.005f * 50 * 51 / 2, 0.01) << "accelerating by 0.005 a step";
  background->Update();
  EXPECT_FLOAT_EQ(background->scrollSpeed, 0.25f) << "never faster";

  const int stepsToStop = panUntilStill(*background, 521, 5000);
  EXPECT_GE(background->maxOffset, 399.0f);
  EXPECT_LT(background->maxOffset, 399.25f);
  // After the 6.375 pixels already covered, the remaining 392.6 at 0.25 a step take about 1570
  // steps. That matches 1620 − 51 within the tolerance.
  EXPECT_NEAR(stepsToStop, 1620 - 51, 10);
  EXPECT_EQ(background->xOffset, background->maxOffset) << "the frame change is never reached";
  // The pan also ends without moving the first frame.
  EXPECT_EQ(background->firstFrame, 2);
}

TEST_F(BigScrollingBackground, FramesAreDrawnLeftwardsFromTheRightEdgePlusThePan) {
  tickClock->SetTicks(0);
  auto background = tBigScrollingBackground::Create(1);
  ASSERT_TRUE(background->IMG);
  // Three frames let the cases see frames 0, 1 and 2 side by side.
  ASSERT_EQ(background->IMG->frameCount(), 3);
  struct tCase {
    float xOffset;
    int x;
    int frame;
  };
  // Each frame is 600 wide on the screen; its right edge starts at 800 + xOffset.
  const tCase cases[] = {{0, 10, 1}, {0, 190, 1}, {0, 210, 2},   {0, 790, 2},   {399, 5, 1},
                         {399, 595, 1}, {399, 605, 2}, {500, 90, 0}, {500, 110, 1}, {500, 795, 2}};
  // At pan 0, frame 2 spans 200 to 800, so x 190 shows frame 1 and x 210 frame 2. At pan 399 that
  // boundary sits at 599. At pan 500 frame 1 spans 100 to 700, with frame 0 to its left.
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "pan " << c.xOffset << " at x " << c.x);
    background->xOffset = c.xOffset;
    // Clearing before each draw keeps an earlier case's pixels from passing the check.
    Cls();
    background->Draw();
    EXPECT_EQ(screenPixel(c.x, 300), FRAME_COLOUR[c.frame]);
  }
  // A frame number below 0 draws nothing: with the rightmost frame at 0, the left stays clear.
  SetClsColour(0, 0, 0);
  // With frame 0 rightmost, spanning 200 to 800, the frame to its left would be numbered -1.
  background->firstFrame = 0;
  background->xOffset = 0;
  Cls();
  background->Draw();
  EXPECT_EQ(screenPixel(500, 300), FRAME_COLOUR[0]);
  // The pixel still holds the opaque black clear colour, so nothing was drawn there.
  EXPECT_EQ(screenPixel(100, 300), makePixel(255, 0, 0, 0));
}

TEST_F(BigScrollingBackground, BirdsEnterOutsideEitherSideAndLeaveBeyondTheOther) {
  tickClock->SetTicks(0);
  auto background = tBigScrollingBackground::Create(0);
  // A new background schedules its first bird 20 to 100 ticks ahead.
  EXPECT_GE(background->_nextBirdAt, 20);
  EXPECT_LE(background->_nextBirdAt, 100);
  bool seen[2] = {false, false};
  // The seed fixes the forty birds, so both directions are sure to appear.
  SeedRandom(7);
  for (int i = 0; i < 40; ++i) background->addBird();
  for (const tBird& bird : background->birdlist) {
    // The speed's sign gives the direction. A bird flying left starts 50 pixels past the right
    // edge of the 800-wide screen.
    const bool fromRight = bird.speed < 0;
    seen[fromRight] = true;
    EXPECT_EQ(bird.x, fromRight ? 850.0f : -50.0f);
    EXPECT_GE(bird.y, 50.0f);
    EXPECT_LE(bird.y, 550.0f);
    EXPECT_GE(std::abs(bird.speed), 1.0f);
    EXPECT_LE(std::abs(bird.speed), 2.0f);
    EXPECT_GE(bird.scale, 0.5f);
    EXPECT_LE(bird.scale, 0.75f);
  }
  EXPECT_TRUE(seen[0] && seen[1]);

  // One bird each way, followed until it has gone.
  background->birdlist = {{-50, 200, 0.5f, 1.0f, 0}, {850, 300, 0.5f, -1.0f, 0}};
  // Pushing the next bird far ahead keeps updateBirds from adding birds during the flight.
  background->_nextBirdAt = 1000000;
  float lastRight = 0, lastLeft = 0;
  int steps = 0;
  while (!background->birdlist.empty() && steps < 1000) {
    // Each bird's position is recorded before the step, so after the loop the values are those
    // from the step that removed it.
    for (const tBird& b : background->birdlist) (b.speed > 0 ? lastRight : lastLeft) = b.x;
    background->updateBirds();
    ++steps;
  }
  EXPECT_TRUE(background->birdlist.empty());
  // A bird is removed once it passes 50 beyond the far edge, so its last recorded position lies
  // within one 2.5-pixel step short of that.
  EXPECT_GE(lastRight + 2.5f, 850.0f) << "the bird flying right went on to 50 beyond the edge";
  EXPECT_LT(lastRight, 850.0f);
  EXPECT_LE(lastLeft - 2.5f, -50.0f);
  EXPECT_GT(lastLeft, -50.0f);
  EXPECT_EQ(steps, 360) << "900 pixels at 2.5 a step";
}

TEST_F(BigScrollingBackground, ANewBirdComesWhenItsTimeHasPassedAndTheWingsBeat) {
  tickClock->SetTicks(0);
  auto background = tBigScrollingBackground::Create(0);
  // Setting the bird time by hand makes the boundary at tick 30 exact.
  background->_nextBirdAt = 30;
  tickClock->SetTicks(30);
  background->updateBirds();
  EXPECT_TRUE(background->birdlist.empty()) << "only once the tick count is past it";
  tickClock->SetTicks(31);
  background->updateBirds();
  ASSERT_EQ(background->birdlist.size(), 1u);
  // After a bird appears, the next is scheduled 30 to 100 ticks after the current tick.
  EXPECT_GE(background->_nextBirdAt, 31 + 30);
  EXPECT_LE(background->_nextBirdAt, 31 + 100);
  tBird& bird = background->birdlist.front();
  bird.Frame = 8.5f;
  // Moving the bird to mid-screen keeps it from leaving during the next update.
  bird.x = 400;
  background->updateBirds();
  // The expected 0.25 is 9.25 wrapped by 9, which implies the wings advance 0.75 a step.
  EXPECT_FLOAT_EQ(bird.Frame, 0.25f) << "the wing beat wraps after 9 frames";
}

TEST_F(BigScrollingBackground, ABirdFlyingLeftIsDrawnMirrored) {
  tickClock->SetTicks(0);
  auto background = tBigScrollingBackground::Create(0);
  SetClsColour(0, 0, 0);
  for (float speed : {1.5f, -1.5f}) {
    SCOPED_TRACE(speed);
    // The bird sits at the screen centre, and only the sign of its speed differs between runs.
    background->birdlist = {{400, 300, 0.5f, speed, 0}};
    Cls();
    background->drawBirds();
    // At scale 0.5 the bird is 28 pixels wide about its centre.
    const tPixel left = screenPixel(390, 300), right = screenPixel(410, 300);
    // x 390 and x 410 fall inside opposite ends of the sprite. A positive speed puts the head on
    // the right, and a negative one mirrors it.
    EXPECT_EQ(left, speed > 0 ? BIRD_TAIL : BIRD_HEAD);
    EXPECT_EQ(right, speed > 0 ? BIRD_HEAD : BIRD_TAIL);
    // x 420 lies beyond the 14 pixels each side of the centre.
    EXPECT_EQ(screenPixel(420, 300), makePixel(255, 0, 0, 0)) << "drawn at its scale";
  }
}

}  // namespace
}  // namespace seqtest

// The scrolling city backdrop of the main menu: construction draws, scrolling, birds and planes
// coming and going, the freeze while the window is inactive, and the drawing order.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/front_end_backdrop.h"
#include "shell/game_clock.h"
#include "support/front_end_assets.h"

namespace {

// Each test starts from the same state. The clock is driven and the virtual screen is 800 by 600.
// A fresh tick clock starts at tick 0, and the random seed is fixed so random draws repeat from
// run to run. TearDown drops the tick clock before it stops driving the clock.
class Backdrop : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDrivenClock(true, 1000);
    SetVirtualResolution(800, 600);
    tickClock = std::make_shared<TTickClock>(10);
    tickClock->SetTicks(0);
    SeedRandom(1234);
  }
  void TearDown() override {
    tickClock.reset();
    SetDrivenClock(false);
  }

  tTestGameFolder folder;
};

}  // namespace

// Seeding 77 both before construction and before the expected draws replays the same random
// sequence. The expectations therefore fix the order in which construction draws: cloud frame,
// cloud offset, bird time, plane time, city frame, city offset. Swapping any two draws in the
// constructor fails here.
TEST_F(Backdrop, ConstructionDrawsItsRandomValuesInOrder) {
  SeedRandom(77);
  tScrollingBackground background;
  SeedRandom(77);
  EXPECT_EQ(background.clouds.firstFrame, RandomInt(0, 1));
  EXPECT_EQ(background.clouds.xOffset, float(RandomInt(0, 500)));
  EXPECT_EQ(background._nextBirdAt, RandomInt(20, 100));
  EXPECT_EQ(background._nextPlaneAt, RandomInt(50, 300));
  EXPECT_EQ(background.firstFrame, RandomInt(0, 7));
  EXPECT_EQ(background.xOffset, float(RandomInt(0, 120)));
  // 600 / 512: the cloud strip is scaled to fill the 600-high virtual screen, as the tiling test
  // below also assumes.
  EXPECT_FLOAT_EQ(background.clouds.scaleRatio, 1.171875f);
  EXPECT_EQ(background.scale, 3.0f);
  ASSERT_TRUE(background.imgCity);
  EXPECT_EQ(background.imgCity->frameCount(), 8);
  // With scale 3, a 128-row tile hung by its bottom fills y 216 to 600 when drawn at the bottom of
  // the screen.
  EXPECT_EQ(background.imgCity->handleY(), 128.0f) << "city tiles hang from their bottom-left corner";
  ASSERT_TRUE(background.imgBird);
  EXPECT_EQ(background.imgBird->frameCount(), 9);
  EXPECT_EQ(background.imgBird->handleX(), 32.0f);
  EXPECT_TRUE(background.birdList.empty());
  EXPECT_TRUE(background.planeList.empty());
}

// Each Update moves the city by 0.2 and the clouds by 0.05. The city wraps at 384, for example
// 383.9 + 0.2 gives 0.1 on the next of its 8 frames, with 7 wrapping to 0. The clouds wrap at 600,
// 599.96 + 0.05 giving 0.01, and toggle between frames 0 and 1.
TEST_F(Backdrop, CityAndCloudsScrollAndWrapToTheNextFrame) {
  struct tCase {
    float cityOffset;
    int cityFrame;
    float wantCityOffset;
    int wantCityFrame;
    float cloudOffset;
    int cloudFrame;
    float wantCloudOffset;
    int wantCloudFrame;
  };
  const tCase cases[] = {
      {10.0f, 3, 10.2f, 3, 100.0f, 1, 100.05f, 1},
      {383.9f, 3, 0.1f, 4, 599.96f, 0, 0.01f, 1},
      {383.9f, 7, 0.1f, 0, 599.96f, 1, 0.01f, 0},  // both wrap around their strips
  };
  for (const tCase& c : cases) {
    tScrollingBackground background;
    // Both spawn times are pushed far out so that no bird or plane appears during the scroll
    // check.
    background._nextBirdAt = background._nextPlaneAt = 1000000;
    background.xOffset = c.cityOffset;
    background.firstFrame = c.cityFrame;
    background.clouds.xOffset = c.cloudOffset;
    background.clouds.firstFrame = c.cloudFrame;
    background.Update();
    EXPECT_NEAR(background.xOffset, c.wantCityOffset, 1e-3);
    EXPECT_EQ(background.firstFrame, c.wantCityFrame);
    EXPECT_NEAR(background.clouds.xOffset, c.wantCloudOffset, 1e-3);
    EXPECT_EQ(background.clouds.firstFrame, c.wantCloudFrame);
  }
}

// A bird is due only when the tick is strictly past _nextBirdAt: at tick 30 nothing comes, at 31
// one does. The next time is then drawn 70 to 200 ticks ahead.
TEST_F(Backdrop, ABirdComesOnlyOnceTheTickCountPassesItsTime) {
  tScrollingBackground background;
  background._nextPlaneAt = 1000000;
  background._nextBirdAt = 30;
  tickClock->SetTicks(30);
  background.Update();
  EXPECT_TRUE(background.birdList.empty()) << "the tick count must exceed the time, not reach it";
  tickClock->SetTicks(31);
  background.Update();
  ASSERT_EQ(background.birdList.size(), 1u);
  EXPECT_GE(background._nextBirdAt, 31 + 70);
  EXPECT_LE(background._nextBirdAt, 31 + 200);
  // Still at tick 31, with _nextBirdAt now at least 101, so the same step count does not bring a
  // second bird.
  background.Update();
  EXPECT_EQ(background.birdList.size(), 1u) << "the next one waits for its own time";
}

// Calls addBird directly, without Update. Forty draws under the fixture's seed are enough to see
// both directions. A left flyer starts at 850 (50 past the right edge) and a right flyer at -50.
TEST_F(Backdrop, BirdsStartOffTheSideTheyFlyFrom) {
  tScrollingBackground background;
  bool sawLeftFlyer = false, sawRightFlyer = false;
  for (int i = 0; i < 40; ++i) {
    background.addBird();
    const tBird& bird = background.birdList.back();
    if (bird.speed < 0) {
      sawLeftFlyer = true;
      EXPECT_EQ(bird.x, 850.0f) << "a bird flying left enters from the right";
    } else {
      sawRightFlyer = true;
      EXPECT_EQ(bird.x, -50.0f);
    }
    EXPECT_GE(std::fabs(bird.speed), 1.0f);
    EXPECT_LE(std::fabs(bird.speed), 2.0f);
    EXPECT_GE(bird.y, 250.0f);
    EXPECT_LE(bird.y, 500.0f);
    EXPECT_GE(bird.scale, 0.2f);
    EXPECT_LE(bird.scale, 0.5f);
  }
  EXPECT_TRUE(sawLeftFlyer && sawRightFlyer);
}

TEST_F(Backdrop, BirdsFlapFlyAndLeaveAtTheFarEdge) {
  tScrollingBackground background;
  background._nextBirdAt = background._nextPlaneAt = 1000000;
  // The fields are x, y, scale, speed and Frame, in that order. A bird moves speed times scale
  // times 5 per Update: 849 + 2.5 goes past 850 and -49 - 2.5 goes past -50, so both leave. The
  // last bird heads away from its edge and goes from -49 to -48, so it stays.
  background.birdList = {
      {100, 300, 0.4f, 1.5f, 8.5f},   // flying right, mid-screen
      {849, 300, 0.5f, 1.0f, 0.0f},   // flying right, about to leave
      {-49, 300, 0.5f, -1.0f, 0.0f},  // flying left, about to leave
      {-49, 300, 0.2f, 1.0f, 0.0f},   // flying right from the left edge: stays
  };
  background.Update();
  ASSERT_EQ(background.birdList.size(), 2u);
  const tBird& first = background.birdList.front();
  EXPECT_FLOAT_EQ(first.x, 100 + 1.5f * 0.4f * 5);
  // 8.5 advances past the 9 wing frames and wraps to 0.25.
  EXPECT_FLOAT_EQ(first.Frame, 0.25f) << "the wing frames wrap at 9";
  EXPECT_FLOAT_EQ(background.birdList.back().x, -48.0f);
}

// At tick 51, one past _nextPlaneAt, a plane appears and the next is scheduled 600 to 900 ticks
// later. It starts at x 1568 and moves left by speed (12 times its scale) in that same step. It
// climbs 0.1 times speed per step, so adding that back gives its start height of 150 to 350. Its
// engine sound starts on the first audio channel.
TEST_F(Backdrop, APlaneEntersFarRightClimbsLeftAndLeaves) {
  tScrollingBackground background;
  background._nextBirdAt = 1000000;
  background._nextPlaneAt = 50;
  tickClock->SetTicks(51);
  background.Update();
  ASSERT_EQ(background.planeList.size(), 1u);
  const tPlane plane = background.planeList.front();
  EXPECT_GE(background._nextPlaneAt, 51 + 600);
  EXPECT_LE(background._nextPlaneAt, 51 + 900);
  EXPECT_FLOAT_EQ(plane.speed, 12 * plane.scale);
  EXPECT_NEAR(plane.x, 800 + 768 - plane.speed, 1e-3) << "it moved once in the step it came";
  EXPECT_GE(plane.y + plane.speed * 0.1f, 150.0f);
  EXPECT_LE(plane.y + plane.speed * 0.1f, 350.0f);
  ASSERT_FALSE(background.audio->chan.empty());
  EXPECT_TRUE(background.audio->chan[0]->isPlaying()) << "the plane is heard as it comes";

  // Each step the plane's y must not grow, because it only climbs. The counter stops the loop if
  // the plane never leaves.
  int steps = 0;
  float lastY = plane.y;
  while (!background.planeList.empty()) {
    EXPECT_LT(background.planeList.front().y, lastY + 1e-3);
    lastY = background.planeList.front().y;
    background.Update();
    ASSERT_LT(++steps, 1000);
  }
  // Off the left edge after (1568 + 128) / speed steps.
  EXPECT_NEAR(steps + 1, std::ceil((1568 + 128) / plane.speed), 1.5);
}

TEST_F(Backdrop, APlaneHighUpLeavesOffTheTop) {
  tScrollingBackground background;
  background._nextBirdAt = background._nextPlaneAt = 1000000;
  // The fields are x, y, speed and scale; with speed 20, one step takes y from -63 to -65, and the
  // plane is removed there.
  background.planeList = {{400, -63, 20, 0.8f}};  // climbs 2 a step
  background.Update();
  EXPECT_TRUE(background.planeList.empty());
}

// With a display of the virtual size, so that virtual and physical pixels coincide and window
// events arrive.
class BackdropDrawing : public Backdrop {
 protected:
  // The display is opened at the virtual size after the base SetUp, and the virtual resolution is
  // set again. The dark blue clear colour shows wherever nothing was drawn.
  void SetUp() override {
    Backdrop::SetUp();
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SetVirtualResolution(800, 600);
    SetClsColour(0, 0, 50);
    Cls();
  }
  void TearDown() override {
    CloseDisplay();
    Backdrop::TearDown();
  }
  // Reads a single back-buffer pixel; near allows 2 per channel to absorb blending rounding.
  static tPixel at(int x, int y) { return GrabBackBuffer(x, y, 1, 1).ReadPixel(0, 0); }
  static bool near(tPixel actual, tPixel want) {
    return std::abs(pixelRed(actual) - pixelRed(want)) <= 2 && std::abs(pixelGreen(actual) - pixelGreen(want)) <= 2 &&
           std::abs(pixelBlue(actual) - pixelBlue(want)) <= 2;
  }
};

TEST_F(BackdropDrawing, FarBirdsFlyBehindTheCityNearOnesInFront) {
  folder.writePicture("graphics/overlay.png", TPixmap(8, 8, 0));
  tScrollingBackground background;
  background.xOffset = 0;
  // City rows 64 and below are solid: from y = 600 - 64 * 3 = 408 down.
  background.birdList = {{200, 450, 0.3f, 1, 0}, {600, 450, 0.5f, 1, 0}};
  background.Draw();
  EXPECT_TRUE(near(at(200, 450), CITY_COLOUR)) << "a small bird is far away, behind the houses";
  EXPECT_TRUE(near(at(590, 450), BIRD_LEFT_HALF)) << "a large one is near, in front of them";
}

TEST_F(BackdropDrawing, ABirdFlyingLeftIsDrawnMirrored) {
  folder.writePicture("graphics/overlay.png", TPixmap(8, 8, 0));
  tScrollingBackground background;
  // A negative speed flips the bird horizontally, so the halves swap sides around its x.
  background.birdList = {{300, 100, 0.5f, 1, 0}, {500, 100, 0.5f, -1, 0}};
  background.Draw();
  // The bar spans 24 pixels either side of the centre at scale 0.5.
  EXPECT_TRUE(near(at(290, 100), BIRD_LEFT_HALF));
  EXPECT_TRUE(near(at(310, 100), BIRD_RIGHT_HALF));
  EXPECT_TRUE(near(at(490, 100), BIRD_RIGHT_HALF)) << "mirrored: its left shows the picture's right half";
  EXPECT_TRUE(near(at(510, 100), BIRD_LEFT_HALF));
}

TEST_F(BackdropDrawing, CloudsAndCityTileAcrossTheWholeWidthWhateverTheOffset) {
  folder.writePicture("graphics/overlay.png", TPixmap(8, 8, 0));
  tScrollingBackground background;
  // The offsets 0, 200 and 383 test the start, the middle and the last offset before the 384 wrap.
  // The clouds get 0, 300 and 574.5, all below their 600 wrap.
  for (float offset : {0.0f, 200.0f, 383.0f}) {
    background.xOffset = offset;
    background.clouds.xOffset = offset * 1.5f;
    Cls();
    background.Draw();
    for (int x : {0, 399, 799}) {
      EXPECT_TRUE(near(at(x, 590), CITY_COLOUR)) << "city at x " << x << ", offset " << offset;
      // Cloud rows 100 to 199 of 512, scaled by 600 / 512: y 118 to 233.
      EXPECT_TRUE(near(at(x, 180), CLOUD_COLOUR)) << "clouds at x " << x << ", offset " << offset;
    }
  }
}

TEST_F(BackdropDrawing, TheOverlayShadesByItsAlphaInBlack) {
  // The overlay's left half is opaque white and its right half transparent; its alpha alone
  // decides the shading, so the white shows as black.
  TPixmap half(8, 8, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) half.WritePixel(x, y, makePixel(255, 255, 255, 255));
  folder.writePicture("graphics/overlay.png", half);
  tScrollingBackground background;
  background.xOffset = 0;
  background.Draw();
  EXPECT_TRUE(near(at(100, 550), makePixel(255, 0, 0, 0))) << "opaque overlay pixels darken to black, "
                                                              "whatever colour the picture has";
  EXPECT_TRUE(near(at(700, 550), CITY_COLOUR));
}

TEST_F(BackdropDrawing, StandsStillWhileTheWindowIsInactive) {
  tScrollingBackground background;
  // A bird is already due, with _nextBirdAt 0 at tick 500. The focus change takes effect only
  // through PollSystem. An Update while suspended must leave the scroll, the birds and the
  // spawning unchanged. After focus returns, the next Update both scrolls and adds the due bird.
  background._nextBirdAt = 0;
  background.birdList = {{100, 300, 0.4f, 1.5f, 0}};
  tickClock->SetTicks(500);
  const float offset = background.xOffset, clouds = background.clouds.xOffset;
  ScriptFocusChange(false);
  PollSystem();
  ASSERT_TRUE(IsAppSuspended());
  background.Update();
  ScriptFocusChange(true);
  PollSystem();
  EXPECT_EQ(background.xOffset, offset);
  EXPECT_EQ(background.clouds.xOffset, clouds);
  ASSERT_EQ(background.birdList.size(), 1u) << "no new bird while suspended";
  EXPECT_EQ(background.birdList.front().x, 100.0f);
  background.Update();
  EXPECT_GT(background.xOffset, offset);
  EXPECT_EQ(background.birdList.size(), 2u);
}

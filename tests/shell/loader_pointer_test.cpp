#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/collision.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/game_prefs.h"
#include "shell/loader.h"
#include "shell/mouse_pointer.h"

namespace {

class HeadlessDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OpenDisplay({1024, 768, false, 60}));
    SetVirtualResolution(800, 600);
    SetDrivenClock(true, 1000);
    gamePrefs = std::make_shared<tGamePrefs>();
  }
  void TearDown() override {
    // A test that took the focus away gives it back: the next test's screens would stand still.
    ScriptFocusChange(true);
    PollSystem();
    gamePrefs.reset();
    SetDrivenClock(false);
  }
};

// A loader whose picture is a strip of ten frames, frame i filled with grey level 20 * (i + 1).
std::shared_ptr<tLoader> stripLoader() {
  auto l = std::make_shared<tLoader>();
  std::vector<TPixmap> frames;
  for (int i = 0; i < 10; ++i) frames.emplace_back(64, 64, makePixel(255, 20 * (i + 1), 20 * (i + 1), 20 * (i + 1)));
  l->IMG = CreateImageFromFrames(std::move(frames), 0);
  CentreImageHandle(l->IMG);
  return l;
}

int shownFrame() {
  // The indicator's centre (774, 574) in the 1024 by 768 back buffer.
  const tPixel p = GrabBackBuffer(int(774 * 1.28f), int(574 * 1.28f), 1, 1).ReadPixel(0, 0);
  return pixelRed(p) / 20 - 1;
}

}  // namespace

TEST_F(HeadlessDisplay, LoaderDrawsOneFramePerWholeStepAndStopsAtNine) {
  auto l = stripLoader();
  l->Reset();
  l->setVal(1);
  EXPECT_EQ(l->val, 1.0f);
  EXPECT_EQ(shownFrame(), 1);
  l->setVal(3);
  EXPECT_EQ(l->val, 3.0f);
  EXPECT_EQ(shownFrame(), 3);
  l->setVal(2);  // a target below the current frame draws nothing
  EXPECT_EQ(l->val, 3.0f);
  l->setVal(12);
  EXPECT_EQ(l->targetVal, 9.0f);
  EXPECT_EQ(l->val, 9.0f);
  EXPECT_EQ(shownFrame(), 9);
}

TEST_F(HeadlessDisplay, PointerColliderIsTwoOpaqueMagentaPixels) {
  tMousePointer pointer;
  ASSERT_TRUE(pointer.imgMouseCollider);
  ASSERT_EQ(pointer.imgMouseCollider->width(), 2);
  ASSERT_EQ(pointer.imgMouseCollider->height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(pointer.imgMouseCollider->frame(0).ReadPixel(x, y), 0xFFFF00FFu);

  // With pointer type 1 nothing is drawn, but hit tests still use the collider.
  gamePrefs->system.pointerType = 1;
  pointer.inWindow = 1;
  ClearCollisionLayers(4);
  SetDrawScale(1, 1);
  SetDrawRotation(0);
  CollideRectWithLayers(100, 100, 10, 10, 0, 4, 7);
  SetImageHandle(pointer.imgMouseCollider, 0, 0);
  const auto hits = CollideImageWithLayers(pointer.imgMouseCollider, 105, 105, 0, 4, 0);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], 7);
}

TEST_F(HeadlessDisplay, PointerFollowsTheWindowInAWindowAndAlwaysShowsFullScreen) {
  tMousePointer pointer;
  EXPECT_EQ(pointer.inWindow, 0);
  ScriptFocusChange(false);
  PollSystem();
  while (PollWindowEvent() != 0) {
  }
  ScriptFocusChange(true);
  PollSystem();
  for (int i = 0; i < 4 && pointer.inWindow == 0; ++i) pointer.Update();
  EXPECT_EQ(pointer.inWindow, 1) << "resuming the application brings the pointer back";
  ScriptFocusChange(false);
  PollSystem();
  for (int i = 0; i < 4 && pointer.inWindow == 1; ++i) pointer.Update();
  EXPECT_EQ(pointer.inWindow, 0);

  ASSERT_TRUE(OpenDisplay({1024, 768, true, 60}));
  pointer.Update();
  EXPECT_EQ(pointer.inWindow, 1);
}

// The pause every pausing screen shares: the game clock stands still and is put back, the
// paused time is never caught up, and the click that paused or resumed is forgotten.
#include <gtest/gtest.h>

#include "gui/gui.h"
#include "gui/screen_pause.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/game_clock.h"
#include "shell/game_timing.h"

namespace {

class ScreenPause : public ::testing::Test {
 protected:
  void SetUp() override {
    // Input runs on a driven clock, so the test alone decides how much time passes.
    SetDrivenClock(true, 50000);
    // Ten clock units per tick: 3000 units make 30 ticks.
    tickClock = std::make_shared<TTickClock>(10);
    tickClock->SetTicks(0);
    gui = std::make_shared<tGUI>();
  }
  void TearDown() override {
    // gui and tickClock are shared globals, so each test drops them and clears input so the next
    // test starts afresh.
    gui.reset();
    tickClock.reset();
    ClearMouseState();
    ClearKeyboardState();
    SetDrivenClock(false);
  }
  tGameTiming timing;
  tScreenPause state;
};

// Pausing stores the tick count 30; 60000 more units carry the clock to 630, and resuming sets it
// back to 30, so the minute never counts; 1000 more then give 40.
TEST_F(ScreenPause, ThePausedMinuteIsNotCountedByTheGameClock) {
  AdvanceDrivenClock(3000);
  ASSERT_EQ(tickClock->Ticks(), 30);
  state.pause(1, 1, timing, nullptr);
  EXPECT_EQ(state.isPaused, 1);
  EXPECT_EQ(state._timerPausedAt, 30);
  AdvanceDrivenClock(60000);
  EXPECT_EQ(tickClock->Ticks(), 630) << "the clock itself runs on while paused";
  state.pause(0, 1, timing, nullptr);
  EXPECT_EQ(state.isPaused, 0);
  EXPECT_EQ(tickClock->Ticks(), 30) << "and is put back on resume";
  AdvanceDrivenClock(1000);
  EXPECT_EQ(tickClock->Ticks(), 40);
}

TEST_F(ScreenPause, ResumingStartsTheStepsAfreshInsteadOfCatchingUp) {
  // Starts the frame timing before the pause, so the next beginFrame measures from a known point.
  timing.beginFrame();
  state.pause(1, 1, timing, nullptr);
  AdvanceDrivenClock(60000);
  state.pause(0, 1, timing, nullptr);
  EXPECT_EQ(timing.beginFrame(), 1) << "one step due, not the 3750 of the paused minute";
}

TEST_F(ScreenPause, TheClickThatPausedOrResumedIsNotSeen) {
  // Checks the pausing call, then the resuming one, with the same click and Enter key.
  for (int paused : {1, 0}) {
    ScriptClick(100, 100);
    ScriptKey(EKey::ENTER);
    PollSystem();
    gui->mouseClick.Update();
    // The click has reached mouseClick before pause is called, so clearing it is the pause's
    // doing.
    ASSERT_EQ(gui->mouseClick.leftClick(), 1);
    state.pause(paused, 1, timing, nullptr);
    EXPECT_EQ(gui->mouseClick.leftClick(), 0) << paused;
    EXPECT_EQ(GetMouseHits(MOUSE_LEFT), 0) << paused;
    EXPECT_EQ(GetKeyHits(EKey::ENTER), 0) << paused;
    // A further update must not bring back the click pause already cleared.
    gui->mouseClick.Update();
    EXPECT_EQ(gui->mouseClick.leftClick(), 0) << "nor on the next step";
  }
}

}  // namespace

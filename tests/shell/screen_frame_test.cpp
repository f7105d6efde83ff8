/*
 * Checks several timing pieces against a clock the test drives. tGameTiming counts whole 16 ms
 * steps between SUtime and now, and beginStep moves SUtime on by one period per step run.
 * tScreenFader moves Alpha toward black or clear each Update, and updateFaderState walks a
 * screen's exit state from requested to done. runScreenStep and drawScreenOverlays call the shared
 * services in an order that depends on the screen kind. Those tests swap the services for loggers
 * and restore them afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "shell/screen_fader.h"
#include "shell/screen_frame.h"

namespace {

class DrivenClock : public ::testing::Test {
 protected:
  // Every test here starts with the clock at 5000 ms.
  void SetUp() override { SetDrivenClock(true, 5000); }
  void TearDown() override { SetDrivenClock(false); }
};

}  // namespace

// A new timing sets SUtime one period back, to 4984, so a step is due at once. t2 is built at the
// same 5000, so advancing 15 ms gives 31 / 16 = 1 step. beginStep(1) then moves SUtime to 5000,
// and 35 ms later 35 / 16 = 2 steps are due.
TEST_F(DrivenClock, StepsFollowElapsedTime) {
  tGameTiming timing;
  EXPECT_EQ(timing.SUperiod, 16);
  EXPECT_EQ(timing.SUtime, 5000 - 16);
  EXPECT_EQ(timing.beginFrame(), 1);  // one period has passed since the reset

  tGameTiming t2;
  AdvanceDrivenClock(15);  // 31 ms since SUtime: one step
  EXPECT_EQ(t2.beginFrame(), 1);
  t2.beginStep(1);
  AdvanceDrivenClock(20);  // 35 ms since SUtime: two steps
  EXPECT_EQ(t2.beginFrame(), 2);
}

// After beginStep(1) SUtime is the current time, and 10 ms is under one 16 ms period.
TEST_F(DrivenClock, LessThanAStepRunsNone) {
  tGameTiming timing;
  timing.beginFrame();
  timing.beginStep(1);  // SUtime = now
  AdvanceDrivenClock(10);
  EXPECT_EQ(timing.beginFrame(), 0);
}

// With no time passed, beginFrame lets the driven clock move 1 ms, and it still reports no step.
TEST_F(DrivenClock, WaitsForTheClockToMoveWithoutSpinningForever) {
  tGameTiming timing;
  timing.beginFrame();
  timing.beginStep(1);
  // SUtime equals now: the wait lets the driven clock move by a millisecond.
  EXPECT_EQ(timing.beginFrame(), 0);
  EXPECT_EQ(timing.SUelapsed, 1);
}

// 20000 ms behind is 20000 / 16 = 1250 steps, more than 1000, so only one is run and SUtime moves
// by a single period. A fresh timing 16000 ms behind has exactly 1000 due, and all of them are
// run.
TEST_F(DrivenClock, MoreThanAThousandDueRunsOneAndAdvancesByOneStep) {
  tGameTiming timing;
  AdvanceDrivenClock(20000 - 16);  // 20 s behind: 1250 due
  EXPECT_EQ(timing.beginFrame(), 1);
  const int before = timing.SUtime;
  timing.beginStep(1);
  EXPECT_EQ(timing.SUtime, before + 16);
  // Exactly 1000 due still runs all of them.
  tGameTiming t2;
  AdvanceDrivenClock(16000 - 16);
  EXPECT_EQ(t2.beginFrame(), 1000);
}

// fadeIn(0.1) starts Alpha at 2, so the screen stays fully covered while it falls from 2 to 1 in
// about 10 steps of 0.1. It then takes about 10 more steps to reach 0.
TEST(ScreenFader, FadeInStaysBlackThenShows) {
  tScreenFader fader;
  EXPECT_FLOAT_EQ(fader.Alpha, 1.0f);
  fader.fadeIn(0.1f);
  EXPECT_FLOAT_EQ(fader.Alpha, 2.0f);
  int stepsUntilVisible = 0;
  while (fader.Alpha >= 1.0f) {
    fader.Update();
    ++stepsUntilVisible;
  }
  EXPECT_NEAR(stepsUntilVisible, 10, 1);
  int stepsUntilClear = 0;
  while (fader.fadeStatus == 1) {
    fader.Update();
    ++stepsUntilClear;
  }
  EXPECT_NEAR(stepsUntilClear, 10, 1);
  EXPECT_EQ(fader.Alpha, 0.0f);
}

// From 0, three steps of 0.3 reach 0.9 and the fade is still running. The fourth step stops at 1
// rather than 1.2 and ends the fade.
TEST(ScreenFader, FadeOutRisesToOneAndStops) {
  tScreenFader fader;
  fader.Alpha = 0.0f;
  fader.fadeOut(0.3f);
  for (int i = 0; i < 3; ++i) fader.Update();
  EXPECT_EQ(fader.fadeStatus, 2);
  fader.Update();
  EXPECT_EQ(fader.Alpha, 1.0f);
  EXPECT_EQ(fader.fadeStatus, 0);
}

// State 1 starts a fade-out and moves to 2. While the fade runs, further calls leave Alpha alone,
// and the state becomes 3 only once Alpha has reached 1.
TEST(ScreenFader, ExitStatesGoFromRequestedToDoneOnce) {
  tScreenFader fader;
  fader.Alpha = 0.0f;
  int state = 1;
  updateFaderState(state, fader);
  EXPECT_EQ(state, 2);
  EXPECT_EQ(fader.fadeStatus, 2);
  int steps = 0;
  while (state != 3) {
    fader.Update();
    const float alphaBefore = fader.Alpha;
    updateFaderState(state, fader);
    EXPECT_EQ(fader.Alpha, alphaBefore) << "a running fade-out is never restarted";
    ASSERT_LT(++steps, 100);
  }
  EXPECT_EQ(fader.Alpha, 1.0f);
}

TEST(ScreenStepOrder, SharedServicesRunInEachScreensOrder) {
  std::vector<std::string> log;
  tSharedServices& s = sharedServices();
  // sharedServices() is a shared object, so it is copied here and restored at the end for the
  // tests that follow.
  const tSharedServices saved = s;
  s.mousePointerUpdate = [&] { log.push_back("pointer"); };
  s.toolTipClear = [&] { log.push_back("tooltip"); };
  s.helpSystemUpdate = [&] { log.push_back("help"); };
  s.guiUpdate = [&] { log.push_back("gui"); };
  s.mouseClickUpdate = [&] { log.push_back("click"); };
  s.handleGUIEvent = [&] { log.push_back("events"); };
  s.music = [&] { log.push_back("music"); };

  tScreenFader fader;
  int exitState = 0;
  // The map screen is given a fader and an exit state. The computer and intro screens below pass
  // none.
  tScreenParts map{eScreenKind::MAP, [&] { log.push_back("own"); }, nullptr, &fader, &exitState};
  runScreenStep(map);
  EXPECT_EQ(log, (std::vector<std::string>{"pointer", "help", "own", "music", "gui", "click", "events"}));

  log.clear();
  tScreenParts computer{eScreenKind::COMPUTER, [&] { log.push_back("own"); }, nullptr, nullptr, nullptr};
  runScreenStep(computer);
  EXPECT_EQ(log, (std::vector<std::string>{"tooltip", "pointer", "help", "gui", "click", "events", "own", "music"}));

  log.clear();
  tScreenParts intro{eScreenKind::INTRO_OUTRO, [&] { log.push_back("own"); }, [&] { log.push_back("suspend"); }, nullptr,
                     nullptr};
  runScreenStep(intro);
  EXPECT_EQ(log, (std::vector<std::string>{"pointer", "gui", "click", "events", "suspend", "own", "music"}));
  s = saved;
}

// Of these kinds, the splash screen draws no overlay, only the card level draws the level-end
// icons, and help is drawn on the card level and the newspaper.
TEST(ScreenOverlays, FaderCoversPagesOnlyOnTheFirstScreens) {
  std::vector<std::string> log;
  tSharedServices& s = sharedServices();
  const tSharedServices saved = s;
  s.guiDrawPages = [&] { log.push_back("pages"); };
  s.helpSystemDraw = [&] { log.push_back("help"); };
  s.levelEndIcons = [&] { log.push_back("icons"); };
  s.toolTipDraw = [&] { log.push_back("tooltip"); };
  s.mousePointerDraw = [&] { log.push_back("pointer"); };
  const std::pair<eScreenKind, std::vector<std::string>> cases[] = {
      {eScreenKind::SPLASH, {}},
      {eScreenKind::FRONT_END, {"pages", "tooltip", "pointer"}},
      {eScreenKind::CARD_LEVEL, {"pages", "help", "icons", "tooltip", "pointer"}},
      {eScreenKind::NEWSPAPER, {"pages", "help", "tooltip", "pointer"}},
      {eScreenKind::CHARGE_SHEET, {"pages", "tooltip", "pointer"}},
  };
  for (const auto& [kind, expected] : cases) {
    log.clear();
    tScreenParts parts;
    parts.kind = kind;
    drawScreenOverlays(parts);
    EXPECT_EQ(log, expected);
  }
  // On the newspaper the fader comes first in the overlay order, under every other overlay. On the
  // map it is second to last, so only one overlay is drawn over it.
  const auto newspaper = overlayOrder(eScreenKind::NEWSPAPER);
  EXPECT_EQ(newspaper.front(), eOverlay::FADER);
  const auto map = overlayOrder(eScreenKind::MAP);
  EXPECT_EQ(map[map.size() - 2], eOverlay::FADER);
  s = saved;
}

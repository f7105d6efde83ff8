// The intro and the outro run headless: where their text comes to rest, the intro's countdown
// and its skip, the outro's greeting and its continue, the pause while the application is
// suspended, the panorama timed from the screen's start, and the overlays' full-screen cover.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <optional>
#include <set>
#include <vector>

#include "campaign/intro.h"
#include "campaign/intro_outro_parts.h"
#include "campaign/outro.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "intro_outro_fixture.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/sound_handler.h"
#include "support/undrawn_window.h"

namespace seqtest {
namespace {

// The screens run undrawn: only the test that reads pixels shows the window, before it draws.
class IntroOutro : public SequenceTest {
 protected:
  // The window is hidden only when the base set-up had no fatal failure; a failed ASSERT here ends
  // SetUp, and gtest then skips the test body.
  void SetUp() override {
    SequenceTest::SetUp();
    if (!HasFatalFailure()) {
      ASSERT_TRUE(hideWindowUndrawn());
    }
  }
};

// The screens and the tests share this tick clock, so its value can be compared with a screen's
// _ExitAt or with a tick logged in an earlier step.
int ticks() { return tickClock->Ticks(); }

// The IDs come in the GUI's own order, so a test can compare them with a single expected page or
// with an empty list.
std::vector<int> visiblePageIds() {
  std::vector<int> ids;
  for (const tMenuPage* page : gui->visiblePages) ids.push_back(page->pageID);
  return ids;
}

TEST(SequenceText, OneLineRestsAtTheMiddleAndEachFurtherLineRaisesItBy10AndAHalf) {
  SetVirtualResolution(800, 600);
  struct tCase {
    const char16_t* text;
    int lines;
    int restingY;
  };
  // Each resting Y is 300 less 10.5 for each line after the first, then cut down to a whole pixel.
  // Four lines give 300 - 31.5 = 268.5, so 268. Ten lines give 300 - 94.5 = 205.5, so 205. A %
  // sign splits the text into lines.
  const tCase cases[] = {{u"one", 1, 300},
                         {u"one%two", 2, 289},  // 289.5, cut to a whole pixel
                         {u"one%two%three", 3, 279},
                         {u"one%%three%four", 4, 268},  // a paragraph break is an empty line
                         {u"1%2%3%4%5%6%7%8%9%10", 10, 205}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.lines);
    // setText writes the box, the resting Y and the current Y through its parameters. Both Y
    // values start at 0, so the values checked afterwards were written by setText.
    tBodyText txt;
    int restingY = 0;
    float y = 0;
    sequence::setText(txt, restingY, y, c.text);
    EXPECT_EQ(int(txt.notifyBox->txt.size()), c.lines);
    EXPECT_EQ(txt.notifyBox->lineSpacing, 21.0f);
    EXPECT_EQ(txt.notifyBox->txtScale, 0.5f);
    EXPECT_EQ(restingY, c.restingY);
    EXPECT_EQ(y, 620.0f) << "it starts below the screen";
  }
}

TEST(SequenceText, TheTextRisesAThirdOfAPixelAStepAndStopsAtItsPlace) {
  float y = 620;
  int steps = 0;
  while (!sequence::riseText(y, 300) && steps < 5000) ++steps;
  // From 620 down to 300 is 320 pixels, which takes about 1067 steps at 0.3 a step. The cap of
  // 5000 keeps a text that never settles from hanging the test.
  EXPECT_NEAR(steps, 320 / 0.3, 2);
  EXPECT_LE(y, 300.0f);
  EXPECT_GT(y, 300.0f - 0.3f);
  // Once the text has settled, another call must report it at rest and leave y where it stopped,
  // not move it to exactly 300.
  const float rested = y;
  EXPECT_TRUE(sequence::riseText(y, 300));
  EXPECT_EQ(y, rested);
}

TEST(Countdown, SecondsLeftRoundUpAndNeverGoBelowZero) {
  struct tCase {
    int ticksLeft, seconds;
  };
  // Each case passes an end of 1000 and a current tick of 1000 less the ticks left. Ten ticks make
  // a second and any part of a second counts as whole: 191 ticks left give 20, 190 give 19, 11
  // give 2.
  for (const tCase c : {tCase{200, 20}, {191, 20}, {190, 19}, {11, 2}, {10, 1}, {1, 1}, {0, 0}, {-1, 0}, {-25, 0}})
    EXPECT_EQ(countdownSeconds(1000, 1000 - c.ticksLeft), c.seconds) << c.ticksLeft;
}

TEST(OutroText, TheYearIsTheLastFourCharactersOfTheDate) {
  EXPECT_EQ(yearOfDate("07 Mar 2031"), u"2031");
  EXPECT_EQ(yearOfDate("1999"), u"1999");
  EXPECT_EQ(yearOfDate(""), u"");
  // system_clock counts universal time, so this is today's universal date.
  const auto today = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  const std::u16string local = yearOfDate(todaysDate());
  // The year holds only digits, so each char16_t unit is copied straight into a std::string for
  // stoi.
  const int year = std::stoi(std::string(local.begin(), local.end()));
  // Local time may stand a day either side of the universal date.
  EXPECT_LE(std::abs(year - int(today.year())), 1);
}

}  // namespace
}  // namespace seqtest

namespace seqtest {
namespace {

// The intro from its start to its own end: the settled text, then the countdown from 20 to 1,
// 0 only at the very end, the fade-out over 100 steps.
TEST_F(IntroOutro, TheIntroCountsDownTwentySecondsAfterItsTextHasSettledAndEndsByItself) {
  auto screen = std::make_shared<tIntro>();
  std::vector<int> shown;  // each distinct number on the button, in order
  std::optional<int> settledAt, fadeOutAt;
  int fadeOutSteps = 0;
  // The first step in which _ExitAt is nonzero is taken as the moment the text settles. Each step
  // also reads the number shown on the skip button.
  onStep = [&](int) {
    if (!settledAt && screen->_ExitAt != 0) settledAt = ticks();
    const std::u16string label = gui->GUIGetGadgetText(INTRO_SKIP);
    // Only labels longer than ten characters are parsed, as the skip word followed by a bracketed
    // number. The number is the text between the prefix and the last character. Parsing stops once
    // skipClicked is set.
    if (!screen->skipClicked && label.size() > 10) {
      const std::u16string prefix = std::u16string(SKIP_WORD) + u" (";
      ASSERT_EQ(label.substr(0, prefix.size()), prefix);
      const int n = std::stoi(std::string(label.begin() + long(prefix.size()), label.end() - 1));
      if (shown.empty() || shown.back() != n) shown.push_back(n);
    }
    if (screen->skipClicked && !fadeOutAt) fadeOutAt = ticks();
    if (screen->skipClicked) ++fadeOutSteps;
  };
  // The stop hook makes the same request that a click on the screen's button makes.
  stopRun = [&] { screen->requestContinue(); };
  EXPECT_EQ(screen->Play(), 0);

  EXPECT_EQ(currentScreen, SCREEN_INTRO);
  ASSERT_TRUE(settledAt);
  // The countdown ends 200 ticks after the text settles, which is 20 seconds at ten ticks a
  // second.
  EXPECT_EQ(screen->_ExitAt, *settledAt + 200);
  std::vector<int> expected;
  // The list runs 20 down to 0, 21 values in all. Repeats are dropped as they are recorded, so
  // each number must appear, and in this order.
  for (int s = 20; s >= 0; --s) expected.push_back(s);
  EXPECT_EQ(shown, expected);
  ASSERT_TRUE(fadeOutAt);
  EXPECT_EQ(*fadeOutAt, screen->_ExitAt + 1) << "once the tick count is past the end";
  EXPECT_NEAR(fadeOutSteps, 100, 2) << "fading out at 0.01 a step";
  EXPECT_EQ(screen->fader->Alpha, 1.0f);
  EXPECT_TRUE(visiblePageIds().empty()) << "the skip button goes with the fade-out";
  EXPECT_TRUE(screen->audio->loopedChan.empty()) << "its sounds are killed";
}

TEST_F(IntroOutro, SkippingDuringTheCountdownFreezesItsNumberAndFadesOutOver100Steps) {
  auto screen = std::make_shared<tIntro>();
  std::u16string labelAtSkip;
  std::set<std::u16string> labelsAfterSkip;
  int skipStep = 0, lastStep = 0;
  onStep = [&](int step) {
    lastStep = step;
    // The skip comes 75 ticks before the end. 75 ticks left round up to 8 seconds, which is why
    // the label is expected to read (8).
    if (skipStep == 0 && screen->_ExitAt != 0 && ticks() == screen->_ExitAt - 75) {
      EXPECT_EQ(visiblePageIds(), std::vector<int>{PAGE_INTRO});
      skipStep = step;
      labelAtSkip = gui->GUIGetGadgetText(INTRO_SKIP);
      // The way the menus reach it when its button is clicked.
      screenHooks(SCREEN_INTRO)->requestContinue();
    } else if (skipStep) {
      labelsAfterSkip.insert(gui->GUIGetGadgetText(INTRO_SKIP));
    }
  };
  stopRun = [&] { screen->requestContinue(); };
  screen->Play();
  ASSERT_NE(skipStep, 0);
  EXPECT_EQ(labelAtSkip, std::u16string(SKIP_WORD) + u" (8)");
  // The later labels form a set holding only the label shown at the skip, so the number stayed
  // frozen through the fade-out.
  EXPECT_EQ(labelsAfterSkip, std::set<std::u16string>{labelAtSkip});
  // About 100 steps from the skip to the last step matches a fade of 0.01 a step.
  EXPECT_NEAR(lastStep - skipStep, 100, 2);
  EXPECT_EQ(screenHooks(SCREEN_INTRO), nullptr) << "no longer reachable once it has ended";
}

// The outro is started long after the previous screen reset the tick clock; its panorama and
// birds are timed from its own start all the same.
TEST_F(IntroOutro, TheOutroGreetsThePlayerByNameAndWaitsForContinueWhileThePanoramaMoves) {
  currentPlayer->name = u"Rita Vale";
  // The clock is set to 5000 here, yet the panorama is expected to start at tick 21. That holds
  // only if the outro counts its ticks from its own start.
  tickClock->SetTicks(5000);
  auto screen = std::make_shared<tOutro>();
  float panAt20Ticks = -1;
  int panStartTick = -1, birdsSeen = 0, settledStep = 0, continueStep = 0, lastStep = 0;
  onStep = [&](int step) {
    lastStep = step;
    // The first tick with a positive maxOffset is taken as the moment the panorama starts.
    if (panStartTick < 0 && screen->background->maxOffset > 0) panStartTick = ticks();
    if (ticks() == 20) panAt20Ticks = screen->background->maxOffset;
    birdsSeen = std::max(birdsSeen, int(screen->background->birdlist.size()));
    // The text counts as settled once its Y reaches the resting Y. Continue is requested 400 steps
    // later, to show that the outro never ends by itself.
    if (!settledStep && screen->txtYActualPos <= float(screen->txtYPos)) settledStep = step;
    if (settledStep && step == settledStep + 400) {
      EXPECT_FALSE(screen->skipClicked) << "no end by itself";
      EXPECT_EQ(visiblePageIds(), std::vector<int>{PAGE_OUTRO});
      continueStep = step;
      screenHooks(SCREEN_OUTRO)->requestContinue();
    }
  };
  stopRun = [&] { screen->requestContinue(); };
  EXPECT_EQ(screen->Play(), 0);

  const std::u16string text = screen->txt.notifyBox->fullText;
  const std::u16string year = yearOfDate(todaysDate());
  // The greeting is the year, YEAR_TEXT and the player's name. Then %% leaves an empty line before
  // CLOSING_TEXT.
  EXPECT_EQ(text, year + u", " + YEAR_TEXT + u", Rita Vale.%%" + CLOSING_TEXT);
  EXPECT_EQ(panAt20Ticks, 0.0f) << "still for the first two seconds";
  EXPECT_EQ(panStartTick, 21);
  EXPECT_GE(birdsSeen, 1);
  ASSERT_NE(continueStep, 0);
  EXPECT_NEAR(lastStep - continueStep, 200, 2) << "fading out at 0.005 a step";
}

// The application loses focus while the screen runs and gets it back 300 steps later.
TEST_F(IntroOutro, ASuspendedApplicationPausesEitherScreenAndResumesItWithItsSounds) {
  for (int screenId : {SCREEN_INTRO, SCREEN_OUTRO}) {
    SCOPED_TRACE(screenId);
    std::shared_ptr<tIntro> theIntro;
    std::shared_ptr<tOutro> theOutro;
    if (screenId == SCREEN_INTRO) theIntro = std::make_shared<tIntro>();
    else theOutro = std::make_shared<tOutro>();
    // These lambdas pick whichever screen this pass created, so one onStep body serves both
    // screens.
    auto audio = [&] { return theIntro ? theIntro->audio : theOutro->audio; };
    auto textY = [&] { return theIntro ? theIntro->txtYActualPos : theOutro->txtYActualPos; };
    // begin() is read without a check, so the screen must have a looped sound playing by step 101.
    auto traffic = [&] { return audio()->loopedChan.begin()->second; };
    int ticksAtSuspend = 0, pausedSeenAt = 0;
    float yAtSuspend = 0;
    bool checkedWhilePaused = false, checkedAfter = false;
    // The step count is set back to zero so that each screen's steps are numbered from its own
    // start.
    steps = 0;
    onStep = [&](int step) {
      tScreenHooks* hooks = screenHooks(screenId);
      ASSERT_NE(hooks, nullptr);
      if (step == 100) {
        EXPECT_FALSE(hooks->isPaused());
        ScriptFocusChange(false);
      }
      if (step == 101) {
        pausedSeenAt = step;
        EXPECT_TRUE(hooks->isPaused()) << "at once, in the next step";
        EXPECT_TRUE(traffic()->isPaused());
        ticksAtSuspend = ticks();
        yAtSuspend = textY();
      }
      if (step == 399) {
        checkedWhilePaused = true;
        EXPECT_EQ(textY(), yAtSuspend) << "its own logic holds";
        EXPECT_TRUE(traffic()->isPaused());
        ScriptFocusChange(true);
      }
      if (step == 400) {
        checkedAfter = true;
        EXPECT_FALSE(hooks->isPaused());
        // The clock shows the same tick after about 300 paused steps, so no time passed while the
        // application was suspended.
        EXPECT_EQ(ticks(), ticksAtSuspend) << "the tick clock lost no time";
        EXPECT_FALSE(traffic()->isPaused()) << "the traffic plays on";
        EXPECT_TRUE(traffic()->isPlaying());
      }
      if (step == 420) {
        EXPECT_LT(textY(), yAtSuspend) << "and the text rises again";
        // The pass ends from within the step, once the text is seen rising again.
        hooks->requestContinue();
      }
    };
    stopRun = [&] { theIntro ? theIntro->requestContinue() : theOutro->requestContinue(); };
    theIntro ? theIntro->Play() : theOutro->Play();
    EXPECT_EQ(pausedSeenAt, 101);
    EXPECT_TRUE(checkedWhilePaused && checkedAfter);
  }
}

TEST_F(IntroOutro, AmbientSoundsComeEveryTenToTwentySeconds) {
  for (int soundSet : {tIntro::SOUND_SET, tOutro::SOUND_SET}) {
    SCOPED_TRACE(soundSet);
    // chanPtr moves on one channel for each one-shot and wraps at 10, hence the modulo in the last
    // check.
    tSoundHandlerPtr audio = tSoundHandler::Create(soundSet, 10);
    const std::string prefix = soundSet == tIntro::SOUND_SET ? "ambient_" : "ambient_out_";
    // The first sound is due at tick 150. Each sound that plays moves nextSoundAt forward, so a
    // change in it marks the tick of a sound.
    int nextSoundAt = 150;
    std::vector<int> soundTicks;
    for (int tick = 0; tick <= 3000; ++tick) {
      tickClock->SetTicks(tick);
      const int before = nextSoundAt;
      // Six steps to a tick; a sound that played must not play again within the same tick.
      for (int step = 0; step < 6; ++step) sequence::doAmbientSound(audio.get(), nextSoundAt, prefix);
      if (nextSoundAt != before) soundTicks.push_back(tick);
    }
    // At most 200 ticks apart from tick 150 on, 3000 ticks hold at least (3000 - 150) / 200 =
    // 14.25 gaps, so at least 14 sounds.
    ASSERT_GE(soundTicks.size(), 14u);
    EXPECT_EQ(soundTicks[0], 150);
    for (std::size_t i = 1; i < soundTicks.size(); ++i) {
      EXPECT_GE(soundTicks[i] - soundTicks[i - 1], 100);
      EXPECT_LE(soundTicks[i] - soundTicks[i - 1], 200);
    }
    EXPECT_EQ(audio->chanPtr, int(soundTicks.size()) % 10) << "one one-shot per ambient sound";
  }
}

TEST_F(IntroOutro, TheTelevisionLineDriftsAtMostAPixelAStepAndGoesWithinASecond) {
  tIntro screen;
  int lines = 0, longest = 0, life = 0;
  float lastX = -1;
  for (int step = 0; step < 6000; ++step) {
    // Six steps share each tick, matching the ambient test.
    tickClock->SetTicks(step / 6);
    screen.updateTVLineX();
    screen.updateNoise();
    const float x = screen.tvLineX;
    // A value of -1 means no line is shown. A change from -1 starts a new line, whose X must lie
    // between 50 and 750.
    if (x != -1) {
      if (lastX == -1) {
        ++lines;
        life = 0;
        EXPECT_GE(x, 50.0f);
        EXPECT_LE(x, 750.0f);
      } else {
        EXPECT_LE(std::abs(x - lastX), 1.0f);
      }
      longest = std::max(longest, ++life);
    }
    lastX = x;
    EXPECT_GE(screen.noiseX, 0);
    EXPECT_LE(screen.noiseX, 800);
    EXPECT_GE(screen.noiseY, 0);
    EXPECT_LE(screen.noiseY, 600);
  }
  // 6000 steps are 1000 ticks.
  EXPECT_GT(lines, 50);
  EXPECT_LE(longest, 10 * 6) << "up to 10 ticks of six steps";
  // A line therefore lasts more than 48 steps and at most 60, that is about 8 to 10 ticks.
  EXPECT_GT(longest, 8 * 6);
}

// The last bird drawn leaves its mirrored scale behind; the frame and the paused shade must still
// cover the whole screen.
TEST_F(IntroOutro, TheFrameAndThePausedShadeCoverTheWholeScreenWhateverTheLastBirdLeft) {
  auto screen = std::make_shared<tOutro>();
  onStep = [&](int step) {
    // Only step 120 draws and checks pixels. The window is shown just before that draw.
    if (step != 120) return;
    ASSERT_TRUE(showWindowDrawn());
    // An alpha of 0 keeps the fader from hiding the frame.
    screen->fader->Alpha = 0;
    // The single bird has a negative scale, so it is drawn mirrored, and it is the last bird
    // drawn.
    screen->background->birdlist = {{300, 300, 0.6f, -1.5f, 0}};
    Cls();
    screen->drawScreen();
    // These points sit five pixels in from each corner and from the middle of the top edge.
    const std::pair<int, int> edges[] = {{5, 5}, {795, 5}, {5, 595}, {795, 595}, {400, 10}};
    for (auto [x, y] : edges) EXPECT_EQ(screenPixel(x, y), FRAME_BORDER) << x << "," << y;
    const tPixel open = screenPixel(700, 450);
    EXPECT_EQ(open, FRAME_COLOUR[2]) << "the panorama shows inside the frame";

    // The pause flag is set only for this draw and cleared right after, so the run goes on
    // unpaused.
    screen->pauseState.isPaused = 1;
    Cls();
    screen->drawScreen();
    screen->pauseState.isPaused = 0;
    const tPixel shaded = screenPixel(700, 450);
    EXPECT_NEAR(pixelBlue(shaded), pixelBlue(open) / 2, 2) << "half black, also far from the top-left";
    // The run ends as soon as the pixels are checked.
    screen->requestContinue();
  };
  stopRun = [&] { screen->requestContinue(); };
  screen->Play();
}

}  // namespace
}  // namespace seqtest

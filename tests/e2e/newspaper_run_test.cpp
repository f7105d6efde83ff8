// Case 1's newspaper through the real start-up, played with the pointer: the page waits 15
// ticks, spins in with its looping sound, lands on its 101st spinning step with the landing
// sound, and only then fires its help event; continue, suspension and the pause page.
#include <gtest/gtest.h>

#include <optional>

#include "app/game_main.h"
#include "campaign/crime_handler.h"
#include "campaign/newspaper.h"
#include "campaign/newspaper_wiring.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/graphics.h"
#include "profiles/player_profile.h"
#include "scripted_player.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/sound_handler.h"
#include "support/game_folder.h"
#include "support/screen_stepper.h"

namespace {

// Once watch.frame reaches this, play() records a failure and asks the paper to close, so a paper
// that never ends fails the test instead of hanging it.
constexpr int kNewspaperFrameLimit = 3000;
constexpr int kContinueButton = 3620;
constexpr int kResumeButton = 1124;
constexpr int kQuitButton = 1125;
constexpr int kQuitConfirmButton = 1131;
constexpr int kQuitConfirmPage = 21;

// Looks only at chan, never at loopedChan, so the looping spin sound never makes this true.
bool oneShotPlaying(const tSoundHandler& audio) {
  for (const TSoundChannelPtr& c : audio.chan)
    if (c && c->isPlaying()) return true;
  return false;
}

// A null result means no "newspaper_spin" entry remains; the watch reads that as the loop having
// stopped, as in spinLoopAfterLanding.
TSoundChannelPtr spinLoop(const tSoundHandler& audio) {
  const auto it = audio.loopedChan.find("newspaper_spin");
  return it == audio.loopedChan.end() ? nullptr : it->second;
}

// Reads the profile's record of fired help events. SetUp turns showHelp off, but the event is
// still recorded.
bool helpFired() { return currentPlayer->firedHelpEvents.count("5001") != 0; }

// ASSERT_TRUE in a void helper returns from click alone: a gadget with no hit area fails the test,
// but the calling script keeps running without the click.
void click(int gadget) {
  const std::optional<tGameSpot> spot = gadgetSpot(gadget);
  ASSERT_TRUE(spot) << "gadget " << gadget << " has no hit area";
  clickAt(*spot);
}

// What the script saw of the paper, frame by frame.
struct tPaperWatch {
  // Counts observe calls, so the first frame that has audio is frame 1.
  int frame = 0;
  // -1 means not seen yet, which is why the tests check these with > 0.
  int spinFrame = -1, landFrame = -1;
  // ticksBeforeSpin is overwritten on every waiting frame, so it ends as the clock on the last
  // waiting frame. ticksAtSpin is taken once, on the first spinning frame.
  int ticksBeforeSpin = -1, ticksAtSpin = -1;
  float lastSpinningScale = 0;
  // Starts true and is and-ed on each unpaused spinning frame, so a single frame without the loop
  // playing turns it false for good.
  bool spinLoopedWhileSpinning = true;
  bool spinLoopAfterLanding = false;
  bool landSoundAtLanding = false;
  bool oneShotBeforeLanding = false;
  bool helpBeforeLanding = false;

  void observe(const tNewsPaper& paper) {
    ++frame;
    const tSoundHandler& audio = *paper.audio;
    const int ticks = tickClock->Ticks();
    if (paper.Status == tNewsPaper::STATUS_WAITING) ticksBeforeSpin = ticks;
    if (paper.Status == tNewsPaper::STATUS_SPINNING) {
      if (spinFrame < 0) {
        spinFrame = frame;
        ticksAtSpin = ticks;
      }
      const TSoundChannelPtr loop = spinLoop(audio);
      // Paused frames are skipped because the suspension test expects the loop to be paused then.
      if (!paper.isPaused()) spinLoopedWhileSpinning &= loop && loop->isPlaying() && !loop->isPaused();
      lastSpinningScale = paper.scale;
    }
    // The landFrame < 0 check keeps the first landed frame. The landing sound and the absence of
    // the spin loop are judged on that frame only.
    if (paper.Status == tNewsPaper::STATUS_LANDED && landFrame < 0) {
      landFrame = frame;
      landSoundAtLanding = oneShotPlaying(audio);
      spinLoopAfterLanding = spinLoop(audio) != nullptr;
    }
    // Or-ed on every frame whose status is not landed, so one such frame with a one-shot sound or
    // the help event marks it for good.
    if (paper.Status != tNewsPaper::STATUS_LANDED) {
      oneShotBeforeLanding |= oneShotPlaying(audio);
      helpBeforeLanding |= helpFired();
    }
  }
};

class NewspaperRun : public ::testing::Test {
 protected:
  // Builds a scratch game, runs start-up, resets the current profile and starts investigation 1,
  // so each test's paper is case 1's.
  void SetUp() override {
    if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
    game.emplace();
    game->enter();
    runStartUp();
    currentPlayer->Reset();
    currentPlayer->showHelp = 0;  // the event is still recorded, so its timing can be read
    crimeHandler->startNewInvestigation(1);
  }

  // Creates case 1's paper and plays it, running the script every frame once the screen runs.
  bool play(const std::function<void(tNewsPaper&, tPaperWatch&)>& script) {
    // The stepper lives only for the duration of Play, and its hook skips frames until the paper
    // has audio. This means watch.frame counts only frames with sound set up.
    paper = tNewsPaper::Create();
    tFrameStepper stepper;
    stepper.everyFrame = [&] {
      if (!paper->audio) return;
      watch.observe(*paper);
      if (watch.frame == kNewspaperFrameLimit) {
        ADD_FAILURE() << "the newspaper never ended";
        paper->requestClosePaper(1);
      }
      script(*paper, watch);
    };
    // The tests read true as leaving for the main menu: only the quit test expects it, together
    // with REQUESTBACKTOMENU.
    return paper->Play();
  }

  std::optional<tScratchGame> game;
  std::shared_ptr<tNewsPaper> paper;
  tPaperWatch watch;
};

TEST_F(NewspaperRun, CaseOnesPaperSpinsInLandsOnItsHundredAndFirstStepAndContinues) {
  bool shotSpinning = false, continued = false;
  int helpFrame = -1;
  const bool toMenu = play([&](tNewsPaper& p, tPaperWatch& w) {
    EXPECT_EQ(currentScreen, SCREEN_NEWSPAPER);
    // The spinFrame > 0 guard matters because spinFrame is -1 before the spin, and frame is never
    // -1 + 50.
    if (w.spinFrame > 0 && w.frame == w.spinFrame + 50 && !shotSpinning) {
      keepScreenshot("newspaper_case1_spinning");
      shotSpinning = true;
    }
    if (helpFrame < 0 && helpFired()) helpFrame = w.frame;
    if (w.landFrame > 0 && w.frame == w.landFrame + 40 && !continued) {
      keepScreenshot("newspaper_case1");
      // The landed page's left margin, beside the desk.
      EXPECT_GT(pixelRed(GrabBackBuffer(236, 384, 1, 1).ReadPixel(0, 0)), 180) << "paper";
      EXPECT_LT(pixelRed(GrabBackBuffer(20, 384, 1, 1).ReadPixel(0, 0)), 150) << "desk";
      EXPECT_FLOAT_EQ(p.scale, 1);
      click(kContinueButton);
      continued = true;
    }
  });

  EXPECT_FALSE(toMenu);
  EXPECT_TRUE(continued);
  // The script looks after the clock has moved and before the step runs.
  EXPECT_GE(watch.ticksBeforeSpin, 14) << "the paper waits 15 ticks of the game clock";
  EXPECT_LE(watch.ticksBeforeSpin, 15);
  // The first spinning frame reads exactly 15 ticks, while the last waiting frame may read 14 or
  // 15.
  EXPECT_EQ(watch.ticksAtSpin, 15);
  ASSERT_GT(watch.landFrame, 0);
  // For example, a spin first seen on frame 20 must land on frame 120.
  EXPECT_EQ(watch.landFrame - watch.spinFrame, 100) << "100 steps spinning, landed on the 101st";
  // The last spinning step's scale lies just under 1, and the landed page is at exactly 1.
  EXPECT_LT(watch.lastSpinningScale, 1.0f);
  EXPECT_GT(watch.lastSpinningScale, 0.99f);
  EXPECT_TRUE(watch.spinLoopedWhileSpinning);
  EXPECT_FALSE(watch.spinLoopAfterLanding) << "the spin sound stops as the paper lands";
  EXPECT_TRUE(watch.landSoundAtLanding);
  EXPECT_FALSE(watch.oneShotBeforeLanding);
  EXPECT_FALSE(watch.helpBeforeLanding);
  // If the paper lands on frame 120, help event 5001 is first seen on frame 121.
  EXPECT_EQ(helpFrame, watch.landFrame + 1) << "help event 5001 on the first step after landing";
  EXPECT_TRUE(paper->audio->loopedChan.empty());
}

TEST_F(NewspaperRun, ContinuingBeforeTheLandingEndsTheScreenWithoutTheLandingSound) {
  const bool toMenu = play([](tNewsPaper&, tPaperWatch& w) {
    // Frame spinFrame + 30 is well before the landing at spinFrame + 100.
    if (w.spinFrame > 0 && w.frame == w.spinFrame + 30) click(kContinueButton);
  });
  EXPECT_FALSE(toMenu);
  EXPECT_GT(watch.spinFrame, 0);
  EXPECT_EQ(watch.landFrame, -1);
  EXPECT_FALSE(watch.oneShotBeforeLanding);
  EXPECT_FALSE(helpFired());
  EXPECT_LT(watch.frame, watch.spinFrame + 50) << "the fade-out alone ends it";
  EXPECT_TRUE(paper->audio->loopedChan.empty()) << "the spin sound ends with the screen";
}

TEST_F(NewspaperRun, ASuspendedGamePausesThePaperAndResumesExactlyTheSoundsItStopped) {
  int pausedAt = -1, resumedAt = -1;
  float scaleWhenPaused = 0;
  int ticksWhenPaused = 0;
  bool frozen = true, spinLoopPaused = false, spinLoopBack = false, landPaused = false, landBack = false;
  bool landSuspended = false;
  const bool toMenu = play([&](tNewsPaper& p, tPaperWatch& w) {
    // During the spin: lose the focus, come back 30 frames later and resume from the pause page.
    if (w.spinFrame > 0 && w.frame == w.spinFrame + 20) ScriptFocusChange(false);
    // The first paused frame fixes the reference values that the frozen check and the resume check
    // compare against.
    if (pausedAt < 0 && p.isPaused()) {
      pausedAt = w.frame;
      scaleWhenPaused = p.scale;
      ticksWhenPaused = tickClock->Ticks();
      spinLoopPaused = spinLoop(*p.audio) && spinLoop(*p.audio)->isPaused();
      EXPECT_EQ(topPage(), PAGE_PAUSE_MENU);
    }
    if (pausedAt > 0 && resumedAt < 0) {
      if (!p.isPaused()) {
        resumedAt = w.frame;
        // One step has run since the resume: the clock went on from where it stopped.
        EXPECT_LE(tickClock->Ticks() - ticksWhenPaused, 1) << "the game clock picks up where it stopped";
      } else {
        // Every paused frame must keep the scale and the spinning status that were seen when the
        // pause began.
        frozen &= p.scale == scaleWhenPaused && p.Status == tNewsPaper::STATUS_SPINNING;
        // Focus returns 30 frames into the pause, and the resume button is clicked 10 frames after
        // that.
        if (w.frame == pausedAt + 30) ScriptFocusChange(true);
        if (w.frame == pausedAt + 40) click(kResumeButton);
      }
    }
    // Two frames after the resume, the spin loop must play unpaused and the scale must have grown.
    if (resumedAt > 0 && w.frame == resumedAt + 2) {
      const TSoundChannelPtr loop = spinLoop(*p.audio);
      spinLoopBack = loop && loop->isPlaying() && !loop->isPaused();
      EXPECT_GT(p.scale, scaleWhenPaused) << "the spin goes on";
    }
    // Right after landing: suspend again while the landing sound plays, then resume.
    if (w.landFrame > 0 && w.frame == w.landFrame + 1 && !landSuspended) {
      // The flag makes this second suspension happen once, one frame after landing.
      landSuspended = true;
      ScriptFocusChange(false);
    }
    // This runs two frames after the suspension, while the landing sound is expected to be paused.
    if (landSuspended && w.frame == w.landFrame + 3) {
      EXPECT_TRUE(p.isPaused());
      for (const TSoundChannelPtr& c : p.audio->chan) landPaused |= c && c->isPlaying() && c->isPaused();
      ScriptFocusChange(true);
      // The paper is resumed with a direct pause(0, 1) call and a GUI reset instead of the resume
      // button, and the channels are read right after it.
      p.pause(0, 1);
      gui->GUI_RESET();
      for (const TSoundChannelPtr& c : p.audio->chan) landBack |= c && c->isPlaying() && !c->isPaused();
      // Closing with 0 ends the screen without going to the menu, as toMenu false confirms.
      p.requestClosePaper(0);
    }
  });
  EXPECT_FALSE(toMenu);
  ASSERT_GT(pausedAt, 0);
  ASSERT_GT(resumedAt, 0);
  EXPECT_TRUE(frozen) << "nothing moves while paused";
  EXPECT_TRUE(spinLoopPaused);
  EXPECT_TRUE(spinLoopBack);
  EXPECT_TRUE(landPaused) << "the landing sound pauses with the screen";
  EXPECT_TRUE(landBack) << "and plays on when it resumes";
  // Paused steps do not count. Resuming resets the timing a step behind, so the frame after it
  // runs two steps.
  EXPECT_EQ(watch.landFrame - watch.spinFrame - (resumedAt - pausedAt), 99);
}

TEST_F(NewspaperRun, QuittingFromThePausePageLeavesForTheMainMenu) {
  bool suspended = false, quitShown = false;
  const bool toMenu = play([&](tNewsPaper& p, tPaperWatch& w) {
    // Frame 30 comes after at least 15 waiting ticks but before 100 spinning steps, so the paper
    // never lands here and landFrame stays -1.
    if (w.frame == 30 && !suspended) {
      suspended = true;
      ScriptFocusChange(false);
    }
    // Waits past frame 40 with the pause page on top before the quit button is clicked once.
    if (suspended && p.isPaused() && topPage() == PAGE_PAUSE_MENU && w.frame > 40 && !quitShown) {
      ScriptFocusChange(true);
      click(kQuitButton);
      quitShown = true;
    }
    // Clicks confirm on every frame that the confirmation page stays on top.
    if (quitShown && topPage() == kQuitConfirmPage) click(kQuitConfirmButton);
  });
  EXPECT_TRUE(toMenu);
  EXPECT_TRUE(paper->REQUESTBACKTOMENU);
  EXPECT_EQ(watch.landFrame, -1);
}

TEST_F(NewspaperRun, TheScreenLoopsSlotPlaysAFreshPaperAndReleasesIt) {
  tScreenLoopScreens screens;
  installNewspaper(screens);
  ASSERT_TRUE(screens.newspaper);
  tFrameStepper stepper;
  int frames = 0;
  bool sawPaper = false;
  stepper.everyFrame = [&] {
    // Or-ed each frame, so the global newsPaper being set on any frame counts.
    sawPaper |= newsPaper != nullptr;
    if (++frames == 40) click(kContinueButton);
  };
  // The slot must return 0 after continue, and by then the global newsPaper is null again.
  EXPECT_EQ(screens.newspaper(), 0);
  EXPECT_TRUE(sawPaper);
  EXPECT_FALSE(newsPaper) << "released once it has been played";
}

}  // namespace

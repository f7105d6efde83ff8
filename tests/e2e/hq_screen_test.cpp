// Police headquarters built by the real start-up and run frame by frame on the driven clock: help
// only after the fade-in, the monitor's flash at the last clue, the two ways into the computer,
// the computer's hand-back, the exit sign's single sound, and the pause and quit to the menu.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/game_main.h"
#include "campaign/crime_handler.h"
#include "campaign/hq_exit_button.h"
#include "campaign/hq_fan.h"
#include "campaign/lineup.h"
#include "campaign/map_hud.h"
#include "campaign/police_hq.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/audio.h"
#include "platform/draw_queue_hidden.h"
#include "platform/graphics.h"
#include "profiles/player_profile.h"
#include "scripted_player.h"
#include "shell/current_screen.h"
#include "shell/sound_handler.h"
#include "support/game_folder.h"
#include "support/screen_stepper.h"

namespace {

// After this many frames, play fails the test and requests the map, so a script that never leaves
// still lets Play return.
constexpr int kHqFrameLimit = 600;
// Each test starts with this many blank suspect profiles in the crime handler's list.
constexpr int kSuspects = 4;
constexpr int kMenuButton = 2011, kPauseLeaveButton = 1125, kConfirmLeaveButton = 1131;

// The share of the back buffer that is not black (sampled every fourth pixel); the pointer,
// drawn over the fader, is all a black frame may show.
double litShare() {
  // Sampling every fourth pixel on both axes: a 1024 by 768 buffer gives 256 by 192 = 49152
  // samples, and a sample counts as lit when any channel is above zero.
  const TPixmap shot = GrabBackBuffer(0, 0, GetDisplayWidth(), GetDisplayHeight());
  int lit = 0, all = 0;
  for (int y = 0; y < shot.height(); y += 4)
    for (int x = 0; x < shot.width(); x += 4, ++all) {
      const tPixel p = shot.ReadPixel(x, y);
      if (pixelRed(p) + pixelGreen(p) + pixelBlue(p) > 0) ++lit;
    }
  // An empty grab gives 0 rather than dividing by zero.
  return all ? double(lit) / all : 0;
}
// Under 1% lit counts as a black frame, which leaves room for the pointer alone.
constexpr double kPointerShare = 0.01;

class Headquarters : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
    // The scratch game is an optional, so it is only built and entered after the skip check has
    // passed.
    game.emplace();
    game->enter();
    runStartUp();
    currentPlayer->Reset();
    crimeHandler->suspects->List.clear();
    for (int i = 0; i < kSuspects; ++i) crimeHandler->suspects->List.push_back(std::make_shared<tCharacterProfile>());
    gui->GUI_RESET();
    // Headquarters and the HUD are created last, after the profile, the suspects and the GUI are
    // reset, so both start from this state.
    hq = tPoliceHQ::Create(hqLinks());
    // The HUD's links capture this and read hq only when they are called, so hq must exist before
    // they run.
    mapHud = tMapHud::Create(536, 0, hudLinks().withGameServices());
  }

  tPoliceHQLinks hqLinks() {
    // Map-side links are replaced by records of name and frame, so tests can check which ones ran
    // and in what order.
    tPoliceHQLinks l;
    l.mapHudUpdate = [this] { mapHud->Update(); };
    l.mapHudDraw = [this] { mapHud->Draw(); };
    l.mapHudClickCheck = [this] { mapHud->clickCheck(); };
    l.finishMapTicker = [this] { record("finish ticker"); };
    l.stopMapLoopingSounds = [this] { record("stop map loops"); };
    l.fadeOutMap = [this](float) { record("fade out map"); };
    l.mapReloadNeeded = [this] { record("map reload"); };
    l.mapCentreOnNode = [this](int node, bool) { record("centre on " + std::to_string(node)); };
    return l;
  }
  tMapHudLinks hudLinks() {
    tMapHudLinks l;
    l.playHqSnd = [this](const std::string& name, float volume, float rate) { hq->audio->playSnd(name, volume, rate); };
    l.hqLeavingForMap = [this] { return hq->BACKTOMAP != 0; };
    l.computerRequested = [this] { return hq->TOCOMPUTER != 0; };
    l.requestMap = [this] { hq->requestMap(); };
    l.requestComputer = [this] { hq->requestComputer(); };
    return l;
  }
  // Frame -1 marks a call made outside play, when there is no stepper.
  void record(const std::string& what) { calls.push_back({what, stepper ? stepper->frames : -1}); }
  bool called(const std::string& what) const {
    for (const auto& c : calls)
      if (c.what == what) return true;
    return false;
  }

  // Fully faded in: alpha is at or below zero and no fade is running.
  bool fadedIn() const { return hq->fader.Alpha <= 0 && hq->fader.fadeStatus == 0; }

  // Runs Play; the script sees every frame (its number from 1) and must end the visit.
  bool play(const std::function<void(int frame)>& script) {
    // Each play gets a fresh stepper, so frames count from 1. The stepper is reset afterwards, so
    // records made later get -1.
    stepper.emplace();
    stepper->everyFrame = [&] {
      if (stepper->frames > kHqFrameLimit) {
        ADD_FAILURE() << "the script did not leave headquarters";
        hq->requestMap();
        return;
      }
      // The police computer, once it runs its own loop, is asked straight back to headquarters'
      // menu request; this test is about the way in.
      if (currentScreen == SCREEN_COMPUTER) {
        // Frames spent in the computer's own loop only set computerRan and ask it for the menu;
        // the script does not see them.
        computerRan = true;
        if (tScreenHooks* computer = screenHooks(SCREEN_COMPUTER)) {
          if (computer->requestMenu) computer->requestMenu();
        }
        return;
      }
      script(stepper->frames);
    };
    // Play returns true when the visit ends for the menu and false when it ends for the map, as
    // the toMenu checks expect.
    const bool result = hq->Play();
    // Kept before the reset, so a test can compare the last frame number after play returns.
    framesRun = stepper->frames;
    stepper.reset();
    return result;
  }

  // Counts headquarters audio channels that exist and are still playing.
  int playingChannels() const {
    int n = 0;
    for (const auto& c : hq->audio->chan)
      if (c && c->isPlaying()) ++n;
    return n;
  }

  struct tCall {
    std::string what;
    int frame;
  };
  std::optional<tScratchGame> game;
  std::optional<tFrameStepper> stepper;
  std::shared_ptr<tPoliceHQ> hq;
  std::shared_ptr<tMapHud> mapHud;
  std::vector<tCall> calls;
  bool computerRan = false;
  int framesRun = 0;
};

// Every frame drawn only where it changed, the office at rest (the lamp's glow, the smoke) and with
// an award hovered, reads back as the same frame drawn whole.
TEST_F(Headquarters, FramesDrawnOnlyWhereTheyChangedReadBackAsDrawnWhole) {
  SetPartialFrameCheck(true);
  const tPartialFrameChecks before = PartialFrameChecks();
  int shownFor = 0;
  play([&](int) {
    if (!fadedIn()) return;
    ++shownFor;
    // An offset of (15, 20) from award 11's corner places the pointer over that plaque, so its
    // hover glow is also drawn in parts.
    if (shownFor == 120) movePointer({float(hq->cAward[11].x + 15), float(hq->cAward[11].y + 20)});
    if (shownFor == 240) hq->requestMap();
  });
  SetPartialFrameCheck(false);
  const tPartialFrameChecks after = PartialFrameChecks();
  // The office runs 240 frames after the fade-in, so at least 200 checked frames means partial
  // drawing covered most of the visit.
  EXPECT_GE(after.checked - before.checked, 200) << "most frames of headquarters are drawn in parts";
  EXPECT_EQ(after.differing - before.differing, 0);
}

TEST_F(Headquarters, HelpWaitsForTheFadeInAndTheMonitorFlashesOnlyWithEveryClue) {
  struct tCase {
    int clues;
    bool everyClue;
  };
  // Clue counts on either side of 7: only the case flagged everyClue expects the monitor to flash
  // and help 3004 to fire.
  for (const tCase c : {tCase{6, false}, tCase{7, true}, tCase{8, false}}) {
    SCOPED_TRACE(c.clues);
    currentPlayer->clueCount = c.clues;
    // Fired help events are cleared for each case, because the same profile carries over between
    // loop passes.
    currentPlayer->firedHelpEvents.clear();
    int shownFor = 0;
    const bool toMenu = play([&](int) {
      // Until the office has shown whole once, no help may have fired.
      const bool anyFired = currentPlayer->firedHelpEvents.count("3001") || currentPlayer->firedHelpEvents.count("3004");
      // Checked only before the office has shown and while alpha is still above zero.
      if (shownFor == 0 && hq->fader.Alpha > 0) {
        EXPECT_FALSE(anyFired) << "alpha " << hq->fader.Alpha;
      }
      // On the third faded-in frame the visit ends for the map; by then 3001 to 3003 must each
      // have fired exactly once.
      if (fadedIn() && ++shownFor == 3) hq->requestMap();
    });
    EXPECT_FALSE(toMenu);
    EXPECT_EQ(hq->monitorFlashing, c.everyClue ? 1 : 0);
    for (const char* id : {"3001", "3002", "3003"}) EXPECT_EQ(currentPlayer->firedHelpEvents.count(id), 1u) << id;
    EXPECT_EQ(currentPlayer->firedHelpEvents.count("3004"), c.everyClue ? 1u : 0u);
  }
}

TEST_F(Headquarters, TheMagnifiersWayShowsOneBlackFrameThenTheComputer) {
  // TOCOMPUTER set before Play makes the computer open on the first frame, with no fade-in
  // started.
  hq->TOCOMPUTER = 1;
  std::optional<double> firstFrame, afterComputer;
  int computerFrame = -1;
  std::uint8_t pageAfter = 0;
  // The ticker finishing marks entry into the computer, so the frame number and the black-screen
  // share are taken at that moment.
  hq->links.finishMapTicker = [&] {
    record("finish ticker");
    computerFrame = stepper->frames;
    firstFrame = litShare();
    EXPECT_EQ(hq->fader.fadeStatus, 0);  // no fade-in was started
  };
  const bool toMenu = play([&](int frame) {
    // Frames before the entry, and every frame once the computer's loop has run, are ignored.
    if (computerFrame < 0 || computerRan) return;
    if (frame == computerFrame + 1) {
      EXPECT_EQ(hq->TOCOMPUTER, 0);
      EXPECT_EQ(currentScreen, SCREEN_HQ);
      pageAfter = std::uint8_t(topPage());
      EXPECT_FLOAT_EQ(hq->fader.Alpha, 0);
    }
    if (frame == computerFrame + 2) {
      afterComputer = litShare();
      hq->requestMap();
    }
  });
  EXPECT_EQ(computerFrame, 1);
  ASSERT_TRUE(firstFrame);
  EXPECT_LT(*firstFrame, kPointerShare);
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0].what, "stop map loops");
  EXPECT_EQ(calls[1].what, "finish ticker");
  // If the computer's loop was reached, play asked it for the menu, so Play returns true.
  // Otherwise headquarters comes back on its menu page, with the office at least 90% lit on the
  // next frame.
  if (computerRan) {
    EXPECT_TRUE(toMenu);
  } else {
    EXPECT_FALSE(toMenu);
    EXPECT_EQ(pageAfter, PAGE_HQ_MENU);
    ASSERT_TRUE(afterComputer);
    EXPECT_GT(*afterComputer, 0.9);  // the office shows at once
  }
}

TEST_F(Headquarters, AClickOnTheMonitorOpensTheComputerWithoutAFadeOut) {
  std::optional<tGameSpot> monitor;
  int clickedAt = -1;
  // When the monitor click finishes the ticker, no fade-out (status 2) may be running and the
  // office must be fully shown.
  hq->links.finishMapTicker = [&] {
    record("finish ticker");
    EXPECT_NE(hq->fader.fadeStatus, 2);
    EXPECT_LE(hq->fader.Alpha, 0);
  };
  play([&](int frame) {
    if (!fadedIn()) return;
    // The first faded-in frame only moves the pointer; the click waits until headquarters reports
    // the monitor as hovered.
    if (!monitor) {
      monitor = imageSpot(hq->imgMonitorHighlight, 0, 213, 0);
      ASSERT_TRUE(monitor);
      movePointer(*monitor);
      return;
    }
    if (clickedAt < 0 && hq->monitorOver) {
      pressAndRelease();
      clickedAt = frame;
    }
    // A few frames after the click, the visit ends for the map; clickedAt is above 0 because
    // frames count from 1.
    if (clickedAt > 0 && frame > clickedAt + 3) hq->requestMap();
  });
  EXPECT_GT(clickedAt, 0);
  EXPECT_TRUE(called("finish ticker"));
}

TEST_F(Headquarters, ASecondClickOnTheExitSignDuringTheFadeOutPlaysNoSecondSound) {
  int clicks = 0;
  std::optional<tGameSpot> sign;
  int channelsAfter = -1;
  // Three steps: click the sign once it is hovered, click again during the leaving fade (status
  // 2), then count the playing channels on the next frame. Exactly one channel means the second
  // click added no sound.
  const bool toMenu = play([&](int) {
    if (clicks == 0 && fadedIn()) {
      sign = imageSpot(hq->exitButton->IMG, 760, 90, 0);
      ASSERT_TRUE(sign);
      movePointer(*sign);
      if (hq->exitButton->mouseOver) {
        pressAndRelease();
        ++clicks;
      }
    } else if (clicks == 1 && hq->BACKTOMAP) {
      EXPECT_EQ(hq->fader.fadeStatus, 2);
      pressAndRelease();
      ++clicks;
    } else if (clicks == 2) {
      channelsAfter = playingChannels();
      ++clicks;
    }
  });
  EXPECT_FALSE(toMenu);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(channelsAfter, 1);
}

TEST_F(Headquarters, TheComputersHandBackEndsTheVisitAfterOneBlackFrame) {
  int handedBackAt = -1;
  const bool toMenu = play([&](int frame) {
    if (handedBackAt < 0 && fadedIn()) {
      // What a warrant does on the computer: a new plaque, the map reloads, back on black.
      currentPlayer->awards |= std::int64_t(1) << 11;
      hq->computer->links.hqReloadBackground();
      hq->computer->links.mapReloadNeeded();
      hq->computer->links.mapCentreOnNode(999, true);
      hq->computer->links.hqBackToMap();
      EXPECT_EQ(hq->computer->links.hqAudio(), hq->audio);
      handedBackAt = frame;
    }
  });
  EXPECT_FALSE(toMenu);
  // The frame the hand-back came in is the last, and it is black.
  EXPECT_EQ(framesRun, handedBackAt);
  EXPECT_LT(litShare(), kPointerShare);
  EXPECT_TRUE(called("map reload"));
  EXPECT_TRUE(called("centre on 999"));
  ASSERT_GT(handedBackAt, 0);
  EXPECT_EQ(hq->BACKTOMAP, 1);
}

TEST_F(Headquarters, TheComputersPowerButtonResumesHeadquartersAndItsMenuQuitLeavesForTheMenu) {
  bool resumed = false;
  const bool toMenu = play([&](int) {
    if (!fadedIn() || resumed) return;
    // SCREEN_COMPUTER + 100 only needs to differ from headquarters, so that hqResume must set it
    // back.
    currentScreen = SCREEN_COMPUTER + 100;  // anything but headquarters
    hq->computer->links.hqResume();
    EXPECT_EQ(currentScreen, SCREEN_HQ);
    resumed = true;
    hq->computer->links.hqBackToMenu();
  });
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(toMenu);
}

// Plaques owned and won in the last level glow; the one under the pointer glows brighter.
TEST_F(Headquarters, ScreenshotOfTheTrophyWallWithNewAwardsAndAHoveredPlaque) {
  // A bit mask of owned plaques, with 11 and 4 marked as won in the last level; loadBackground
  // rebuilds the wall from them before play starts.
  currentPlayer->awards = 0b10100001100000011011;
  currentPlayer->newAwards = {{"11", "11"}, {"4", "4"}};
  hq->loadBackground();
  int shownFor = 0;
  play([&](int) {
    if (!fadedIn()) return;
    if (shownFor == 0) {
      const auto spot = imageSpot(hq->imgAwardHighlight[4], float(hq->cAward[4].x), float(hq->cAward[4].y), 0, 0.78125f);
      ASSERT_TRUE(spot);
      movePointer(*spot);
    }
    // After 20 faded-in frames, the hover must have settled on plaque 4.
    if (++shownFor == 20) {
      EXPECT_EQ(hq->mouseOver, 4);
      keepScreenshot("hq_plaques_glow");
      hq->requestMap();
    }
  });
}

TEST_F(Headquarters, ThePauseHoldsTheOfficeAndQuitFadesOutToTheMenu) {
  currentPlayer->awards = 0b1000100000011;
  // Each stage advances when its page or state appears: open the menu, stay paused for 15 frames,
  // confirm leaving, then watch the fade-out.
  enum { OPEN_MENU, PAUSED, CONFIRM, LEAVING } stage = OPEN_MENU;
  int pausedFrames = 0;
  float fanFrame = 0;
  std::set<int> seenPages;
  const bool toMenu = play([&](int) {
    // Only OPEN_MENU waits for the fade-in; later stages must also run during the fade-out.
    if (!fadedIn() && stage == OPEN_MENU) return;
    seenPages.insert(topPage());
    switch (stage) {
      case OPEN_MENU:
        if (auto spot = gadgetSpot(kMenuButton)) {
          clickAt(*spot);
          stage = PAUSED;
        }
        break;
      case PAUSED:
        if (!hq->isPaused) break;
        // The fan frame read on the first paused frame must be unchanged 15 paused frames later.
        if (pausedFrames == 0) fanFrame = hq->fan->Frame;
        if (++pausedFrames == 15) {
          EXPECT_FLOAT_EQ(hq->fan->Frame, fanFrame);
          EXPECT_EQ(topPage(), PAGE_PAUSE_MENU);
          keepScreenshot("hq_paused");
          if (auto spot = gadgetSpot(kPauseLeaveButton)) clickAt(*spot);
          stage = CONFIRM;
        }
        break;
      case CONFIRM:
        if (topPage() == PAGE_LEAVE_CONFIRM) {
          if (auto spot = gadgetSpot(kConfirmLeaveButton)) {
            clickAt(*spot);
            stage = LEAVING;
          }
        }
        break;
      case LEAVING:
        // A screenshot is kept mid-fade, while alpha is between 0.3 and 0.5.
        if (hq->BACKTOMENU && hq->fader.Alpha > 0.3f && hq->fader.Alpha < 0.5f) keepScreenshot("hq_quit_to_menu");
        break;
    }
  });
  EXPECT_EQ(stage, LEAVING);
  EXPECT_TRUE(seenPages.count(PAGE_PAUSE_MENU));
  EXPECT_TRUE(toMenu);
  EXPECT_EQ(hq->BACKTOMENU, 1);
  EXPECT_EQ(hq->isPaused, 0);
}

}  // namespace

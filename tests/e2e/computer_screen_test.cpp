// The police computer as a player meets it, run frame by frame with the pointer: powered on
// with its panels, a culprit clue dragged onto the matching suspect, and the warrant that the
// last suspect left earns; every frame drawn in parts is the frame drawn whole. Screenshots of
// each are kept for a look.
#include <gtest/gtest.h>

#include "campaign/computer_fixture.h"
#include "platform/draw_queue_hidden.h"

namespace {

constexpr int kComputerFrameLimit = 900;

TEST(ComputerScreen, PowerOnDragAClueOntoItsSuspectAndReachTheWarrant) {
  tComputerCase c;
  if (!c.open()) GTEST_SKIP() << "the generated game folder is not built";
  c.suspect(2).Status = 2;
  c.giveSuspectClue(0, true);
  c.giveSuspectClue(1);
  c.giveCulpritClue(0, true);
  currentPlayer->requiredCash = 200;
  currentPlayer->cash = 250;
  tComputer& computer = c.build();

  enum { WAIT_POWER, SELECT, PRESS, DRAG, DROP, WARRANT, LEAVE, DONE } stage = WAIT_POWER;
  int at = 0;
  tGameSpot clue{}, target{};
  tFrameStepper stepper;
  stepper.everyFrame = [&] {
    if (stepper.frames > kComputerFrameLimit) {
      ADD_FAILURE() << "the script did not finish";
      computer.BACKTODESK = 1;
      return;
    }
    const int since = stepper.frames - at;
    auto next = [&](auto s) {
      stage = s;
      at = stepper.frames;
    };
    switch (stage) {
      case WAIT_POWER:
        if (computer.onState == tComputer::ON_IDLE && stepper.frames > 20) {
          keepScreenshot("computer_powered_on");
          EXPECT_EQ(computer.borderY, 0);
          clickAt(tComputerCase::centreOf(computer.suspectPanels[0]));
          next(SELECT);
        }
        break;
      case SELECT:
        if (since > 5) {
          EXPECT_EQ(computer.bigPanel->char_.get(), &c.suspect(0));
          clue = tComputerCase::centreOf(computer.smallFelonPanel[0]);
          target = tComputerCase::centreOf(computer.suspectPanels[0]);
          movePointer(clue);
          next(PRESS);
        }
        break;
      case PRESS:
        if (since > 2) {
          holdButton(true);
          next(DRAG);
        }
        break;
      case DRAG:
        if (since > 2) {
          EXPECT_TRUE(computer.felonClueHeld);
          const float t = std::min(1.0f, float(since - 2) / 20.0f);
          movePointer({clue.x + (target.x - clue.x) * t, clue.y + (target.y - clue.y) * t});
          if (t >= 1 && since > 25) {
            keepScreenshot("computer_clue_dragged");
            next(DROP);
          }
        }
        break;
      case DROP:
        holdButton(false);
        next(WARRANT);
        break;
      case WARRANT:
        if (since > 30) {
          EXPECT_EQ(c.suspect(0).Status, 2);
          EXPECT_EQ(computer.felonChar.get(), &c.suspect(1));
          EXPECT_EQ(computer.warrantButtons->buttonID, tWarrantButtons::WARRANT);
          movePointer({600, 120});
          keepScreenshot("computer_warrant");
          next(LEAVE);
        }
        break;
      case LEAVE:
        if (since > 3) {
          if (const auto spot = imageSpot(computer.offButton->IMG, 760, 90, 0)) clickAt(*spot);
          next(DONE);
        }
        break;
      case DONE: break;
    }
  };
  computer.Play();
  EXPECT_EQ(stage, DONE);
  EXPECT_TRUE(computer.BACKTODESK);
  EXPECT_EQ(c.sounds, (std::vector<std::string>{"computer_clicksuspect", "computer_pickclue", "computer_cluematch"}));
}

// Every frame drawn only where it changed, powering on, at rest, with a suspect chosen and a clue
// hovered, and switched off, reads back as the same frame drawn whole.
TEST(ComputerScreen, FramesDrawnOnlyWhereTheyChangedReadBackAsDrawnWhole) {
  tComputerCase c;
  if (!c.open()) GTEST_SKIP() << "the generated game folder is not built";
  c.giveSuspectClue(0, true);
  c.giveCulpritClue(0, true);
  tComputer& computer = c.build();
  SetPartialFrameCheck(true);
  const tPartialFrameChecks before = PartialFrameChecks();
  tFrameStepper stepper;
  stepper.everyFrame = [&] {
    if (stepper.frames == 120) clickAt(tComputerCase::centreOf(computer.suspectPanels[0]));
    if (stepper.frames == 160) movePointer(tComputerCase::centreOf(computer.smallFelonPanel[0]));
    if (stepper.frames == 260) {
      if (const auto spot = imageSpot(computer.offButton->IMG, 760, 90, 0)) clickAt(*spot);
    }
    if (stepper.frames > kComputerFrameLimit) {
      ADD_FAILURE() << "the computer was not switched off";
      computer.BACKTODESK = 1;
    }
  };
  computer.Play();
  SetPartialFrameCheck(false);
  const tPartialFrameChecks after = PartialFrameChecks();
  EXPECT_GE(after.checked - before.checked, 150) << "most frames of the computer are drawn in parts";
  EXPECT_EQ(after.differing - before.differing, 0);
}

}  // namespace

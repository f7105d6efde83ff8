// Verdicts on the police computer played through its screen and read back from the player's
// files: a warrant opens the next case with no cash, closing without one restarts the case with
// new people and the cash kept, and the warrant on the last case completes the game.
#include "campaign/computer_fixture.h"

#include <fstream>
#include <iterator>

#include "gui/menu_pages.h"
#include "profiles/player_record.h"
#include "profiles/saved_campaign.h"
#include "shell/locale.h"

namespace {

// The player's filename in every test, set in SetUp before the computer runs or any record is
// written.
constexpr const char* kCode = "0123456789ABCDEF0123456789ABCDEF";
// Past this many frames, each frame hook records a failure and sets BACKTODESK, so Play returns
// instead of hanging the run.
constexpr int kVerdictFrameLimit = 600;
// Gadget id looked up with gadgetSpot while the close-case page is visible; clicking it is the
// confirmation that playAndPressTheButton waits for.
constexpr int kConfirmClose = 3502;

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty vector, which is
// passed to the decoders unchanged.
std::vector<std::uint8_t> bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing message, text or notify box gives an empty string, so a comparison fails instead of
// dereferencing a null.
std::u16string messageText(const tCurrentMessagePtr& m) {
  return m && m->txt && m->txt->notifyBox ? m->txt->notifyBox->fullText : u"";
}

// First-name and surname index pairs in list order, the same shape as suspectsBefore, so the two
// can be compared directly to detect new people.
std::vector<std::pair<int, int>> namesOf(const std::vector<tCharacterProfile>& people) {
  std::vector<std::pair<int, int>> names;
  for (const auto& p : people) names.emplace_back(p._idxFirstname, p._idxSurname);
  return names;
}

class ComputerVerdict : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skips rather than fails when the fixture cannot open the game folder.
    if (!c.open()) GTEST_SKIP() << "the generated game folder is not built";
    currentPlayer->filename = kCode;
    currentPlayer->hasSavedGame = 1;
    // Suspects 0 and 1 get status 2 and suspect 2 gets a clue. The first test then expects suspect
    // 2's surname on the last felon, so the button pressed is the one beside suspect 2.
    c.suspect(0).Status = 2;
    c.suspect(1).Status = 2;
    // The cash goal. The 350, 300 and 400 used later meet it and the press is a warrant; 37 falls
    // short, and that press closes the case instead.
    currentPlayer->requiredCash = 300;
    // Several tests expect the written seed to differ from 17, which shows that a new case was
    // rolled.
    currentPlayer->randomSeed = 17;
    // Taken before any verdict so the tests can show that the saved suspects were replaced.
    for (const auto& s : crimeHandler->suspects->List) suspectsBefore.emplace_back(s->_idxFirstname, s->_idxSurname);
    c.giveSuspectClue(2);
    // An old message is made current so the tests can see what the verdict does to it. A warrant
    // replaces it with a locale text, while a close leaves no current message at all.
    gui->GUI_RESET();
    c.messages->addMessage(u"an old message", MESSAGE_GENERAL);
    c.messages->nextMessage();
  }

  // Plays the computer and presses the button beside the felon once the bars have opened;
  // then, when page 31 asks, confirms.
  void playAndPressTheButton() {
    tComputer& computer = c.build();
    tFrameStepper stepper;
    bool pressed = false, confirmed = false;
    stepper.everyFrame = [&] {
      if (stepper.frames > kVerdictFrameLimit) {
        ADD_FAILURE() << "the computer did not hand back";
        computer.BACKTODESK = 1;
        return;
      }
      // Nothing is clicked until the computer is idle and 15 frames have passed, so the opening
      // bars have finished first.
      if (computer.onState != tComputer::ON_IDLE || stepper.frames < 15) return;
      if (!pressed) {
        const auto spot =
            imageSpot(computer.warrantButtons->IMG, 745, 510, computer.warrantButtons->buttonID);
        // An assertion inside the hook only returns from this frame's call; the frame limit still
        // ends Play.
        ASSERT_TRUE(spot);
        clickAt(*spot);
        pressed = true;
      } else if (!confirmed && gui->isPageVisible(PAGE_CLOSE_CASE) && stepper.frames % 10 == 0) {
        // The gadget may not be found yet on the first visible frame; a later tenth frame retries.
        if (const auto spot = gadgetSpot(kConfirmClose)) {
          clickAt(*spot);
          confirmed = true;
        }
      }
    };
    EXPECT_EQ(computer.Play(), 0);
    frames = stepper.frames;
  }

  // Decoded from the bytes on disk, not from memory. The last-case test relies on saved() being
  // empty once no saved campaign remains.
  std::optional<tPlayerRecord> record() const { return decodePlayerRecord(bytesOf(currentPlayer->playerRecordPath())); }
  std::optional<tSavedCampaign> saved() const { return decodeSavedCampaign(bytesOf(currentPlayer->savedCampaignPath())); }

  tComputerCase c;
  std::vector<std::pair<int, int>> suspectsBefore;
  int frames = 0;
};

TEST_F(ComputerVerdict, AWarrantOpensTheNextCaseWithNoCashAndAPlaqueOnTheFirst) {
  // 350 is over the goal of 300, so the press is a warrant.
  currentPlayer->cash = 350;
  playAndPressTheButton();
  EXPECT_EQ(c.computer->CONVICTED, 1);
  const auto r = record();
  const auto s = saved();
  ASSERT_TRUE(r);
  ASSERT_TRUE(s);
  EXPECT_EQ(r->currentLevel, 2);
  // Moving to the next case resets the cash to 0, even though 350 was held.
  EXPECT_EQ(r->cash, 0);
  EXPECT_NE(r->randomSeed, 17);
  EXPECT_EQ(r->hasSavedGame, 1);
  EXPECT_TRUE(s->clues.empty());
  EXPECT_NE(namesOf(s->suspects), suspectsBefore);
  EXPECT_EQ(s->awards & 0x800, 0x800);
  EXPECT_EQ(crimeHandler->lastFelon->_idxSurname, suspectsBefore[2].second);
  EXPECT_EQ(crimeHandler->wasLastFelonConvicted, 1);
  EXPECT_EQ(messageText(c.messages->currentMessage), locale->fetch(2437));
  // The old message is gone; the current text is 2437 and 2420 waits queued behind it.
  ASSERT_EQ(c.messages->List.size(), 1u);
  EXPECT_EQ(messageText(c.messages->List.front()), locale->fetch(2420));
  EXPECT_EQ(c.back.hqBackToMap, 1);
  EXPECT_EQ(c.back.hqReloadBackground, 1);
  EXPECT_EQ(c.back.mapReloadNeeded, 1);
  EXPECT_EQ(c.back.centredOn, std::vector<int>{999});
  EXPECT_GE(c.back.hqResume, 1);
  EXPECT_GT(crimeScenes->clickableSceneCount, 0) << "the next case's scenes are on the map";
}

TEST_F(ComputerVerdict, AWarrantOnACaseWithoutAPlaqueOnlyReportsTheSolvedCase) {
  currentPlayer->currentLevel = 2;
  currentPlayer->cash = 300;
  playAndPressTheButton();
  const auto r = record();
  ASSERT_TRUE(r);
  // Case 2 to case 3 gets only the 2420 report: nothing is queued and the background is not
  // reloaded.
  EXPECT_EQ(r->currentLevel, 3);
  EXPECT_EQ(messageText(c.messages->currentMessage), locale->fetch(2420));
  EXPECT_TRUE(c.messages->List.empty());
  EXPECT_EQ(c.back.hqReloadBackground, 0);
}

TEST_F(ComputerVerdict, ClosingWithScenesLeftAsksThenRestartsTheCaseKeepingTheCash) {
  // 37 is under the goal of 300, so the button closes the case rather than issuing a warrant.
  currentPlayer->cash = 37;
  currentPlayer->addCompletedLevel(1, 0, 1);
  currentPlayer->addCompletedLevel(7, 0, 2);
  // Scenes still left on the map are what makes the close-case page ask before closing.
  crimeScenes->clickableSceneCount = 2;
  playAndPressTheButton();
  EXPECT_EQ(c.computer->CONVICTED, 2);
  const auto r = record();
  const auto s = saved();
  ASSERT_TRUE(r);
  ASSERT_TRUE(s);
  EXPECT_EQ(r->currentLevel, 1);
  EXPECT_EQ(r->cash, 37);
  EXPECT_NE(r->randomSeed, 17);
  EXPECT_TRUE(s->clues.empty());
  EXPECT_NE(namesOf(s->suspects), suspectsBefore);
  // The completed entry for case 1, the case being restarted, is dropped; the entry for 7 stays.
  ASSERT_EQ(s->completedLevels.size(), 1u);
  EXPECT_EQ(s->completedLevels[0].level, 7);
  EXPECT_EQ(s->awards, 0);
  EXPECT_EQ(crimeHandler->wasLastFelonConvicted, 0);
  EXPECT_FALSE(c.messages->currentMessage);
  EXPECT_TRUE(c.messages->List.empty());
  EXPECT_EQ(c.back.hqBackToMap, 1);
  EXPECT_EQ(c.back.mapReloadNeeded, 1);
  EXPECT_EQ(c.back.centredOn, std::vector<int>{999});
}

TEST_F(ComputerVerdict, TheWarrantOnTheLastCaseCompletesTheGameWithNoSavedGame) {
  // With 52 as the last case, a warrant moves the record to 53 and marks the game complete.
  currentPlayer->currentLevel = 52;
  currentPlayer->cash = 300;
  playAndPressTheButton();
  const auto r = record();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->currentLevel, 53);
  EXPECT_EQ(r->gameCompleted, 1);
  EXPECT_EQ(r->hasSavedGame, 0);
  EXPECT_FALSE(saved()) << "no saved campaign is left to continue";
  EXPECT_TRUE(c.back.centredOn.empty());
  EXPECT_EQ(c.back.hqResume, 0);
  EXPECT_EQ(c.back.mapReloadNeeded, 1);
  EXPECT_EQ(c.back.hqBackToMap, 1);
  EXPECT_EQ(crimeHandler->wasLastFelonConvicted, 1);
}

TEST_F(ComputerVerdict, ThePowerButtonGoesBackToTheDeskAndSavesThePlayer) {
  currentPlayer->cash = 5;
  tComputer& computer = c.build();
  tFrameStepper stepper;
  bool pressed = false;
  stepper.everyFrame = [&] {
    if (stepper.frames > kVerdictFrameLimit) {
      ADD_FAILURE() << "the computer did not hand back";
      computer.BACKTODESK = 1;
      return;
    }
    // A single press, once the bars have opened.
    if (pressed || computer.onState != tComputer::ON_IDLE || stepper.frames < 15) return;
    const auto spot = imageSpot(computer.offButton->IMG, 760, 90, 0);
    ASSERT_TRUE(spot);
    clickAt(*spot);
    pressed = true;
  };
  computer.Play();
  EXPECT_EQ(currentScreen, SCREEN_HQ);
  EXPECT_EQ(c.back.hqResume, 1);
  EXPECT_EQ(c.back.hqBackToMap, 0);
  const auto r = record();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->cash, 5);
  EXPECT_EQ(r->currentLevel, 1);
  // With the bars opening and closing, leaving takes far fewer than 60 frames.
  EXPECT_LT(stepper.frames, 60) << "ten steps of bars each way";
}

TEST_F(ComputerVerdict, TheMenuAsksThroughTheDispatcherAndLeavesThroughHeadquarters) {
  tComputer& computer = c.build();
  tFrameStepper stepper;
  bool asked = false;
  stepper.everyFrame = [&] {
    if (stepper.frames > kVerdictFrameLimit) {
      ADD_FAILURE() << "the computer did not hand back";
      computer.BACKTODESK = 1;
      return;
    }
    if (asked || computer.onState != tComputer::ON_IDLE || stepper.frames < 15) return;
    tScreenHooks* hooks = screenHooks(SCREEN_COMPUTER);
    ASSERT_TRUE(hooks);
    EXPECT_FALSE(isScreenPaused(hooks));
    // Pausing and unpausing through the hooks must round-trip before the menu request.
    pauseScreen(hooks, 1, 1);
    EXPECT_TRUE(isScreenPaused(hooks));
    pauseScreen(hooks, 0, 1);
    // With cash of 400 against a goal of 300, the hooks report no close-case button.
    EXPECT_FALSE(hooks->closeCaseButtonShown()) << "the felon's button is a warrant with the cash goal reached";
    hooks->requestMenu();
    EXPECT_TRUE(hooks->backToMenu());
    asked = true;
  };
  currentPlayer->cash = 400;
  computer.Play();
  EXPECT_TRUE(asked);
  EXPECT_EQ(c.back.hqBackToMenu, 1);
  EXPECT_EQ(c.back.hqResume, 1) << "headquarters' clock is reset and it is the current screen again";
  EXPECT_EQ(c.back.hqBackToMap, 0);
  // The fader ends fully opaque after leaving through headquarters.
  EXPECT_EQ(computer.fader.Alpha, 1.0f);
  EXPECT_FALSE(screenHooks(SCREEN_COMPUTER)) << "the hooks go with the screen";
  EXPECT_EQ(computer.CONVICTED, 0);
}

}  // namespace

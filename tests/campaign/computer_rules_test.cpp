// The police computer's rules driven through its logic step with a scripted pointer: every place
// a dragged culprit clue can land, the automatic button, the felon and the button beside it,
// the plaques, the hover fields, the power animation and the pause.
#include "campaign/computer_fixture.h"

#include <algorithm>
#include <tuple>

#include "gui/help_system.h"
#include "gui/menu_pages.h"
#include "shell/game_clock.h"
#include "shell/tooltip.h"
#include "shell/locale.h"

namespace {

// Looks the id up in the texts the start-up loaded, so expected strings follow the game's own
// texts instead of fixed wording.
std::u16string text(int id) { return locale->fetch(id); }

// Counts the culprit-clue rows that exist and carry text. Empty slots hold null and count as zero,
// so the result is the number of clues listed.
int rowsWithText(const tComputer& c) {
  int n = 0;
  for (const auto& p : c.smallFelonPanel) n += p && p->hasText() ? 1 : 0;
  return n;
}

// Finds a row by trait ID. giveCulpritClue copies the suspect's traitID, so a suspect's trait
// finds that suspect's culprit clue. Null means the clue is not listed, which the tests read as
// "left the list".
tSuspectPanelPtr rowOf(const tComputer& c, int traitID) {
  for (const auto& p : c.smallFelonPanel)
    if (p && p->traitID == traitID) return p;
  return nullptr;
}

// Turns the GUI's int visibility flag into a bool so it compares directly with the expected flag
// in a table.
bool pageShown(int pageID) { return gui->isPageVisible(pageID) != 0; }

// Sound names as the fixture's playSound wrapper records them. Tests compare them in order against
// c.sounds.
const char* const PICK = "computer_pickclue";
const char* const DROP = "computer_dropclue";
const char* const MATCH = "computer_cluematch";

// Where a drag ends. NOTHING keeps the default end point {790, 590}, which the tests treat as a
// spot away from every panel.
enum class eTarget { NOTHING, SUSPECT, DETAIL_PANEL, OTHER_CLUE };

// One drop scenario. afterPickUp lists the sounds expected after the pick-up sound. rulesOut says
// whether the shown suspect ends up ruled out.
struct tDropCase {
  const char* name;
  eTarget target;
  int shown;            // the suspect whose panel (or detail panel) the clue lands on; -1 none
  int clueOf;           // whose culprit clue is dragged (0 or 1)
  bool holdShownClue;   // the player holds that suspect's own clue
  bool shownRuledOut;   // that suspect was ruled out before
  std::vector<std::string> afterPickUp;
  bool rulesOut;
};

class ComputerDrop : public ::testing::TestWithParam<tDropCase> {};

// Culprit clues for suspects 0 and 1 are always held. The shown suspect's own clue and an earlier
// ruling-out are added only as the case asks. Status 1 is what open() gives every suspect and 2
// marks one ruled out.
TEST_P(ComputerDrop, LandsWithItsSoundsAndRulesOutOnlyOnAMatch) {
  const tDropCase& d = GetParam();
  tComputerCase c;
  if (!c.open()) GTEST_SKIP() << "the generated game folder is not built";
  c.giveCulpritClue(0);
  c.giveCulpritClue(1);
  if (d.shown >= 0 && d.holdShownClue) c.giveSuspectClue(d.shown);
  if (d.shown >= 0 && d.shownRuledOut) c.suspect(d.shown).Status = 2;
  tComputer& computer = c.build();
  // Two rows, from the culprit clues of suspects 0 and 1. Suspect 2 has no culprit clue here.
  ASSERT_EQ(rowsWithText(computer), 2);

  // A drop on the detail panel needs someone shown there first, so the suspect's panel is clicked.
  // Clearing the sounds at 268 keeps that click's sound out of the comparison.
  if (d.target == eTarget::DETAIL_PANEL && d.shown >= 0) {
    c.click(tComputerCase::centreOf(computer.suspectPanels[std::size_t(d.shown)]));
    ASSERT_EQ(computer.bigPanel->char_.get(), &c.suspect(d.shown));
  }
  c.sounds.clear();
  // Rows are looked up by trait, not by slot, because their order depends on how the computer
  // listed the clues.
  const tSuspectPanelPtr held = rowOf(computer, c.suspect(d.clueOf).traitID);
  ASSERT_TRUE(held);
  const tSuspectPanelPtr other = rowOf(computer, c.suspect(1 - d.clueOf).traitID);
  // Default end point; each target below moves it onto its own panel.
  tGameSpot to{790, 590};
  if (d.target == eTarget::SUSPECT) to = tComputerCase::centreOf(computer.suspectPanels[std::size_t(d.shown)]);
  if (d.target == eTarget::DETAIL_PANEL) to = tComputerCase::centreOf(computer.bigPanel);
  if (d.target == eTarget::OTHER_CLUE) to = tComputerCase::centreOf(other);
  // Statuses are kept so an unmatched drop can be checked to change no suspect at all.
  const std::vector<int> statusBefore = {c.suspect(0).Status, c.suspect(1).Status, c.suspect(2).Status};

  // A drag takes four logic steps: move, press, move with the button held, release.
  c.drag(tComputerCase::centreOf(held), to);

  // The pick-up sound always comes first. For example DetailMatchingHeld expects PICK, MATCH,
  // DROP, while a ruled-out suspect's own panel expects PICK alone.
  std::vector<std::string> expected = {PICK};
  expected.insert(expected.end(), d.afterPickUp.begin(), d.afterPickUp.end());
  EXPECT_EQ(c.sounds, expected);
  // Whatever the target, nothing stays held after the release.
  EXPECT_FALSE(computer.felonClueHeld);
  // A match rules the suspect out and locks their panel. The rows go from 2 to 1, and no row
  // carries the matched trait any more.
  if (d.rulesOut) {
    EXPECT_EQ(c.suspect(d.shown).Status, 2);
    EXPECT_TRUE(computer.suspectPanels[std::size_t(d.shown)]->isLocked);
    EXPECT_EQ(rowsWithText(computer), 1);
    EXPECT_FALSE(rowOf(computer, held->traitID)) << "the matched clue leaves the list";
  } else {
    // Without a match no status moves and both rows stay. The pointer comparison shows the very
    // same row object is back under its trait.
    EXPECT_EQ((std::vector<int>{c.suspect(0).Status, c.suspect(1).Status, c.suspect(2).Status}), statusBefore);
    EXPECT_EQ(rowsWithText(computer), 2);
    EXPECT_EQ(rowOf(computer, held->traitID), held) << "an unmatched clue goes back to its row";
  }
  // A match on the detail panel also copies the dragged row's text into bigPanelClue2 and locks
  // it.
  if (d.target == eTarget::DETAIL_PANEL && d.rulesOut) {
    ASSERT_TRUE(computer.bigPanelClue2->hasText());
    EXPECT_EQ(computer.bigPanelClue2->clueText->notifyBox->fullText, held->clueText->notifyBox->fullText);
    EXPECT_TRUE(computer.bigPanelClue2->isLocked);
  }
}

// Only the cases with shown 0, the suspect whose clue is dragged, where the player holds that
// suspect's clue and the suspect is not yet ruled out, match. A ruled-out suspect's own panel and
// another clue row play nothing after the pick-up. The name lambda turns each case's name into the
// test name.
INSTANTIATE_TEST_SUITE_P(
    EveryTarget, ComputerDrop,
    ::testing::Values(
        tDropCase{"Nothing", eTarget::NOTHING, -1, 0, false, false, {DROP}, false},
        tDropCase{"SuspectMatchingHeld", eTarget::SUSPECT, 0, 0, true, false, {MATCH}, true},
        tDropCase{"SuspectMatchingNotHeld", eTarget::SUSPECT, 0, 0, false, false, {DROP}, false},
        tDropCase{"SuspectOtherHeld", eTarget::SUSPECT, 1, 0, true, false, {DROP}, false},
        tDropCase{"SuspectOtherNotHeld", eTarget::SUSPECT, 1, 0, false, false, {DROP}, false},
        tDropCase{"RuledOutSuspectHeld", eTarget::SUSPECT, 2, 0, true, true, {}, false},
        tDropCase{"RuledOutSuspectNotHeld", eTarget::SUSPECT, 2, 0, false, true, {}, false},
        tDropCase{"DetailMatchingHeld", eTarget::DETAIL_PANEL, 0, 0, true, false, {MATCH, DROP}, true},
        tDropCase{"DetailMatchingNotHeld", eTarget::DETAIL_PANEL, 0, 0, false, false, {DROP}, false},
        tDropCase{"DetailOtherHeld", eTarget::DETAIL_PANEL, 1, 0, true, false, {DROP}, false},
        tDropCase{"DetailRuledOutHeld", eTarget::DETAIL_PANEL, 2, 0, true, true, {DROP}, false},
        tDropCase{"DetailWithNobodyShown", eTarget::DETAIL_PANEL, -1, 0, false, false, {DROP}, false},
        tDropCase{"AnotherClueRow", eTarget::OTHER_CLUE, -1, 0, false, false, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each test gets a fresh case. Skipping in SetUp keeps the body from running when the generated
// game is missing.
class Computer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!c.open()) GTEST_SKIP() << "the generated game folder is not built";
  }
  tComputerCase c;
};

// Suspect 0 is put on the detail panel first, so a match on their small panel must show there as
// well.
TEST_F(Computer, AMatchOnTheSuspectsOwnPanelAlsoShowsOnTheDetailPanel) {
  c.giveSuspectClue(0);
  c.giveCulpritClue(0);
  tComputer& computer = c.build();
  c.click(tComputerCase::centreOf(computer.suspectPanels[0]));
  c.sounds.clear();
  c.drag(tComputerCase::centreOf(computer.smallFelonPanel[0]), tComputerCase::centreOf(computer.suspectPanels[0]));
  EXPECT_EQ(c.sounds, (std::vector<std::string>{PICK, MATCH}));
  ASSERT_TRUE(computer.bigPanelClue2->hasText());
  const tTrait* trait = crimeHandler->traits->find(c.suspect(0).traitID);
  ASSERT_TRUE(trait);
  // The culprit's side is the trait's other side: traitSide 1 gives clue2, any other side gives
  // clue1. This mirrors giveCulpritClue's flip between 1 and 2.
  const std::u16string culpritSide = c.suspect(0).traitSide == 1 ? trait->clue2 : trait->clue1;
  EXPECT_EQ(computer.bigPanelClue2->clueText->notifyBox->fullText, text(2001) + u" " + culpritSide + u".");
  EXPECT_TRUE(computer.bigPanelClue2->isLocked);
}

// Suspect 1 goes on the detail panel before the button is pressed. Matches for suspects 0 and 1
// then leave suspect 2 as the felon, and the detail panel shows suspect 1's match.
TEST_F(Computer, TheAutomaticButtonRulesOutEveryMatchAndLeavesTheFelon) {
  c.giveSuspectClue(0);
  c.giveSuspectClue(1);
  c.giveSuspectClue(2);
  c.giveCulpritClue(0);
  c.giveCulpritClue(1);
  tComputer& computer = c.build();
  ASSERT_TRUE(computer.assignClues->visible);
  c.click(tComputerCase::centreOf(computer.suspectPanels[1]));
  // Finds a point on the automatic button's image placed at 760, 330. The test stops if no such
  // point is found.
  const auto spot = imageSpot(computer.assignClues->IMG, 760, 330, 0, 0.55f);
  ASSERT_TRUE(spot);
  c.click(*spot);
  // The sounds are never cleared, so build() itself records none. Only the suspect click and the
  // button are heard.
  EXPECT_EQ(c.sounds, (std::vector<std::string>{"computer_clicksuspect", "computer_auto"}));
  EXPECT_EQ(c.suspect(0).Status, 2);
  EXPECT_EQ(c.suspect(1).Status, 2);
  EXPECT_EQ(c.suspect(2).Status, 1);
  EXPECT_EQ(computer.felonChar.get(), &c.suspect(2));
  EXPECT_FALSE(computer.assignClues->visible);
  EXPECT_EQ(rowsWithText(computer), 0);
  EXPECT_TRUE(computer.bigPanelClue2->isLocked) << "the suspect on the detail panel shows the match";
}

// Suspect 0's clue is held but the culprit clue is about suspect 1, so nothing can match and the
// button stays hidden.
TEST_F(Computer, TheAutomaticButtonSoundsEvenWhenNothingMatches) {
  c.giveSuspectClue(0);
  c.giveCulpritClue(1);
  tComputer& computer = c.build();
  EXPECT_FALSE(computer.assignClues->visible);
  EXPECT_EQ(computer.canCluesBeAssigned(), 0);
  // Hidden, the button takes no click.
  c.click({760, 330});
  EXPECT_TRUE(c.sounds.empty());
  // Called directly, the assignment still plays its sound while changing no status. The one row
  // stays listed.
  computer.assignCluesToSuspects();
  EXPECT_EQ(c.sounds, std::vector<std::string>{"computer_auto"});
  EXPECT_EQ(c.suspect(0).Status, 1);
  EXPECT_EQ(c.suspect(1).Status, 1);
  EXPECT_EQ(rowsWithText(computer), 1);
}

TEST_F(Computer, CluesAlreadyMatchedAndCluesBeyondSixAreNotListed) {
  c.suspect(0).Status = 2;
  c.giveSuspectClue(0);
  c.giveCulpritClue(0);
  c.giveCulpritClue(1, true);
  // The player holds 11 culprit clues in this order: suspect 0, suspect 1 (new), then eight for
  // suspect 2. The first six fill rows 0, 1, 2, 2, 2, 2. Removing the ruled-out suspect 0 leaves 5
  // rows, with suspect 1's clue in row 0 and slot 5 null.
  for (int i = 0; i < 8; ++i) c.giveCulpritClue(2);
  tComputer& computer = c.build();
  EXPECT_FALSE(rowOf(computer, c.suspect(0).traitID)) << "a ruled-out suspect's clue is no longer listed";
  // Six rows were filled in the player's order before the matched one was taken out.
  EXPECT_EQ(rowsWithText(computer), 5);
  ASSERT_TRUE(computer.smallFelonPanel[0] && computer.smallFelonPanel[4]);
  EXPECT_FALSE(computer.smallFelonPanel[5]);
  EXPECT_EQ(computer.smallFelonPanel[0]->traitID, c.suspect(1).traitID);
  // Rows stack 33 apart starting 40 below the big felon panel, so row 4 sits at y + 40 + 132.
  EXPECT_EQ(computer.smallFelonPanel[0]->y, computer.bigFelonPanel->y + 40);
  EXPECT_EQ(computer.smallFelonPanel[4]->y, computer.bigFelonPanel->y + 40 + 33 * 4);
  EXPECT_TRUE(computer.smallFelonPanel[0]->isNew);
  // The new flag on suspect 1's clue reaches its row and also sets clueJustFound.
  EXPECT_TRUE(computer.clueJustFound);
}

// texts[0] is used only for a close-case button, as the id of the text after the separator.
struct tFelonCase {
  const char* name;
  int cash;
  int scenes;
  int button;
  std::vector<int> texts;  // the warrant text's parts; 0 marks the felon's name and crime
};

class ComputerFelon : public ::testing::TestWithParam<tFelonCase> {};

// Two suspects ruled out make suspect 2 the felon. Against a goal of 500, cash of 500 or more
// gives the warrant button whatever the scene count, and 499 does not.
TEST_P(ComputerFelon, TheButtonIsAWarrantOnlyOnceTheCashGoalIsReached) {
  const tFelonCase& f = GetParam();
  tComputerCase c;
  if (!c.open()) GTEST_SKIP() << "the generated game folder is not built";
  c.suspect(0).Status = 2;
  c.suspect(1).Status = 2;
  currentPlayer->requiredCash = 500;
  currentPlayer->cash = f.cash;
  crimeScenes->clickableSceneCount = f.scenes;
  tComputer& computer = c.build();
  ASSERT_EQ(computer.felonChar.get(), &c.suspect(2));
  EXPECT_EQ(computer.warrantButtons->buttonID, f.button);
  std::u16string expected;
  if (f.button == tWarrantButtons::WARRANT) {
    expected = text(2466) + u" " + c.suspect(2).firstname + u" " + c.suspect(2).surname + u" " + text(2467) + u" " +
               crimeHandler->currentCrimeName() + u".";
  } else {
    // The close-case text joins text 2468 and the case's text with a literal "%%". The case's text
    // depends on scenes left: 2470 with scenes, 2469 without.
    expected = text(2468) + u"%%" + text(f.texts[0]);
  }
  ASSERT_TRUE(computer.warrantText.notifyBox);
  EXPECT_EQ(computer.warrantText.notifyBox->fullText, expected);
  EXPECT_EQ(computer.warrantText.notifyBox->lineSpacing, 15);
}

INSTANTIATE_TEST_SUITE_P(ByCashAndScenes, ComputerFelon,
                         ::testing::Values(tFelonCase{"CashReached", 500, 2, tWarrantButtons::WARRANT, {}},
                                           tFelonCase{"CashReachedNoScenes", 900, 0, tWarrantButtons::WARRANT, {}},
                                           tFelonCase{"ShortWithScenes", 499, 2, tWarrantButtons::CLOSE_CASE, {2470}},
                                           tFelonCase{"ShortNoScenes", 0, 0, tWarrantButtons::CLOSE_CASE, {2469}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only one suspect is ruled out, so two remain and no felon is chosen.
TEST_F(Computer, NoFelonWhileTwoSuspectsRemain) {
  c.suspect(0).Status = 2;
  tComputer& computer = c.build();
  EXPECT_FALSE(computer.felonChar);
}

// verdict is 1 for a warrant, 2 for a case closed at once, and 0 while the confirmation page is
// still open.
struct tButtonCase {
  const char* name;
  int cash;
  int scenes;
  int verdict;        // CONVICTED after the click
  bool confirmPage;   // page 31 asks first
  const char* sound;
};

class ComputerVerdictButton : public ::testing::TestWithParam<tButtonCase> {};

// lastFelon is cleared and the GUI reset, so the felon and the page checked below come from this
// click alone.
TEST_P(ComputerVerdictButton, ClickingItConvictsClosesOrAsksFirst) {
  const tButtonCase& b = GetParam();
  tComputerCase c;
  if (!c.open()) GTEST_SKIP() << "the generated game folder is not built";
  c.suspect(0).Status = 2;
  c.suspect(1).Status = 2;
  currentPlayer->requiredCash = 300;
  currentPlayer->cash = b.cash;
  crimeScenes->clickableSceneCount = b.scenes;
  crimeHandler->lastFelon = nullptr;
  gui->GUI_RESET();
  tComputer& computer = c.build();
  const auto spot = imageSpot(computer.warrantButtons->IMG, 745, 510, computer.warrantButtons->buttonID);
  ASSERT_TRUE(spot);
  c.click(*spot);
  EXPECT_EQ(computer.CONVICTED, b.verdict);
  EXPECT_EQ(pageShown(PAGE_CLOSE_CASE), b.confirmPage);
  // The screen pauses exactly when the confirmation page is shown.
  EXPECT_EQ(computer.isPaused != 0, b.confirmPage);
  EXPECT_EQ(c.sounds, std::vector<std::string>{b.sound});
  // The felon is named before the player confirms: the confirmation decides only the verdict.
  EXPECT_EQ(crimeHandler->lastFelon.get(), &c.suspect(2));
  EXPECT_EQ(crimeHandler->lastCrimeString, crimeHandler->currentCrimeName());
  // Only a warrant counts as a conviction. Closing the case still names the felon and the crime.
  EXPECT_EQ(crimeHandler->wasLastFelonConvicted, b.verdict == 1 ? 1 : 0);
  // The fader starts (status 2) on any verdict and stays at 0 while the player is asked.
  EXPECT_EQ(computer.fader.fadeStatus, b.verdict ? 2 : 0);
  // After a verdict the screen takes no further clicks.
  c.sounds.clear();
  // The silence is checked only when a verdict was reached.
  c.click(tComputerCase::centreOf(computer.suspectPanels[2]));
  if (b.verdict) {
    EXPECT_TRUE(c.sounds.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(ByCashAndScenes, ComputerVerdictButton,
                         ::testing::Values(tButtonCase{"Warrant", 300, 3, 1, false, "computer_warrant"},
                                           tButtonCase{"CloseWithScenesLeft", 10, 3, 0, true, "computer_closecase"},
                                           tButtonCase{"CloseWithNoScenesLeft", 10, 0, 2, false, "computer_closecase"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Levels 1, 10, 20, 30, 40 and 50 each map to a plaque value. Levels 2 and 52 have none (-1).
TEST_F(Computer, PlaquesCountOnlyForAWarrantOnTheirCases) {
  const std::vector<std::pair<int, std::int64_t>> table = {{1, 0x800},   {10, 0x1000},  {20, 0x2000}, {30, 0x4000},
                                                           {40, 0x8000}, {50, 0x10000}, {2, -1},      {52, -1}};
  tComputer& computer = c.build();
  for (const auto& [level, plaque] : table) {
    SCOPED_TRACE(level);
    currentPlayer->currentLevel = level;
    currentPlayer->awards = 0;
    currentPlayer->newAwards.clear();
    // Counters are reset per level so each row's reload count starts at zero.
    c.back.hqReloadBackground = 0;
    computer.CONVICTED = 2;
    EXPECT_EQ(computer.checkPlaqueAwards(), -1) << "closing without a warrant earns nothing";
    computer.CONVICTED = 1;
    // With awards starting at 0, the awards after the call equal the plaque value itself.
    EXPECT_EQ(computer.checkPlaqueAwards(), plaque);
    EXPECT_EQ(currentPlayer->awards, plaque == -1 ? 0 : plaque);
    EXPECT_EQ(c.back.hqReloadBackground, plaque == -1 ? 0 : 1);
    EXPECT_EQ(currentPlayer->newAwards.size(), plaque == -1 ? 0u : 1u);
    // Owned already: the same bit, but nothing new to show.
    currentPlayer->newAwards.clear();
    EXPECT_EQ(computer.checkPlaqueAwards(), plaque);
    EXPECT_EQ(c.back.hqReloadBackground, plaque == -1 ? 0 : 1);
    EXPECT_TRUE(currentPlayer->newAwards.empty());
  }
}

// Suspect 2 is ruled out so the test can show that ruled-out suspects still take hover. The detail
// panel's centre sets neither hover field.
TEST_F(Computer, HoverFindsSuspectsAndCluesButNotTheDetailPanel) {
  c.suspect(2).Status = 2;
  c.giveCulpritClue(0);
  tComputer& computer = c.build();
  movePointer(tComputerCase::centreOf(computer.bigPanel));
  c.step();
  EXPECT_FALSE(computer.suspectPanelOver);
  EXPECT_FALSE(computer.felonClueOver);
  movePointer(tComputerCase::centreOf(computer.suspectPanels[2]));
  c.step();
  EXPECT_EQ(computer.suspectPanelOver, computer.suspectPanels[2]) << "a ruled-out suspect still highlights";
  movePointer(tComputerCase::centreOf(computer.smallFelonPanel[0]));
  c.step();
  EXPECT_EQ(computer.felonClueOver, computer.smallFelonPanel[0]);
  // Moving onto a clue row clears the suspect hover set one step earlier.
  EXPECT_FALSE(computer.suspectPanelOver);
}

// The press starts away from any clue, and holding it while moving onto the row is enough to pick
// the clue up. Two steps are given after the move.
TEST_F(Computer, APressHeldFromElsewherePicksUpTheClueItReaches) {
  c.giveCulpritClue(0);
  tComputer& computer = c.build();
  movePointer({790, 590});
  c.step();
  holdButton(true);
  c.step();
  movePointer(tComputerCase::centreOf(computer.smallFelonPanel[0]));
  c.step(2);
  EXPECT_EQ(computer.felonClueHeld, computer.smallFelonPanel[0]);
  holdButton(false);
  c.step();
  EXPECT_FALSE(computer.felonClueHeld);
}

// Each power animation takes ten logic steps: after 9 the state is unchanged, and the 10th
// finishes it. The bars start at borderY 300 and end at 0 when on.
TEST_F(Computer, PowerOnAndOffTakeTenStepsEachWithTheirSounds) {
  tComputer& computer = c.build();
  computer.turnOn();
  EXPECT_EQ(computer.onState, tComputer::POWERING_ON);
  EXPECT_EQ(computer.borderY, 300);
  EXPECT_TRUE(c.hqAudio->chan[0] && c.hqAudio->chan[0]->isPlaying()) << "computer_on plays on headquarters' sounds";
  c.step(9);
  EXPECT_EQ(computer.onState, tComputer::POWERING_ON);
  c.step();
  EXPECT_EQ(computer.onState, tComputer::ON_IDLE);
  EXPECT_EQ(computer.borderY, 0);

  const auto spot = imageSpot(computer.offButton->IMG, 760, 90, 0);
  ASSERT_TRUE(spot);
  // The click's second step turns the power off, so the ten steps count from there.
  c.click(*spot);
  EXPECT_EQ(computer.onState, tComputer::POWERING_OFF);
  // chanPtr at 2 means a second sound followed computer_on on headquarters' sounds.
  EXPECT_EQ(c.hqAudio->chanPtr, 2) << "computer_off follows on headquarters' sounds";
  c.step(9);
  EXPECT_FALSE(computer.BACKTODESK);
  c.step();
  // At the end of powering off the computer asks to return to the desk, with the bars closed again
  // and the state back at ON_IDLE.
  EXPECT_TRUE(computer.BACKTODESK);
  EXPECT_EQ(computer.borderY, 300);
  EXPECT_EQ(computer.onState, tComputer::ON_IDLE);
}

// The click's two steps fall within the ten power-on steps, so it plays nothing and shows no one
// on the detail panel.
TEST_F(Computer, ClicksWaitForTheBarsToOpen) {
  c.giveCulpritClue(0);
  tComputer& computer = c.build();
  computer.turnOn();
  c.click(tComputerCase::centreOf(computer.suspectPanels[0]));
  EXPECT_TRUE(c.sounds.empty());
  EXPECT_FALSE(computer.bigPanel->char_);
}

// A real pause at tick 40, resumed at 90, sets the clock back to 40.
TEST_F(Computer, PoweringOnANeverPausedScreenBringsBackNoOldTickCount) {
  tComputer& computer = c.build();
  tickClock->SetTicks(40);
  computer.pause(1, 1);
  tickClock->SetTicks(90);
  computer.pause(0, 1);
  EXPECT_EQ(tickClock->Ticks(), 40) << "a real resume picks up where the pause began";
  // A later visit starts its clock at 0 and powers on without having paused.
  tickClock->SetTicks(0);
  computer.turnOn();
  // Powering on a screen never paused since must not restore 40. Under 5 allows for the few ticks
  // the driven clock may add.
  EXPECT_LT(tickClock->Ticks(), 5);
  EXPECT_FALSE(computer.isPaused);
}

// events are help event ids. They are compared sorted, so their order does not matter. felonCash
// -1 means both other suspects stay open and there is no felon.
struct tStartupCase {
  const char* name;
  bool match;       // a culprit clue matches a suspect whose clue is held
  bool newClue;
  int felonCash;    // -1 no felon; else the cash against a goal of 100
  int scenes;
  std::vector<int> events;
};

class ComputerStartup : public ::testing::TestWithParam<tStartupCase> {};

TEST_P(ComputerStartup, OpensWithTheHelpThatFitsTheCase) {
  const tStartupCase& t = GetParam();
  tComputerCase c;
  if (!c.open()) GTEST_SKIP() << "the generated game folder is not built";
  currentPlayer->requiredCash = 100;
  crimeScenes->clickableSceneCount = t.scenes;
  if (t.match) {
    c.giveSuspectClue(0, t.newClue);
    c.giveCulpritClue(0);
  }
  if (t.felonCash >= 0) {
    currentPlayer->cash = t.felonCash;
    c.suspect(1).Status = 2;
    c.suspect(2).Status = 2;
  }
  tComputer& computer = c.build();
  // Events fired while building are dropped so only doStartupEvents' own are compared. Keys are
  // numeric strings; std::stoi throws on any other.
  currentPlayer->firedHelpEvents.clear();
  computer.doStartupEvents();
  std::vector<int> fired;
  for (const auto& [key, value] : currentPlayer->firedHelpEvents) fired.push_back(std::stoi(key));
  std::vector<int> expected = t.events;
  std::sort(expected.begin(), expected.end());
  std::sort(fired.begin(), fired.end());
  EXPECT_EQ(fired, expected);
}

// 4001 and 4002 fire in every case. 4003 fires when nothing can match. A match adds 4004, 40041,
// 40046 and 4005, and a new clue adds 4009. A felon adds 4006 at 100 of 100, 4008 when short with
// scenes left, and 4007 when short with none.
INSTANTIATE_TEST_SUITE_P(
    ByCase, ComputerStartup,
    ::testing::Values(tStartupCase{"NothingToMatch", false, false, -1, 2, {4001, 4003, 4002}},
                      tStartupCase{"AMatch", true, false, -1, 2, {4001, 4004, 40041, 40046, 4005, 4002}},
                      tStartupCase{"ANewClue", true, true, -1, 2, {4001, 4009, 4004, 40041, 40046, 4005, 4002}},
                      tStartupCase{"FelonWithCash", false, false, 100, 2, {4001, 4003, 4006, 4002}},
                      tStartupCase{"FelonShortWithScenes", false, false, 99, 2, {4001, 4003, 4008, 4002}},
                      tStartupCase{"FelonShortNoScenes", false, false, 0, 0, {4001, 4003, 4007, 4002}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Computer, TheHelpOnAMatchNamesTheSuspectAndTheClue) {
  c.giveSuspectClue(1);
  c.giveCulpritClue(1);
  tComputer& computer = c.build();
  // The help view mirrors the three suspect panels and the clue rows as plain data.
  const tHelpComputerView view = computer.helpView();
  ASSERT_EQ(view.suspectPanels.size(), 3u);
  EXPECT_TRUE(view.suspectPanels[1].playerHasClue);
  EXPECT_EQ(view.suspectPanels[1].surname, c.suspect(1).surname);
  ASSERT_TRUE(view.smallFelonPanel[0] && view.smallFelonPanel[0]->clueText);
  // The row's text is the clue's txt with a full stop added.
  EXPECT_EQ(*view.smallFelonPanel[0]->clueText, currentPlayer->clues.back()->txt + u".");
  // The stub lookup turns any id into its last digit in angle brackets, so 2001 gives "<1>". The
  // check then depends only on the suspect's full name being placed.
  const std::u16string help = composeHelpText40041(view, [](int id) { return std::u16string(u"<") + char16_t(u'0' + id % 10) + u">"; });
  EXPECT_NE(help.find(c.suspect(1).firstname + u" " + c.suspect(1).surname), std::u16string::npos);
}

TEST_F(Computer, ASuspectsDescriptionShowsOnTheirRowTheHelpAndTheDetailPanel) {
  c.giveSuspectClue(1);
  tComputer& computer = c.build();
  // The description is built independently from the suspect and the trait table, then compared on
  // the row, the help view and the detail panel.
  const std::u16string description = describeSuspect(c.suspect(1), *crimeHandler->traits)->notifyBox->fullText;
  const tSuspectPanelPtr& row = computer.suspectPanels[1];
  ASSERT_TRUE(row->suspectText && row->suspectText->notifyBox);
  EXPECT_EQ(row->suspectText->notifyBox->fullText, description);
  EXPECT_EQ(computer.helpView().suspectPanels[1].suspectText, description);
  c.click(tComputerCase::centreOf(row));
  ASSERT_EQ(computer.bigPanel->char_.get(), &c.suspect(1));
  // The detail panel shares the row's text object instead of building its own.
  EXPECT_EQ(computer.bigPanel->suspectText, row->suspectText);
  ASSERT_TRUE(computer.bigPanel->hasText());
  EXPECT_EQ(computer.bigPanel->clueText->notifyBox->fullText, description);
}

// At level 4 the solved count reads 3.
TEST_F(Computer, TheInfoIconsExplainTheCasesSolvedAndTheWarrantCost) {
  currentPlayer->requiredCash = 100;
  currentPlayer->currentLevel = 4;
  tComputer& computer = c.build();
  EXPECT_EQ(computer.info_crimesSolved->clueText->notifyBox->fullText, u"3");
  const std::vector<std::tuple<tGameSpot, int, std::u16string>> table = {
      {{626, 116}, 0, text(2474)}, {{442, 116}, 0, text(2476)}, {{442, 116}, 100, text(2477)}};
  for (const auto& [spot, cash, expected] : table) {
    // Cash is changed between steps without a rebuild, so the tip reads it when shown.
    currentPlayer->cash = cash;
    movePointer(spot);
    c.step();
    ASSERT_TRUE(toolTip->visible);
    if (spot.x > 600) {
      EXPECT_EQ(toolTip->txt, expected);
    } else {
      EXPECT_EQ(toolTip->txt, text(2475));
      EXPECT_EQ(toolTip->_bodyText, expected);
    }
  }
  // A point away from both icons hides the tooltip again.
  movePointer({300, 560});
  c.step();
  EXPECT_FALSE(toolTip->visible);
}

}  // namespace

// A button that is not drawn must not answer the pointer: no tooltip, no glow under the pointer.
// The warrant button is drawn only with a felon, the automatic button only while it can match.
TEST_F(Computer, OnlyButtonsOnScreenAnswerThePointer) {
  // Each row reopens the case and builds a new computer, so no row inherits suspects, clues or a
  // computer from the one before.
  enum eButton { WARRANT, ASSIGN };
  const struct {
    const char* name;
    eButton button;
    bool felon;
    bool matchesToMake;
    bool answers;
  } rows[] = {{"warrant without a felon", WARRANT, false, false, false},
              {"warrant with a felon", WARRANT, true, false, true},
              {"automatic button with nothing to match", ASSIGN, false, false, false},
              {"automatic button with matches", ASSIGN, false, true, true}};
  for (const auto& row : rows) {
    ASSERT_TRUE(c.open());
    // The chained assignment rules out both suspects 0 and 1, leaving suspect 2 as felon.
    if (row.felon) c.suspect(0).Status = c.suspect(1).Status = 2;
    if (row.matchesToMake) {
      c.giveSuspectClue(0);
      c.giveCulpritClue(0);
    }
    tComputer& computer = c.build();
    ASSERT_EQ(computer.felonChar != nullptr, row.felon) << row.name;
    ASSERT_EQ(computer.assignClues->visible != 0, row.matchesToMake) << row.name;
    const bool warrant = row.button == WARRANT;
    // The point is found on the button's image whether or not the button is drawn, so a hidden
    // button is tested at the exact place it would be.
    const auto spot = warrant ? imageSpot(computer.warrantButtons->IMG, 745, 510, computer.warrantButtons->buttonID)
                              : imageSpot(computer.assignClues->IMG, 760, 330, 0, 0.55f);
    ASSERT_TRUE(spot) << row.name;
    movePointer(*spot);
    c.step();
    const int mouseOver = warrant ? computer.warrantButtons->mouseOver : computer.assignClues->mouseOver;
    EXPECT_EQ(mouseOver != 0, row.answers) << row.name;
    const bool closeCase = computer.warrantButtons->buttonID == tWarrantButtons::CLOSE_CASE;
    // The expected tip is 2478 for the automatic button, 2472 for a close-case button and 2471 for
    // a warrant. The tooltip must show it exactly when the button answers.
    const std::u16string tip = text(!warrant ? 2478 : closeCase ? 2472 : 2471);
    EXPECT_EQ(toolTip->visible && toolTip->txt == tip, row.answers) << row.name;
  }
}

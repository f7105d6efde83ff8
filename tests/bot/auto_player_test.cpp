// The automated player through the real start-up and screen loop: a new game through cases 1
// and 2, continued after a restart; a saved case closed without a warrant; and a case that cannot
// be finished, caught by the watchdog, reported, and replayed from its report to the same stuck
// point.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <tuple>

#include "app/game_main.h"
#include "auto_run.h"
#include "campaign/clue_cache.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_level.h"
#include "campaign/crime_scenes.h"
#include "campaign/lineup.h"
#include "cardplay/solitaire.h"
#include "gui/front_end.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "profiles/data_folder.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "stuck_report.h"
#include "support/game_folder.h"
#include "support/undrawn_window.h"

namespace fs = std::filesystem;

namespace {

const fs::path kReports = fs::path(QUARRENDEL_TEST_BINARY_DIR) / "auto_player";

std::string readText(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

// The run's table as test output: on the console and in the test's XML record.
void keepRunReport(const std::string& name, const tRunOutcome& run) {
  const std::string summary = run.ledger.table() + "steps " + std::to_string(run.steps) + ", actions " +
                              std::to_string(run.actions) + ", wall time " + std::to_string(run.wallSeconds) + " s\n";
  std::cout << summary;
  ::testing::Test::RecordProperty("run_table", summary);
  fs::create_directories(kReports / name);
  std::ofstream(kReports / name / "table.txt") << summary;
}

// Distinct colours on a grid over a picture: a blank buffer has one or two.
std::size_t coloursIn(const fs::path& png) {
  const std::optional<TPixmap> picture = LoadPixmap(png.string());
  std::set<tPixel> colours;
  if (!picture) return 0;
  for (int y = 0; y < picture->height(); y += 8)
    for (int x = 0; x < picture->width(); x += 8) colours.insert(picture->ReadPixel(x, y));
  return colours.size();
}

std::string stuckText(const tRunOutcome& run, int seed) {
  return run.stuck ? describeStuckPoint(*run.stuck, seed) : std::string("not stuck");
}

TEST(StuckWatchdog, CountsStepsWithoutProgressPerScreenAndOverTheCampaign) {
  struct tCase {
    const char* what;
    std::vector<tProgress> steps;  // one snapshot per step
    tWatchdogLimits limits;
    int stuckAt;  // the step the watchdog gives up at, -1 for never
  };
  const tProgress front{1}, level{3};
  tProgress richer = level;
  richer.cash = 10;
  tProgress laterDay = front;
  laterDay.day = 2;
  auto repeat = [](std::vector<tProgress> cycle, int times) {
    std::vector<tProgress> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), cycle.begin(), cycle.end());
    return out;
  };
  const std::vector<tCase> cases = {
      {"one screen standing still", repeat({front}, 20), {5, {}, 100}, 6},
      {"a screen's own limit", repeat({level}, 20), {5, {{3, 10}}, 100}, 11},
      {"cash keeps a screen alive", repeat({level, richer}, 20), {5, {}, 100}, -1},
      {"screens that change but get nowhere", repeat({front, front, level, level}, 20), {5, {}, 12}, 13},
      {"a new day is campaign progress", repeat({front, front, laterDay, laterDay}, 10), {5, {}, 12}, -1},
  };
  for (const tCase& c : cases) {
    tStuckWatchdog watchdog(c.limits);
    int stuckAt = -1;
    for (std::size_t i = 0; i < c.steps.size() && stuckAt < 0; ++i)
      if (watchdog.observe(c.steps[i], int(i))) stuckAt = int(i);
    EXPECT_EQ(stuckAt, c.stuckAt) << c.what;
  }
}

class AutoPlayerRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
  }
};

constexpr int kOptionsButton = 1006;

// The music slider before and after the drag; thrown to stop the run once seen.
struct tSeen {
  int before = -1;
  int after = -1;
};

// Creates the player, opens the options page and drags the music slider to its left end.
class tSliderPolicy final : public tScreenPolicy {
 public:
  explicit tSliderPolicy(tSeen& seen) : seen_(seen) {}
  void step(tAutoPlayer& player) override {
    if (player.pageReady(PAGE_NEW_PLAYER)) {
      player.typeText(player.plan.playerName, "type the player's name");
      player.pressKey(EKey::ENTER, "confirm the name");
    } else if (player.pageReady(PAGE_MAIN)) {
      player.clickGadget(kOptionsButton, "options");
    } else if (player.pageReady(PAGE_OPTIONS)) {
      const tGUIGadget& slider = *gui->GUIGetGadgetHandle(SLIDER_MUSIC);
      if (seen_.before >= 0) {
        seen_.after = slider.slider_pos;
        throw seen_;
      }
      const std::optional<tGameSpot> handle = gadgetSpot(SLIDER_MUSIC);
      ASSERT_TRUE(handle) << "the slider's handle has an opaque pixel";
      seen_.before = slider.slider_pos;
      player.drag(*handle, {float(slider.x) - 30, handle->y}, "the music slider to its left end");
    }
  }

 private:
  tSeen& seen_;
};

// A drag through the real GUI: the options page's music slider, carried past its left end by the
// player's drag gesture, ends at 0. The test's own policy stops the run there.
TEST_F(AutoPlayerRun, ADragCarriesTheOptionsPagesMusicSliderToItsEnd) {
  tScratchGame game;
  game.enter();
  tSeen seen;
  tAutoPlayer player({}, 5000, {});
  player.usePolicy(SCREEN_FRONTEND, [&seen] { return std::make_unique<tSliderPolicy>(seen); });
  runStartUp();
  ASSERT_TRUE(hideWindowUndrawn()) << "the drag reads no pixels";
  screenLoopScreens() = {};
  screenLoopScreens().frontEnd = runFrontEnd;
  try {
    runScreenLoopPass();
  } catch (const tSeen&) {
  }
  showWindowDrawn();  // for whatever runs next in the process
  EXPECT_GT(seen.before, 0) << "the music starts above silent";
  EXPECT_EQ(seen.after, 0);
  EXPECT_EQ(player.missedTargets(), 0);
}

TEST_F(AutoPlayerRun, ANewGamePlaysCasesOneAndTwoAndContinuesCaseTwoAfterARestart) {
  // The first pass plays case 1 to its warrant and leaves for the menu on case 2's map; the game
  // is started again, case 2 continued and played to its warrant, and the player leaves on the
  // map of case 3.
  tRunOptions options;
  options.seed = 271828;
  options.plan.quitEveryCases = 1;
  options.plan.leaveAfterVerdicts = 2;
  options.restartEvery = 1;
  // Nothing here reads a pixel: the game plays the same undrawn (see the planted fault below).
  options.hideWindow = true;
  options.reportDir = kReports / "cases_one_and_two_stuck";
  const tRunOutcome run = runAutoPlayer(options);
  keepRunReport("cases_one_and_two", run);

  ASSERT_FALSE(run.stuck) << stuckText(run, options.seed) << "report in " << options.reportDir;
  EXPECT_EQ(run.missedTargets, 0) << "every click found an opaque pixel of its target";
  EXPECT_EQ(run.passes, 2) << "one continue after the restart";
  ASSERT_FALSE(run.levelResults.empty());
  for (const int result : run.levelResults) EXPECT_EQ(result & RESULT_STATUS_MASK, LEVEL_COMPLETE);
  for (const int number : {1, 2}) {
    ASSERT_EQ(run.ledger.cases().count(number), 1u) << "case " << number;
    const tCaseRow& row = run.ledger.cases().at(number);
    EXPECT_TRUE(row.closed) << "case " << number << " ended with its warrant";
    EXPECT_GT(row.levelsPlayed, 0) << "case " << number;
    EXPECT_EQ(row.levelsQuit, 0) << "case " << number;
    EXPECT_GE(row.cash, row.goal) << "case " << number << ": the warrant needs the cash goal";
  }

  // The game continued after the restart is the one played before it, now on case 3.
  EXPECT_EQ(currentPlayer->name, options.plan.playerName);
  EXPECT_EQ(currentPlayer->showHelp, 0);
  EXPECT_EQ(currentPlayer->difficultyLevel, 0);
  EXPECT_EQ(currentPlayer->currentLevel, 3);
  constexpr std::int64_t kCaseOnePlaque = 0x800;
  EXPECT_TRUE(currentPlayer->awards & kCaseOnePlaque) << "case 1's warrant earns its plaque";
  EXPECT_EQ(currentPlayer->cash, 0) << "a new case starts without cash";
  EXPECT_TRUE(crimeHandler->wasLastFelonConvicted);
}

// A saved game on case 1 with every scene played and every clue held, but short of the cash goal.
// Built through the profile itself, in the folder the run starts from.
fs::path caseShortOfCashProfile(const fs::path& folder, int cash) {
  tScratchGame game;
  game.enter();
  runStartUp();
  const std::u16string name = u"Auto Player";
  playerIndex->addPlayerToIndex(name);
  currentPlayer = std::make_shared<tPlayerProfile>();
  currentPlayer->setCurrentPlayer(currentPlayer->getCodeForName(name));
  currentPlayer->Reset();
  currentPlayer->showHelp = 0;
  gamePrefs->SetLastUsedPlayerID(currentPlayer->filename);
  gamePrefs->savePrefs();
  crimeHandler->startNewInvestigation(1);
  crimeScenes->populateMapNodes();
  const tCrimeLevel& level = *crimeScenes->levels.at("1");
  for (int stage = 0; stage < int(level.stages.size()); ++stage)
    if (level.stages[stage])
      for (const auto& [deck, scene] : *level.stages[stage])
        currentPlayer->addCompletedLevel(1, stage, scene->levelScene.deckID);
  while (!crimeHandler->clueCache->cache.empty()) crimeHandler->clueCache->awardClueToPlayer();
  currentPlayer->currentDay = 6;
  currentPlayer->hasSavedGame = 1;
  currentPlayer->cash = cash;
  currentPlayer->savePlayer();
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(findUserDataPath(), folder, fs::copy_options::recursive);
  return folder;
}

TEST_F(AutoPlayerRun, ACaseShortOfItsCashGoalWithNoSceneLeftIsClosedAndStartsOver) {
  constexpr int kCashShort = 10;
  tRunOptions options;
  options.seed = 161803;
  options.startFiles = caseShortOfCashProfile(kReports / "short_of_cash_profile", kCashShort);
  options.plan.leaveAfterVerdicts = 1;
  options.hideWindow = true;
  options.reportDir = kReports / "case_closed_stuck";
  const tRunOutcome run = runAutoPlayer(options);
  keepRunReport("case_closed", run);

  ASSERT_FALSE(run.stuck) << stuckText(run, options.seed) << "report in " << options.reportDir;
  EXPECT_EQ(run.missedTargets, 0);
  EXPECT_TRUE(run.levelResults.empty()) << "no scene was left to play";
  ASSERT_EQ(run.ledger.cases().count(1), 1u);
  EXPECT_EQ(run.ledger.cases().at(1).restartsByClosing, 1);
  EXPECT_FALSE(run.ledger.cases().at(1).closed) << "no warrant";

  // The same case again, with new suspects and no clues, the cash kept; it opened with its
  // newspaper on the day it was closed.
  EXPECT_FALSE(crimeHandler->wasLastFelonConvicted);
  EXPECT_EQ(currentPlayer->currentLevel, 1);
  EXPECT_EQ(currentPlayer->cash, kCashShort);
  EXPECT_EQ(currentPlayer->clues.size(), 0u);
  EXPECT_EQ(currentPlayer->investigationStartDay, 6);
  EXPECT_GT(crimeScenes->clickableSceneCount, 0) << "its scenes are open again";
  for (const auto& suspect : crimeHandler->suspects->List) EXPECT_EQ(suspect->Status, 1);
}

// Plays one scene from a saved game in tests/bot/fixtures/<fixture> and checks that the player
// completed it, unstuck, on the saved case.
void expectOneSceneCompletedFrom(const std::string& fixture, int seed, int difficulty, int savedCase) {
  tRunOptions options;
  options.seed = seed;
  options.plan.difficulty = difficulty;
  options.startFiles = fs::path(QUARRENDEL_SOURCE_DIR) / "tests/bot/fixtures" / fixture;
  options.plan.quitEveryCases = 0;
  options.plan.leaveAfterLevels = 1;
  options.hideWindow = true;
  options.reportDir = kReports / (fixture + "_stuck");
  const tRunOutcome run = runAutoPlayer(options);
  keepRunReport(fixture, run);

  ASSERT_FALSE(run.stuck) << stuckText(run, options.seed) << "report in " << options.reportDir;
  EXPECT_EQ(run.missedTargets, 0);
  ASSERT_EQ(run.levelResults.size(), 1u);
  EXPECT_EQ(run.levelResults[0] & RESULT_STATUS_MASK, LEVEL_COMPLETE);
  EXPECT_EQ(currentPlayer->currentLevel, savedCase);
}

// A saved game on case 31 whose map opens with the first open scene's edge pointer covered by
// the badges of other open scenes: a click there scrolls to another scene, whose pin the player
// then takes, instead of scrolling back and forth for ever.
TEST_F(AutoPlayerRun, AnEdgePointerCoveredByOthersStillLeadsToAScene) {
  expectOneSceneCompletedFrom("covered_edge_pointer", 7002, 0, 31);
}

// A saved game on case 44 whose map opens with the open scene's pin by the window's top edge, half
// under the headquarters' edge pointer: the pin is clicked where it shows, not where the badge
// takes the click and scrolls the map away from it, back and forth for ever.
TEST_F(AutoPlayerRun, APinHalfUnderAnEdgePointerIsClickedWhereItShows) {
  expectOneSceneCompletedFrom("pin_under_headquarters_badge", 20261215, 1, 44);
}

TEST_F(AutoPlayerRun, ACaseThatCannotBeFinishedIsCaughtReportedAndReplaysToTheSameStuckPoint) {
  tRunOptions options;
  options.seed = 31415;
  options.crimesText = readText(fs::path(QUARRENDEL_SOURCE_DIR) / "tests/bot/fixtures/last_clue_stage_locked.xml");
  ASSERT_FALSE(options.crimesText->empty());
  // Front-end visits that lead nowhere take under a hundred steps each.
  options.limits.campaignSteps = 600;
  options.reportDir = kReports / "planted_fault";
  const tRunOutcome run = runAutoPlayer(options);
  keepRunReport("planted_fault", run);

  ASSERT_TRUE(run.stuck) << "the watchdog caught the case that cannot be finished";
  const tStuckPoint& point = *run.stuck;
  // The open scene was played and its clue handed out; the locked stage's clues are left and no
  // scene is open to win them.
  EXPECT_EQ(run.levelResults.size(), 1u);
  EXPECT_EQ(point.caseNumber, 1);
  EXPECT_EQ(point.cluesHeld, 1);
  EXPECT_EQ(point.cluesLeft, 2);
  EXPECT_EQ(point.suspectsLeft, 2);
  EXPECT_EQ(point.openScenes, 0);
  EXPECT_EQ(point.day, 2);
  EXPECT_NE(point.reason.find("campaign"), std::string::npos) << point.reason;
  EXPECT_EQ(point.lastActions.size(), std::size_t(tAutoPlayer::kActionsKept));

  // The report holds where it stood, a picture, the player's files and the run to replay.
  const fs::path& dir = options.reportDir;
  const std::string report = readText(dir / "report.txt");
  EXPECT_NE(report.find("case 1, day 2"), std::string::npos) << report;
  EXPECT_NE(report.find("clues held 1, clues left 2, suspects left 2, open scenes 0"), std::string::npos) << report;
  EXPECT_NE(report.find("seed 31415"), std::string::npos) << report;
  EXPECT_NE(report.find(point.lastActions.back().what), std::string::npos) << report;
  EXPECT_GT(coloursIn(dir / "screenshot.png"), 20u) << "the report's picture shows the screen";
  EXPECT_TRUE(fs::exists(dir / "files" / "prefs.dat"));
  EXPECT_FALSE(fs::is_empty(dir / "files" / "players"));
  EXPECT_EQ(readText(dir / "crimes.xml"), *options.crimesText);

  const std::optional<tRunOutcome> replay = replayReport(dir, kReports / "planted_fault_replay");
  ASSERT_TRUE(replay);
  ASSERT_TRUE(replay->stuck) << "the replay gets stuck as well";
  EXPECT_TRUE(replay->stuck->samePlaceAs(point)) << "first:\n"
                                                 << describeStuckPoint(point, options.seed) << "replay:\n"
                                                 << describeStuckPoint(*replay->stuck, options.seed);
  EXPECT_EQ(replay->levelResults, run.levelResults);

  // With the window hidden the game draws nothing but plays the same: the same stuck point, a
  // few steps later, once the window shown again has drawn the report's picture.
  tRunOptions hidden = options;
  hidden.hideWindow = true;
  hidden.reportDir = kReports / "planted_fault_hidden";
  const tRunOutcome hiddenRun = runAutoPlayer(hidden);
  ASSERT_TRUE(hiddenRun.stuck);
  EXPECT_TRUE(hiddenRun.stuck->sameCampaignAs(point)) << describeStuckPoint(*hiddenRun.stuck, hidden.seed);
  EXPECT_EQ(hiddenRun.stuck->screen, point.screen);
  EXPECT_GT(hiddenRun.stuck->step, point.step);
  EXPECT_LT(hiddenRun.stuck->step, point.step + 10);
  EXPECT_EQ(hiddenRun.levelResults, run.levelResults);
  EXPECT_LT(hiddenRun.wallSeconds, run.wallSeconds) << "nothing drawn, less time taken";
  EXPECT_GT(coloursIn(hidden.reportDir / "screenshot.png"), 20u) << "the picture was drawn after showing the window";
  EXPECT_NE(readText(hidden.reportDir / "run.txt").find("hide_window 1"), std::string::npos);

  // Going on from the player's files as they were when it stuck: a save with clues left and no
  // scene open starts its case again with the career kept, nothing set aside, and the case,
  // played one day later, sticks where the first did.
  std::optional<tRunOptions> fromStuckFiles = readReportOptions(dir);
  ASSERT_TRUE(fromStuckFiles);
  fromStuckFiles->startFiles = dir / "files";
  // Where it gets stuck is all this run is asked, and a hidden window plays the same (above).
  fromStuckFiles->hideWindow = true;
  fromStuckFiles->reportDir = kReports / "planted_fault_from_stuck_files";
  const tRunOutcome goingOn = runAutoPlayer(*fromStuckFiles);
  ASSERT_TRUE(goingOn.stuck);
  EXPECT_EQ(goingOn.levelResults.size(), 1u) << "the case started again plays its one open scene again";
  bool setAside = false;
  for (const auto& file : fs::directory_iterator(fromStuckFiles->reportDir / "files" / "players"))
    setAside = setAside || file.path().filename().string().find(".damaged-") != std::string::npos;
  EXPECT_FALSE(setAside) << "the save's career goes on, so nothing is set aside";
  const tStuckPoint& again = *goingOn.stuck;
  EXPECT_EQ(std::tuple(again.caseNumber, again.day, again.cluesHeld, again.cluesLeft, again.suspectsLeft, again.openScenes),
            std::tuple(point.caseNumber, point.day + 1, point.cluesHeld, point.cluesLeft, point.suspectsLeft,
                       point.openScenes))
      << describeStuckPoint(again, options.seed);
  EXPECT_GE(again.cash, point.cash) << "the cash of the first play is kept";
}

}  // namespace

// Runs outside CI, started by tools/long_run.sh: the whole campaign at one difficulty to the
// outro, with its per-case table; and the replay of a stuck report. Both are disabled tests, so
// a plain test run skips them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "auto_run.h"
#include "profiles/player_profile.h"
#include "stuck_report.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kLongRunReports = fs::path(QUARRENDEL_TEST_BINARY_DIR) / "auto_player";

int numberFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

void printAndKeep(const fs::path& file, const tRunOutcome& run, int seed) {
  std::string text = run.ledger.table();
  text += "steps " + std::to_string(run.steps) + ", passes " + std::to_string(run.passes) + ", actions " +
          std::to_string(run.actions) + ", missed targets " + std::to_string(run.missedTargets) + ", wall time " +
          std::to_string(run.wallSeconds) + " s\n";
  if (run.stuck) text += describeStuckPoint(*run.stuck, seed);
  std::cout << text;
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace

// QUARRENDEL_LONG_RUN_DIFFICULTY (0 or 1), QUARRENDEL_LONG_RUN_SEED, QUARRENDEL_LONG_RUN_RESTART
// (passes between two starts of the game).
TEST(AutoPlayerLongRun, DISABLED_WholeCampaignToTheOutro) {
  if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
  tRunOptions options;
  options.plan.difficulty = numberFromEnvironment("QUARRENDEL_LONG_RUN_DIFFICULTY", 0);
  options.seed = numberFromEnvironment("QUARRENDEL_LONG_RUN_SEED", 20261214 + options.plan.difficulty);
  options.restartEvery = numberFromEnvironment("QUARRENDEL_LONG_RUN_RESTART", 3);
  options.reportProgress = true;
  options.hideWindow = std::getenv("QUARRENDEL_LONG_RUN_SHOWN") == nullptr;
  const std::string name = "long_run_" + std::to_string(options.plan.difficulty);
  options.reportDir = kLongRunReports / (name + "_stuck");
  const tRunOutcome run = runAutoPlayer(options);
  printAndKeep(kLongRunReports / name / "table.txt", run, options.seed);

  EXPECT_FALSE(run.stuck) << "report in " << options.reportDir;
  EXPECT_TRUE(run.ledger.campaignFinished());
  EXPECT_EQ(run.missedTargets, 0);
  EXPECT_EQ(currentPlayer->hasSavedGame, 0) << "the campaign is reset after the outro";
}

// QUARRENDEL_REPLAY_REPORT names a stuck report's folder; the run is played again from its seed
// and start files (or, with QUARRENDEL_REPLAY_FROM=stuck, continued from the files it was stuck
// with) and reports where it ends.
TEST(AutoPlayerReplay, DISABLED_ReplayAStuckReport) {
  if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
  const char* folder = std::getenv("QUARRENDEL_REPLAY_REPORT");
  ASSERT_TRUE(folder && *folder) << "QUARRENDEL_REPLAY_REPORT names no report folder";
  const fs::path reportDir = fs::absolute(folder);
  std::optional<tRunOptions> options = readReportOptions(reportDir);
  ASSERT_TRUE(options) << "no run.txt in " << reportDir;
  const char* from = std::getenv("QUARRENDEL_REPLAY_FROM");
  if (from && std::string(from) == "stuck") options->startFiles = reportDir / "files";
  options->reportDir = reportDir.parent_path() / (reportDir.filename().string() + "_replay");
  const tRunOutcome run = runAutoPlayer(*options);
  printAndKeep(options->reportDir / "table.txt", run, options->seed);
}

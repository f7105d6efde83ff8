/*
 * Drives one automated-player run. The constructor wires the player's stuck, watchdog and step
 * hooks. play then starts the game and runs screen-loop passes, restarting every restartEvery
 * passes, until the planned passes end, the ledger sees the campaign finished or the player's plan
 * is done. A stuck watchdog throws tRunStuck, which play catches into the outcome before it copies
 * the player's counters. The scratch game and data folder are prepared by a member initializer
 * before the player is built.
 */
#include "auto_run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "campaign/campaign_wiring.h"
#include "game_screens.h"
#include "hidden_window.h"
#include "platform/particles.h"
#include "profiles/data_folder.h"
#include "profiles/player_profile.h"
#include "shell/locale.h"
#include "shell/splash.h"
#include "stuck_report.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

namespace {

// A window shown again draws from the next frame on.
constexpr int kStepsToDrawAfterShowing = 3;

class tRun {
 public:
  tRun(const tRunOptions& options, tRunOutcome& outcome)
      : options_(options), outcome_(outcome), player_(options.plan, options.seed, options.limits) {
    player_.onStuck = [this](const tStuckPoint& point) { writeStuckReport(options_, point, dataFolder_); };
    if (options_.hideWindow) {
      // A few steps pass before the stuck report, so the window the watchdog shows has drawn a
      // frame by then.
      player_.stuckDelaySteps = kStepsToDrawAfterShowing;
      player_.beforeStep = [this] {
        if (keepHidden_) hideGameWindows();
      };
      player_.onWatchdog = [this] {
        // Hiding stops for the rest of the run, so beforeStep does not hide again the window just
        // shown.
        keepHidden_ = false;
        showGameWindows();
      };
    }
    player_.afterStep = [this] {
      outcome_.ledger.onStep(player_.screen());
      if (options_.reportProgress) reportNewCase();
    };
  }

  // A hidden run's window is shown again for whatever runs next in the process; a run that
  // draws makes sure its window shows.
  ~tRun() { showGameWindows(); }

  void play() {
    try {
      startTheGame();
      // A passes of 0 sets no limit; the loop then ends only by the break or a stuck throw.
      for (int pass = 0; options_.passes == 0 || pass < options_.passes; ++pass) {
        // Pass 0 uses the start above; with restartEvery 3, the game starts anew before passes 3,
        // 6, 9 and so on.
        if (pass > 0 && options_.restartEvery > 0 && pass % options_.restartEvery == 0) startTheGame();
        runScreenLoopPass();
        ++outcome_.passes;
        if (outcome_.ledger.campaignFinished() || player_.runPlanned()) break;
      }
    } catch (const tRunStuck& stuck) {
      outcome_.stuck = stuck.point;
    }
    // Reached after a normal end and after a stuck one, so the counters show how far the run got.
    outcome_.steps = player_.steps();
    outcome_.actions = player_.actionCount();
    outcome_.missedTargets = player_.missedTargets();
  }

 private:
  // The real start-up and splash, as a start of the game does them.
  void startTheGame() {
    runStartUp();
    if (options_.crimesText) {
      crimesText = *options_.crimesText;
      // A planted case file is a part of a campaign, which the start-up's whole-campaign check
      // would refuse; the case structure alone is rebuilt from it.
      crimeScenes = std::make_shared<tCrimeScenes>();
    }
    if (!options_.hideWindow) showGameWindows();
    player_.splashRunning = true;
    tSplash().Play();
    player_.splashRunning = false;
    SetParticleUpdateFrequency(60);
    tScreenLoopScreens& screens = screenLoopScreens();
    installGameScreens(screens);
    // The level slot just installed is copied into the wrapper, so each level result reaches the
    // player, the outcome's list and the ledger before it is returned.
    screens.level = [this, play = screens.level](const tCrimeScenePtr& scene, const std::u16string& name) {
      const int result = play(scene, name);
      player_.onLevelResult(result);
      outcome_.levelResults.push_back(result);
      outcome_.ledger.onLevelResult(result);
      return result;
    };
  }

  void reportNewCase() {
    // Case 0 stands for no current player; reportedCase_ starts at -1, so the first step prints a
    // line.
    const int caseNumber = currentPlayer ? currentPlayer->currentLevel : 0;
    if (caseNumber == reportedCase_) return;
    reportedCase_ = caseNumber;
    std::printf("case %d opens at step %d, after %d levels, %d verdicts\n", caseNumber, player_.steps(),
                player_.levelResults, player_.memory.verdicts);
    std::fflush(stdout);
  }

  int reportedCase_ = -1;
  bool keepHidden_ = true;
  const tRunOptions& options_;
  tRunOutcome& outcome_;
  tScratchGame game_;
  // Declared after game_ and options_ and before player_, so by member order the scratch game is
  // entered and the data folder filled before the player is built.
  const fs::path dataFolder_ = enterWithStartFiles();
  tAutoPlayer player_;

  fs::path enterWithStartFiles() const {
    game_.enter();
    // Set before findUserDataPath, so the data folder is looked up under the run's own home.
    if (!options_.dataHome.empty()) ::setenv("XDG_DATA_HOME", options_.dataHome.c_str(), 1);
    const fs::path folder = findUserDataPath();
    fs::create_directories(folder);
    // Same-named files in the folder are replaced; a start path that is no directory is skipped.
    if (!options_.startFiles.empty() && fs::is_directory(options_.startFiles))
      fs::copy(options_.startFiles, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return folder;
  }
};

}  // namespace

tRunOutcome runAutoPlayer(const tRunOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  tRunOutcome outcome;
  {
    tRun run(options, outcome);
    run.play();
  }
  outcome.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return outcome;
}

std::optional<tRunOutcome> replayReport(const fs::path& reportDir, const fs::path& replayReportDir) {
  std::optional<tRunOptions> options = readReportOptions(reportDir);
  if (!options) return std::nullopt;
  // The replay reports to its own folder, so it does not overwrite the report it replays.
  options->reportDir = replayReportDir;
  return runAutoPlayer(*options);
}

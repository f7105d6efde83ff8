#include "auto_run.h"

#include <chrono>

#include "campaign/campaign_wiring.h"
#include "game_screens.h"
#include "platform/particles.h"
#include "profiles/data_folder.h"
#include "shell/locale.h"
#include "shell/splash.h"
#include "stuck_report.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

namespace {

class tRun {
 public:
  tRun(const tRunOptions& options, tRunOutcome& outcome)
      : options_(options), outcome_(outcome), player_(options.plan, options.seed, options.limits) {
    player_.onStuck = [this](const tStuckPoint& point) { writeStuckReport(options_, point, dataFolder_); };
    player_.afterStep = [this] { outcome_.ledger.onStep(player_.screen()); };
  }

  void play() {
    try {
      startTheGame();
      for (int pass = 0; options_.passes == 0 || pass < options_.passes; ++pass) {
        if (pass > 0 && options_.restartEvery > 0 && pass % options_.restartEvery == 0) startTheGame();
        runScreenLoopPass();
        ++outcome_.passes;
        if (outcome_.ledger.campaignFinished() || verdictsGiven()) break;
      }
    } catch (const tRunStuck& stuck) {
      outcome_.stuck = stuck.point;
    }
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
      createCampaign();
    }
    player_.splashRunning = true;
    tSplash().Play();
    player_.splashRunning = false;
    SetParticleUpdateFrequency(60);
    tScreenLoopScreens& screens = screenLoopScreens();
    installGameScreens(screens);
    screens.level = [this, play = screens.level](const tCrimeScenePtr& scene, const std::u16string& name) {
      const int result = play(scene, name);
      player_.onLevelResult(result);
      outcome_.levelResults.push_back(result);
      outcome_.ledger.onLevelResult(result);
      return result;
    };
  }

  bool verdictsGiven() const {
    return options_.plan.leaveAfterVerdicts > 0 && player_.memory.verdicts >= options_.plan.leaveAfterVerdicts;
  }

  const tRunOptions& options_;
  tRunOutcome& outcome_;
  tScratchGame game_;
  const fs::path dataFolder_ = enterWithStartFiles();
  tAutoPlayer player_;

  fs::path enterWithStartFiles() const {
    game_.enter();
    const fs::path folder = findUserDataPath();
    fs::create_directories(folder);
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
  options->reportDir = replayReportDir;
  return runAutoPlayer(*options);
}

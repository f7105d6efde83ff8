// Runs outside CI, started by tools/kill_saves.sh: the automated player plays on in a data folder
// that outlives it until the script kills it, noting the career each save carries as the save
// begins; after every kill the check loads the player as the next start would and says whether
// it continues the newer save, the older one, or less. Both are disabled tests.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "auto_run.h"
#include "profiles/data_folder.h"
#include "profiles/file_store.h"
#include "profiles/game_prefs.h"
#include "profiles/player_code.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "profiles/player_record.h"
#include "profiles/saved_campaign.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

namespace {

std::string environmentText(const char* name) {
  const char* text = std::getenv(name);
  return text ? text : "";
}

// The career fields a kill must never take back; the campaign's part only while a game is saved.
std::string careerLine(const tPlayerProfile& p) {
  std::ostringstream line;
  line << "case " << p.currentLevel << " day " << p.currentDay << " cash " << p.cash << " saved "
       << int(p.hasSavedGame != 0) << " finished " << int(p.gameCompleted);
  if (p.hasSavedGame != 0)
    line << " rank " << p.rank << " awards " << p.awards << " scenes " << p.completedLevels.size();
  return line.str();
}

// Appended whole with one write, which a kill cannot split.
void appendLine(const std::string& file, const std::string& line) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string text = line + "\n";
  [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
  ::close(fd);
}

std::vector<std::string> linesOf(const std::string& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The names in the players folder for which the test holds.
std::vector<std::string> namesWhere(const fs::path& players, const std::function<bool(const fs::path&)>& test) {
  std::vector<std::string> names;
  if (!fs::is_directory(players)) return names;
  for (const auto& entry : fs::directory_iterator(players))
    if (test(entry.path())) names.push_back(entry.path().filename().string());
  return names;
}

// A player file no reader takes: what a kill must never leave.
bool isBrokenPlayerFile(const fs::path& path) {
  const std::string name = path.filename().string();
  if (!isPlayerFileName(name)) return false;
  const tFileContent file = readWholeFile(path.string());
  if (file.state != tFileContent::EState::READ) return true;
  if (name.ends_with(kPlayerRecordSuffix)) return !decodePlayerRecord(file.bytes);
  return !file.bytes.empty() && !decodeSavedCampaign(file.bytes);
}

bool isSetAside(const fs::path& path) { return path.filename().string().find(".damaged-") != std::string::npos; }

}  // namespace

// QUARRENDEL_KILL_DATA: the data folder's $XDG_DATA_HOME; QUARRENDEL_KILL_LOG: where each save's
// career is noted; QUARRENDEL_KILL_SEED: the run's seed.
TEST(AutoPlayerKillRun, DISABLED_PlayUntilKilled) {
  if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
  const std::string dataHome = environmentText("QUARRENDEL_KILL_DATA");
  const std::string log = environmentText("QUARRENDEL_KILL_LOG");
  ASSERT_FALSE(dataHome.empty() || log.empty()) << "QUARRENDEL_KILL_DATA and QUARRENDEL_KILL_LOG name no files";
  // The first durable step of a save is the sync of its pending campaign: a kill before it
  // leaves nothing of the save, so it is noted just then.
  setSaveStepHook([log](ESaveStep step, const std::string& name) {
    if (step == ESaveStep::SYNC_FILE && currentPlayer && name == currentPlayer->filename + kPendingCampaignSuffix)
      appendLine(log, careerLine(*currentPlayer));
  });
  tRunOptions options;
  options.seed = std::atoi(environmentText("QUARRENDEL_KILL_SEED").c_str());
  options.dataHome = dataHome;
  options.hideWindow = true;
  options.restartEvery = 0;
  const tRunOutcome run = runAutoPlayer(options);
  setSaveStepHook(nullptr);
  std::cout << "run ended after " << run.steps << " steps" << (run.stuck ? ", stuck" : "") << "\n";
}

// Prints "outcome: <newer|older|none|lost|broken|aside> ..." for the files a kill left.
TEST(AutoPlayerKillRun, DISABLED_CheckAfterKill) {
  const std::string dataHome = environmentText("QUARRENDEL_KILL_DATA");
  const std::string log = environmentText("QUARRENDEL_KILL_LOG");
  ASSERT_FALSE(dataHome.empty() || log.empty());
  ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  const fs::path players = fs::path(findUserDataPath()) / "players";
  const std::vector<std::string> broken = namesWhere(players, isBrokenPlayerFile);

  // As the start-up does it: folder, preferences, player, index, then the last player's files.
  setupDataFolder();
  gamePrefs = std::make_shared<tGamePrefs>();
  currentPlayer = std::make_shared<tPlayerProfile>();
  playerIndex = std::make_shared<tPlayerIndex>();
  gamePrefs->loadPrefs();
  const std::string continued = careerLine(*currentPlayer);
  const std::vector<std::string> aside = namesWhere(players, isSetAside);

  const std::vector<std::string> saves = linesOf(log);
  std::string outcome;
  if (!broken.empty())
    outcome = "broken " + broken.front();
  else if (!aside.empty())
    outcome = "aside " + aside.front();
  else if (saves.empty())
    outcome = "none";
  else if (continued == saves.back())
    outcome = "newer";
  else if (saves.size() >= 2 && continued == saves[saves.size() - 2])
    outcome = "older";
  else
    outcome = "lost";
  std::cout << "outcome: " << outcome << " | continued: " << continued
            << " | last save: " << (saves.empty() ? "none" : saves.back()) << "\n";
  gamePrefs.reset();
  currentPlayer.reset();
  playerIndex.reset();
}

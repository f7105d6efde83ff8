// A save cut short by a kill just before any of its steps that reach the disk (each fsync and
// each rename): every such point leaves files that continue the older save or the newer one,
// nothing is set aside, and the game saves on from there.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "profile_links_fakes.h"
#include "profile_test_support.h"
#include "profiles/file_store.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"

namespace fs = std::filesystem;

namespace {

// What a kill must never take back. The campaign's part is only read while a game is saved.
struct tCareer {
  int level = 0, day = 0, cash = 0, rank = 0;
  std::uint8_t saved = 0, completedGame = 0;
  std::int64_t awards = 0;
  std::vector<tCompletedLevel> scenes;

  bool operator==(const tCareer&) const = default;
};

tCareer careerOf(const tPlayerProfile& p) {
  tCareer c{p.currentLevel, p.currentDay, p.cash, 0, p.hasSavedGame, p.gameCompleted, 0, {}};
  if (p.hasSavedGame != 0) {
    c.rank = p.rank;
    c.awards = p.awards;
    c.scenes = p.completedLevels;
  }
  return c;
}

std::ostream& operator<<(std::ostream& out, const tCareer& c) {
  return out << "case " << c.level << " day " << c.day << " cash " << c.cash << " rank " << c.rank << " awards "
             << c.awards << " saved " << int(c.saved) << " scenes " << c.scenes.size();
}

void inTheMiddleOfCase7(tPlayerProfile& p) {
  p.hasSavedGame = 1;
  p.currentLevel = 7;
  p.currentDay = 19;
  p.cash = 2500;
  p.rank = 3;
  p.awards = 5;
  p.completedLevels = {{7, 0, 70}};
}

void afterTheLastCase(tPlayerProfile& p) {
  p.hasSavedGame = 0;
  p.gameCompleted = 1;
  p.currentLevel = 53;
  p.currentDay = 400;
  p.cash = 90000;
}

struct tSaveCase {
  const char* what;
  std::function<void(tPlayerProfile&)> older;
  // Changes the player and saves, as the game does at one of its save points.
  std::function<void(tPlayerProfile&)> saveNewer;
};

const tSaveCase kSaveCases[] = {
    {"a level won in the open case", inTheMiddleOfCase7,
     [](tPlayerProfile& p) {
       p.currentDay = 20;
       p.cash = 3100;
       p.rank = 4;
       p.awards |= 1 << 9;
       p.addCompletedLevel(7, 1, 12);
       p.savePlayer();
     }},
    {"the last case closed", inTheMiddleOfCase7,
     [](tPlayerProfile& p) {
       afterTheLastCase(p);
       p.savePlayer();
     }},
    {"a new game after the last case", afterTheLastCase, [](tPlayerProfile& p) { p.Reset(); }},
    {"the first level of a new game", [](tPlayerProfile& p) { p.Reset(); },
     [](tPlayerProfile& p) {
       p.hasSavedGame = 1;
       p.currentDay = 2;
       p.cash = 150;
       p.savePlayer();
     }},
};

constexpr int kSaveHadFewerSteps = 3;

// Runs the save in a child process that ends, as a kill would, just before the first step that
// reaches the disk for which killHere (step number from 1, step, file name) holds.
// kSaveHadFewerSteps when the save finished first.
using tKillPoint = std::function<bool(int n, ESaveStep step, const std::string& fileName)>;
int saveKilledAt(const tKillPoint& killHere, const std::function<void()>& save) {
  const pid_t child = fork();
  if (child == 0) {
    int steps = 0;
    setSaveStepHook([&](ESaveStep step, const std::string& fileName) {
      if (killHere(++steps, step, fileName)) _exit(0);
    });
    save();
    _exit(kSaveHadFewerSteps);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int saveKilledBeforeStep(int n, const std::function<void()>& save) {
  return saveKilledAt([n](int step, ESaveStep, const std::string&) { return step == n; }, save);
}

std::map<std::string, std::vector<std::uint8_t>> filesOf(const fs::path& folder) {
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const std::string& name : filesUnder(folder)) files[name] = readBytes(folder / name);
  return files;
}

void putBack(const fs::path& folder, const std::map<std::string, std::vector<std::uint8_t>>& files) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  for (const auto& [name, bytes] : files) writeBytes(folder / name, bytes);
}

class SaveKill : public tDataFolderTest {
 protected:
  void SetUp() override {
    tDataFolderTest::SetUp();
    createProfileGlobals();
    tPlayerProfile::campaign = std::make_shared<tFixedCampaign>();
    code = playerIndex->addPlayerToIndex(u"Ann");
  }

  tPlayerProfile loadedPlayer() const {
    tPlayerProfile loaded;
    loaded.setCurrentPlayer(code);
    return loaded;
  }

  bool anythingSetAside() const {
    for (const std::string& name : filesUnder(playersFolder()))
      if (name.find(".damaged-") != std::string::npos) return true;
    return false;
  }

  std::string code;
};

}  // namespace

TEST_F(SaveKill, AKillBeforeAnyStepOfASaveContinuesTheOlderOrTheNewerPair) {
  for (const tSaveCase& row : kSaveCases) {
    SCOPED_TRACE(row.what);
    putBack(playersFolder(), {});
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->setCurrentPlayer(code);
    row.older(*currentPlayer);
    currentPlayer->savePlayer();
    const tCareer older = careerOf(*currentPlayer);
    const auto olderFiles = filesOf(playersFolder());
    tPlayerProfile unsaved = *currentPlayer;
    unsaved.filename.clear();
    row.saveNewer(unsaved);
    const tCareer newer = careerOf(unsaved);
    ASSERT_NE(older, newer);

    int killPoints = 0;
    bool newerSeen = false;
    for (int step = 1;; ++step) {
      SCOPED_TRACE("killed before step " + std::to_string(step));
      putBack(playersFolder(), olderFiles);
      testing::internal::CaptureStderr();
      const int status = saveKilledBeforeStep(step, [&] { row.saveNewer(*currentPlayer); });
      ASSERT_TRUE(status == 0 || status == kSaveHadFewerSteps) << status;
      tPlayerProfile loaded = loadedPlayer();
      const std::string said = testing::internal::GetCapturedStderr();
      const tCareer continued = careerOf(loaded);
      if (status == kSaveHadFewerSteps) {
        EXPECT_EQ(continued, newer) << "the whole save";
        break;
      }
      ++killPoints;
      EXPECT_TRUE(continued == older || continued == newer) << continued << "\nolder " << older << "\nnewer " << newer;
      EXPECT_FALSE(newerSeen && continued == older) << "an earlier kill point already kept the newer save";
      newerSeen = newerSeen || continued == newer;
      EXPECT_FALSE(anythingSetAside()) << said;

      // The game goes on from what was continued: its next save lands whole.
      loaded.cash += 1;
      loaded.savePlayer();
      EXPECT_EQ(careerOf(loadedPlayer()), careerOf(loaded));
      EXPECT_FALSE(anythingSetAside());
    }
    EXPECT_GE(killPoints, 7) << "two fsyncs, two renames and a folder sync for each file";
    EXPECT_TRUE(newerSeen) << "a save is committed before its last step";
  }
}

// A save whose last move (the newer campaign into its place) failed has its record naming the
// pending campaign: the next save must finish that move before it writes a pending campaign of
// its own, or a kill before its record lands would leave a record naming nothing.
TEST_F(SaveKill, ASaveLeftUnfinishedIsFinishedBeforeTheNextOneBegins) {
  tPlayerProfile& p = *currentPlayer;
  p.setCurrentPlayer(code);
  inTheMiddleOfCase7(p);
  p.savePlayer();
  const fs::path campaign = playersFolder() / code;
  fs::remove(campaign);
  fs::create_directory(campaign);  // the newer campaign cannot take its place
  p.cash = 2600;
  testing::internal::CaptureStderr();
  p.savePlayer();
  testing::internal::GetCapturedStderr();
  fs::remove(campaign);
  const tCareer committed = careerOf(p);

  p.cash = 2700;
  const int status = saveKilledAt(
      [this](int, ESaveStep step, const std::string& name) { return step == ESaveStep::RENAME && name == code + ".prefs"; },
      [&] { p.savePlayer(); });
  ASSERT_EQ(status, 0);
  EXPECT_EQ(careerOf(loadedPlayer()), committed);
  EXPECT_FALSE(anythingSetAside());
}

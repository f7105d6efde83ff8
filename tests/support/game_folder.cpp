/*
 * Builds throw-away game folders for headless tests out of symbolic links into the generated game
 * folder, and reads entries of its data archive. tScratchGame makes a numbered folder under the
 * temp directory with its own userdata folder, links to the top asset folders and a copy of the
 * executable; enter() then moves the working folder and XDG_DATA_HOME there. tDataOverlay builds a
 * similar linked tree but points dataPath at it and puts dataPath back when it goes. Both draw
 * names from one counter, so folders made in one run never clash.
 */
#include "support/game_folder.h"

#include "app/game_main.h"
#include "campaign/campaign_wiring.h"
#include "campaign/game_map.h"
#include "build_settings.h"
#include "gui/front_end.h"
#include "platform/stream.h"
#include "shell/game_paths.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>


namespace fs = std::filesystem;

namespace {

// Shared by tScratchGame and tDataOverlay; joined with the process id it keeps every folder name
// of one test run distinct.
int scratchCounter = 0;

// Links the generated game's tree under relative into folder, file by file where it holds a
// path of replaced: that path gets no link (its replacement is put there by the caller).
void linkGameTree(const fs::path& folder, const fs::path& relative,
                  const std::map<std::string, std::string>& replaced) {
  // An exact match is neither linked nor entered: the caller copies the replacement there or
  // leaves the spot empty.
  if (replaced.count(relative.string())) return;
  bool holdsReplaced = false;
  // Prefix test for a replaced path strictly below relative; the added slash keeps "fx" from
  // matching "fx2/a.png".
  for (const auto& [path, source] : replaced) holdsReplaced |= path.rfind(relative.string() + "/", 0) == 0;
  if (!holdsReplaced) {
    fs::create_directories((folder / relative).parent_path());
    // Nothing replaced beneath, so one link stands for the whole subtree.
    fs::create_symlink(generatedGameDir() / relative, folder / relative);
    return;
  }
  // Otherwise it becomes a real folder and each child is handled alike: replacing
  // graphics/gui/x.png makes graphics and graphics/gui real, with links for all their other
  // entries.
  fs::create_directories(folder / relative);
  for (const auto& entry : fs::directory_iterator(generatedGameDir() / relative))
    linkGameTree(folder, relative / entry.path().filename(), replaced);
}

}  // namespace

const fs::path& generatedGameDir() {
  static const fs::path dir = QUARRENDEL_GAME_DIR;
  return dir;
}

bool generatedGameExists() { return fs::exists(generatedGameDir() / "data" / "data.bin"); }

std::optional<std::string> generatedArchiveEntry(const std::string& entry) {
  if (!generatedGameExists()) return std::nullopt;
  const std::string archive = (generatedGameDir() / "data" / "data.bin").string();
  // The archive's password is registered before the entry is read through the zip:: path form.
  RegisterArchivePassword(archive, QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  const tStreamResult file = ReadWholeStream("zip::" + archive + "//" + entry);
  if (!file.ok()) return std::nullopt;
  return std::string(file.bytes.begin(), file.bytes.end());
}

tScratchGame::tScratchGame(bool withData) {
  folder_ = fs::temp_directory_path() /
            ("quarrendel_e2e_" + std::to_string(::getpid()) + "_" + std::to_string(scratchCounter++));
  // Clears anything left under the same name by an earlier process with the same pid.
  fs::remove_all(folder_);
  fs::create_directories(folder_ / "userdata");
  for (const char* sub : {"graphics", "music", "sound", "fx", "data"}) {
    if (!withData && std::string(sub) == "data") continue;
    // A folder absent from the generated game is simply not linked.
    if (fs::exists(generatedGameDir() / sub)) fs::create_directory_symlink(generatedGameDir() / sub, folder_ / sub);
  }
  // runExecutable starts ./quarrendel from inside the scratch folder, so the executable must be
  // there.
  fs::copy_file(generatedGameDir() / "quarrendel", folder_ / "quarrendel");
}

tScratchGame::~tScratchGame() {
  std::error_code ignored;
  // Leaves the folder first, since enter() may have made it the working folder; errors are ignored
  // so the destructor never throws.
  fs::current_path(fs::temp_directory_path(), ignored);
  fs::remove_all(folder_, ignored);
}

void tScratchGame::enter() const {
  fs::current_path(folder_);
  ::setenv("XDG_DATA_HOME", (folder_ / "userdata").c_str(), 1);
}

void tScratchGame::leaveOut(const std::string& path) const {
  // Only the first component is rebuilt: for "sound/a.ogg" the sound link is removed and sound/ is
  // relinked without a.ogg.
  const fs::path top = *fs::path(path).begin();
  fs::remove(folder_ / top);
  linkGameTree(folder_, top, {{path, ""}});
}

int tScratchGame::runExecutable(std::string& standardError, int timeoutSeconds, const std::string& videoDriver) const {
  const fs::path errFile = folder_ / "stderr.txt";
  // Standard input and output are discarded and standard error goes to a file, which is read back
  // once the command returns.
  const std::string command = "cd '" + folder_.string() + "' && XDG_DATA_HOME='" + (folder_ / "userdata").string() +
                              "' SDL_VIDEODRIVER='" + videoDriver + "' SDL_AUDIODRIVER=dummy timeout " +
                              std::to_string(timeoutSeconds) + " ./quarrendel </dev/null >/dev/null 2>'" +
                              errFile.string() + "'";
  const int status = std::system(command.c_str());
  std::stringstream text;
  text << std::ifstream(errFile).rdbuf();
  standardError = text.str();
  // A run ended by a signal gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

tDataOverlay::tDataOverlay(const std::string& path, const std::string& replacement)
    : folder_(fs::temp_directory_path() /
              ("quarrendel_data_" + std::to_string(::getpid()) + "_" + std::to_string(scratchCounter++))),
      savedDataPath_(dataPath) {
  fs::remove_all(folder_);
  const std::map<std::string, std::string> replaced{{path, replacement}};
  // Only these four trees are linked, so a replaced path must lie under one of them to be seen.
  for (const char* top : {"graphics", "fx", "music", "sound"}) linkGameTree(folder_, top, replaced);
  if (!replacement.empty()) fs::copy_file(generatedGameDir() / replacement, folder_ / path);
  // The empty last element adds a trailing separator, so dataPath ends in "/".
  dataPath = (folder_ / "").string();
}

tDataOverlay::~tDataOverlay() {
  dataPath = savedDataPath_;
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

bool startScratchGame(std::optional<tScratchGame>& game) {
  if (!generatedGameExists()) return false;
  game.emplace();
  game->enter();
  // Runs in the scratch folder that enter() just made current.
  runStartUp();
  return true;
}

void installGameScreens() {
  tScreenLoopScreens& screens = screenLoopScreens();
  // Every slot is emptied before the three are filled.
  screens = {};
  screens.frontEnd = runFrontEnd;
  installCampaignSteps(screens);
  installGameMap(screens);
}

// Test fixture and file helpers for the profile tests.
#include "profile_test_support.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "profiles/data_folder.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"

namespace fs = std::filesystem;

// Keeps any existing XDG_DATA_HOME so that TearDown can restore it, then points the variable at a
// fresh mkdtemp directory before setupDataFolder runs, so the data folder is built inside the
// temporary tree.
void tDataFolderTest::SetUp() {
  if (const char* old = getenv("XDG_DATA_HOME")) {
    hadDataHome_ = true;
    savedDataHome_ = old;
  }
  std::string pattern = (fs::temp_directory_path() / "quarrendel-profiles-XXXXXX").string();
  // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string; a
  // null return fails the test at once.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dataHome = pattern;
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  setupDataFolder();
}

// Every profile global and static link is dropped before the tree is deleted, so the next test
// starts with none of them set.
void tDataFolderTest::TearDown() {
  gamePrefs.reset();
  currentPlayer.reset();
  playerIndex.reset();
  tPlayerProfile::runningLevel = nullptr;
  tPlayerProfile::campaign.reset();
  tPlayerProfile::loadChosenCardBacks = nullptr;
  userDataPath.clear();
  std::error_code ignored;
  // Owner permissions are added first so that remove_all can enter folders a test made unreadable
  // or unwritable; errors are ignored.
  fs::permissions(dataHome, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(dataHome, ignored);
  if (hadDataHome_)
    setenv("XDG_DATA_HOME", savedDataHome_.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

void tDataFolderTest::createProfileGlobals() {
  gamePrefs = std::make_shared<tGamePrefs>();
  currentPlayer = std::make_shared<tPlayerProfile>();
  playerIndex = std::make_shared<tPlayerIndex>();
}

fs::path tDataFolderTest::dataFolder() const { return dataHome / "Morvalune" / "Quarrendel"; }

std::vector<std::uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file; a missing file gives an empty vector.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::string> filesUnder(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
  // Sorting makes comparisons independent of directory iteration order.
  std::sort(files.begin(), files.end());
  return files;
}

// For example, codeOf('a') is 32 copies of 'a'.
std::string codeOf(char digit) { return std::string(32, digit); }

// The data folder: where it lives, who may enter it, and the "players" folder inside it.
#include <sys/stat.h>

#include <cstdlib>

#include "profile_test_support.h"
#include "profiles/data_folder.h"

namespace fs = std::filesystem;

namespace {

unsigned modeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

// Runs a body with HOME and XDG_DATA_HOME set (or unset for nullptr), restoring both after.
template <typename Body>
void withEnvironment(const char* home, const char* dataHome, Body body) {
  auto save = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto put = [](const char* name, const std::optional<std::string>& v) {
    if (v) setenv(name, v->c_str(), 1); else unsetenv(name);
  };
  auto oldHome = save("HOME"), oldDataHome = save("XDG_DATA_HOME");
  put("HOME", home ? std::optional<std::string>(home) : std::nullopt);
  put("XDG_DATA_HOME", dataHome ? std::optional<std::string>(dataHome) : std::nullopt);
  body();
  put("HOME", oldHome);
  put("XDG_DATA_HOME", oldDataHome);
}

}  // namespace

TEST(DataFolderPath, FollowsXdgDataHomeElseTheHomeFolder) {
  struct Case {
    const char* home;
    const char* dataHome;
    const char* expected;
  } cases[] = {
      {"/home/ann", "/data/ann", "/data/ann/Morvalune/Quarrendel/"},
      {"/home/ann", "/data/ann/", "/data/ann/Morvalune/Quarrendel/"},
      {"/home/ann", nullptr, "/home/ann/.local/share/Morvalune/Quarrendel/"},
      {"/home/ann", "", "/home/ann/.local/share/Morvalune/Quarrendel/"},
      // A relative XDG_DATA_HOME is invalid and ignored.
      {"/home/ann/", "relative/data", "/home/ann/.local/share/Morvalune/Quarrendel/"},
  };
  for (const Case& c : cases) {
    withEnvironment(c.home, c.dataHome, [&] { EXPECT_EQ(findUserDataPath(), c.expected) << c.dataHome; });
  }
}

using DataFolder = tDataFolderTest;

TEST_F(DataFolder, FirstStartCreatesTheFolderAndPlayersForTheUserOnly) {
  EXPECT_EQ(userDataPath, dataFolder().string() + "/");
  ASSERT_TRUE(fs::is_directory(playersFolder()));
  EXPECT_EQ(modeOf(dataHome / "Morvalune"), 0700u);
  EXPECT_EQ(modeOf(dataFolder()), 0700u);
  EXPECT_EQ(modeOf(playersFolder()), 0700u);
  EXPECT_EQ(playersFolderPath(), userDataPath + "players/");
}

TEST_F(DataFolder, PlayersIsCreatedAgainWhenTheFolderExistsWithoutIt) {
  fs::remove(playersFolder());
  writeBytes(dataFolder() / "prefs.dat", {1, 2, 3});
  setupDataFolder();
  EXPECT_TRUE(fs::is_directory(playersFolder()));
  EXPECT_EQ(readBytes(dataFolder() / "prefs.dat"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(DataFolder, AFolderThatCannotBeCreatedIsNoCrash) {
  // A file where the game's folder should be: nothing can be created under it.
  fs::remove_all(dataHome / "Morvalune");
  writeBytes(dataHome / "Morvalune", {0});
  setupDataFolder();
  EXPECT_FALSE(fs::is_directory(playersFolder()));
}

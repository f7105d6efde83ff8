// Things found in the data folder that the game did not put there as they are: pipes and
// devices, files and folders others may read, temporary files of an interrupted save, and
// player names whose Latin-1 bytes look like a byte-order mark.
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

#include "profile_test_support.h"
#include "profiles/data_folder.h"
#include "profiles/file_store.h"
#include "profiles/game_prefs.h"
#include "profiles/index_text.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"

namespace fs = std::filesystem;

namespace {

unsigned permissionsOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

// Runs the load on its own thread. Should it hang on a pipe, writers are opened and closed on
// every pipe until the blocked reader sees an end, so the test can still finish (and fail).
template <std::size_t N>
bool finishesWhilePipesWait(const fs::path (&pipes)[N], const std::function<void()>& load) {
  auto done = std::async(std::launch::async, load);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
  while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    for (const fs::path& pipe : pipes) {
      const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
  }
  return false;
}

// Takes away the right to pass over modes that an administrator has, so a run as root meets
// the folders as their owner would.
bool dropModeOverride() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2] = {};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) data[cap / 32].effective &= ~(1u << (cap % 32));
  return syscall(SYS_capset, &header, data) == 0;
}

// Runs the body in a child process without that right; its exit status.
int asTheOwnerAlone(const std::function<bool()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(!dropModeOverride() ? 2 : body() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

using ForeignFiles = tDataFolderTest;

TEST_F(ForeignFiles, NamedPipesInPlaceOfTheFilesHoldNothingUpAndStayWhereTheyAre) {
  const fs::path pipes[] = {dataFolder() / "prefs.dat", playersFolder() / "index.idx"};
  for (const fs::path& pipe : pipes) ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << pipe;
  testing::internal::CaptureStderr();
  const bool finished = finishesWhilePipesWait(pipes, [this] {
    createProfileGlobals();
    gamePrefs->loadPrefs();
  });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(finished) << "loading waited on a named pipe";
  EXPECT_EQ(playerIndex->nameCount, 0);
  EXPECT_EQ(gamePrefs->system, tSystemPrefs{});
  for (const fs::path& pipe : pipes) {
    EXPECT_TRUE(fs::is_fifo(pipe)) << pipe << " was moved";
    EXPECT_FALSE(fs::exists(pipe.string() + ".damaged-1")) << pipe;
    EXPECT_NE(said.find(pipe.filename().string() + ": it is not a regular file"), std::string::npos) << said;
  }
}

TEST_F(ForeignFiles, ADeviceInPlaceOfAPlayerFileCountsAsUnreadable) {
  if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
  fs::create_symlink("/dev/zero", playersFolder() / codeOf('A'));
  testing::internal::CaptureStderr();
  EXPECT_EQ(readWholeFile(playersFolder() / codeOf('A')).state, tFileContent::EState::UNREADABLE);
  EXPECT_EQ(setDamagedFileAside(playersFolder() / codeOf('A')), "");
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::is_symlink(playersFolder() / codeOf('A')));
}

TEST_F(ForeignFiles, StartBringsFoldersAndFilesOthersCouldReachToOwnerOnly) {
  writeBytes(dataFolder() / "prefs.dat", {1});
  writeBytes(playersFolder() / "index.idx", {2});
  writeBytes(playersFolder() / codeOf('B'), {3});
  writeBytes(playersFolder() / (codeOf('B') + ".prefs"), {4});
  writeBytes(dataHome / "elsewhere", {5});
  fs::create_symlink(dataHome / "elsewhere", playersFolder() / "link");
  for (const fs::path& p : {dataFolder() / "prefs.dat", playersFolder() / "index.idx", playersFolder() / codeOf('B'),
                            playersFolder() / (codeOf('B') + ".prefs"), dataHome / "elsewhere"})
    fs::permissions(p, fs::perms(0666));
  fs::permissions(dataFolder(), fs::perms(0777));
  fs::permissions(playersFolder(), fs::perms(0755));

  setupDataFolder();
  EXPECT_EQ(permissionsOf(dataFolder()), 0700u);
  EXPECT_EQ(permissionsOf(playersFolder()), 0700u);
  for (const fs::path& p : {dataFolder() / "prefs.dat", playersFolder() / "index.idx", playersFolder() / codeOf('B'),
                            playersFolder() / (codeOf('B') + ".prefs")})
    EXPECT_EQ(permissionsOf(p), 0600u) << p;
  EXPECT_EQ(permissionsOf(dataHome / "elsewhere"), 0666u) << "a link was followed out of the folder";
  EXPECT_EQ(readBytes(playersFolder() / codeOf('B')), (std::vector<std::uint8_t>{3}));
}

TEST_F(ForeignFiles, EveryFileTheGameWritesIsOwnerOnly) {
  ::umask(0);
  createProfileGlobals();
  playerIndex->addPlayerToIndex(u"Ann");
  gamePrefs->savePrefs();
  ::umask(022);
  for (const std::string& file : filesUnder(dataFolder())) EXPECT_EQ(permissionsOf(dataFolder() / file), 0600u) << file;
}

TEST_F(ForeignFiles, OnlyTemporaryFilesOfTheGamesOwnSavesGoAtTheNextStart) {
  struct Case {
    fs::path file;
    bool removed;
  } cases[] = {
      {playersFolder() / "index.idx.tmp-a1B2c3", true},
      {dataFolder() / "prefs.dat.tmp-ZZZZZZ", true},
      {playersFolder() / (codeOf('C') + ".tmp-q9W8e7"), true},
      {playersFolder() / (codeOf('C') + ".prefs.tmp-000000"), true},
      {playersFolder() / (codeOf('C') + ".next.tmp-a1b2c3"), true},
      // Names of the user's own: not one of the game's files, or not mkstemp's six places.
      {playersFolder() / "report.tmp-draft1", false},
      {dataFolder() / "report.tmp-draft1", false},
      {playersFolder() / "notes.tmp-short", false},
      {playersFolder() / "prefs.dat.tmp-abcdef", false},
      {dataFolder() / "index.idx.tmp-abcdef", false},
      {dataFolder() / (codeOf('C') + ".tmp-abcdef"), false},
      {playersFolder() / (codeOf('c') + ".tmp-abcdef"), false},
      {playersFolder() / "index.idx.tmp-ab.cde", false},
      {playersFolder() / ".tmp-abcdef", false},
  };
  writeBytes(playersFolder() / "index.idx", {7});
  for (const Case& c : cases) writeBytes(c.file, {8});
  fs::create_directory(playersFolder() / "folder.tmp-abcdef");
  setupDataFolder();
  for (const Case& c : cases) EXPECT_EQ(fs::exists(c.file), !c.removed) << c.file;
  EXPECT_EQ(readBytes(playersFolder() / "index.idx"), (std::vector<std::uint8_t>{7}));
  EXPECT_TRUE(fs::is_directory(playersFolder() / "folder.tmp-abcdef"));
}

// A folder of the game that is a link to one of the user's: the start changes nothing there,
// neither modes nor files, and says why on standard error.
TEST_F(ForeignFiles, AFolderThatIsALinkIsLeftAsItIs) {
  for (bool wholeFolder : {true, false}) {
    SCOPED_TRACE(wholeFolder ? "the data folder is a link" : "players is a link");
    const fs::path linked = wholeFolder ? dataFolder() : playersFolder();
    const fs::path target = dataHome / (wholeFolder ? "mine" : "my-players");
    fs::remove_all(dataFolder());
    fs::create_directories(target / "players");
    if (!wholeFolder) fs::create_directories(dataFolder());
    const fs::path files[] = {target / "report.tmp-draft1", target / "prefs.dat.tmp-abcdef",
                              target / "index.idx.tmp-abcdef", target / "players" / "index.idx.tmp-abcdef",
                              target / "players" / "notes"};
    for (const fs::path& f : files) {
      writeBytes(f, {1});
      fs::permissions(f, fs::perms(0644));
    }
    fs::permissions(target, fs::perms(0755));
    fs::permissions(target / "players", fs::perms(0755));
    fs::create_directory_symlink(target, linked);
    fs::permissions(dataFolder().parent_path(), fs::perms(0755));
    if (!wholeFolder) fs::permissions(dataFolder(), fs::perms(0755));

    testing::internal::CaptureStderr();
    setupDataFolder();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("symbolic link"), std::string::npos) << said;
    EXPECT_EQ(permissionsOf(target), 0755u);
    EXPECT_EQ(permissionsOf(target / "players"), 0755u);
    for (const fs::path& f : files) {
      EXPECT_TRUE(fs::exists(f)) << f;
      EXPECT_EQ(permissionsOf(f), 0644u) << f;
    }
    EXPECT_TRUE(fs::is_symlink(linked));
    // The folder that is no link is still the game's to keep private.
    if (!wholeFolder) {
      EXPECT_EQ(permissionsOf(dataFolder()), 0700u);
    }
    fs::remove_all(target);
  }
}

// A backup made with hard links (cp -al, rsync --link-dest) shares the game's files with a
// folder elsewhere: the start leaves their mode to that folder and says so.
TEST_F(ForeignFiles, FilesWithOtherHardLinksKeepTheirMode) {
  const fs::path shared = playersFolder() / codeOf('D');
  const fs::path alone = playersFolder() / (codeOf('D') + ".prefs");
  writeBytes(shared, {1});
  writeBytes(alone, {2});
  fs::create_directory(dataHome / "backup");
  fs::create_hard_link(shared, dataHome / "backup" / "save");
  fs::permissions(shared, fs::perms(0644));
  fs::permissions(alone, fs::perms(0644));
  testing::internal::CaptureStderr();
  setupDataFolder();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(permissionsOf(dataHome / "backup" / "save"), 0644u);
  EXPECT_EQ(permissionsOf(alone), 0600u);
  EXPECT_NE(said.find(codeOf('D') + " has other hard links"), std::string::npos) << said;
}

// The data folder swapped for a link while the game runs: saves still go into the folder the
// start opened, never over a file of the same name where the link points.
TEST_F(ForeignFiles, ASaveAfterTheFolderWasSwappedForALinkStaysInTheFolderOpenedAtStart) {
  createProfileGlobals();
  const std::string code = playerIndex->addPlayerToIndex(u"Ann");
  currentPlayer->setCurrentPlayer(code);
  const fs::path elsewhere = dataHome / "elsewhere";
  fs::create_directories(elsewhere / "players");
  const std::vector<std::uint8_t> theirs = {'m', 'i', 'n', 'e'};
  for (const std::string& name : {code, code + ".prefs", std::string("index.idx")}) writeBytes(elsewhere / "players" / name, theirs);
  writeBytes(elsewhere / "prefs.dat", theirs);
  const fs::path moved = dataHome / "moved";
  fs::rename(dataFolder(), moved);
  fs::create_directory_symlink(elsewhere, dataFolder());

  currentPlayer->cash = 321;
  currentPlayer->savePlayer();
  gamePrefs->savePrefs();
  playerIndex->addPlayerToIndex(u"Bo");
  for (const std::string& name : filesUnder(elsewhere)) EXPECT_EQ(readBytes(elsewhere / name), theirs) << name;
  EXPECT_TRUE(fs::exists(moved / "prefs.dat"));
  EXPECT_TRUE(fs::exists(moved / "players" / (code + ".prefs")));
  EXPECT_TRUE(fs::exists(moved / "players" / code));
}

// Folders whose owner took his own rights away are the game's own still: the start gives them
// back, creates nothing twice and saves go on.
TEST_F(ForeignFiles, GameFoldersWithoutTheirOwnersRightsAreOpenedToHimAgain) {
  struct Case {
    const char* what;
    fs::perms dataMode, playersMode;
  } cases[] = {
      {"data folder 0000", fs::perms(0), fs::perms(0700)},
      {"data folder 0300", fs::perms(0300), fs::perms(0700)},
      {"players 0000", fs::perms(0700), fs::perms(0)},
      {"both 0000", fs::perms(0), fs::perms(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::permissions(playersFolder(), c.playersMode);
    fs::permissions(dataFolder(), c.dataMode);
    testing::internal::CaptureStderr();
    const int status = asTheOwnerAlone([this] {
      setupDataFolder();
      return writeFileAtomically(playersFolder() / "index.idx", {1}) && writeFileAtomically(dataFolder() / "prefs.dat", {2});
    });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << said;
    EXPECT_EQ(said.find("Could not"), std::string::npos) << said;
    EXPECT_EQ(permissionsOf(dataFolder()), 0700u);
    EXPECT_EQ(permissionsOf(playersFolder()), 0700u);
    EXPECT_EQ(readBytes(playersFolder() / "index.idx"), (std::vector<std::uint8_t>{1}));
  }
}

// Every name the name box accepts (printable ASCII and Latin-1 from 160) must come back from
// the file as it went in, whatever its first characters look like as bytes.
TEST_F(ForeignFiles, NamesThatOpenLikeAByteOrderMarkSurviveASaveAndAReload) {
  const std::u16string names[] = {u"\u00FF\u00FEvan", u"\u00FE\u00FF", u"\u00EF\u00BB\u00BFmma", u"\u00EF\u00BB",
                                  u"\u00FF", u"\u00FF\u00FF\u00FE"};
  for (const std::u16string& name : names) {
    fs::remove(playersFolder() / "index.idx");
    tPlayerIndex index;
    index.addPlayerToIndex(name);
    tPlayerIndex reloaded;
    EXPECT_EQ(reloaded.map, index.map) << "name of " << name.size() << " characters";
    EXPECT_TRUE(reloaded.map.count(name));
  }
}

TEST(IndexText, AnyTextOfNameCharactersDecodesToItself) {
  // A sweep over every pair of accepted characters at the start of the text.
  std::u16string accepted;
  for (char16_t c = 32; c < 256; ++c)
    if (c < 127 || c >= 160) accepted += c;
  for (char16_t first : accepted) {
    for (char16_t second : accepted) {
      const std::u16string text = {first, second, u'\u00BF', u'x', u'\t', u'0'};
      ASSERT_EQ(decodeIndexText(encodeIndexText(text)), text) << int(first) << " " << int(second);
    }
  }
}

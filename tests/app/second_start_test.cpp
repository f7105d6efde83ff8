// A second start of the game over a data folder a running copy holds: it ends, saying so, before
// it touches anything there, and once that copy is killed outright the next start goes through.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sysexits.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/game_main.h"
#include "profiles/data_folder.h"

namespace fs = std::filesystem;

namespace {

// Name, mode and bytes of everything under a folder.
using tFolderSnapshot = std::map<std::string, std::tuple<fs::file_type, unsigned, std::string>>;

tFolderSnapshot snapshotOf(const fs::path& folder) {
  tFolderSnapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat info {};
    EXPECT_EQ(::lstat(entry.path().c_str(), &info), 0) << entry.path();
    std::string bytes;
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    snapshot[fs::relative(entry.path(), folder).string()] = {entry.symlink_status().type(), info.st_mode & 07777, bytes};
  }
  return snapshot;
}

void writeFile(const fs::path& path, const std::string& bytes, fs::perms mode = fs::perms(0600)) {
  std::ofstream(path, std::ios::binary) << bytes;
  fs::permissions(path, mode);
}

// The start-up of the game up to and with its data folder, in a process of its own whose
// standard error goes to a file; then the process ends with status 0.
pid_t startTheGame(const fs::path& errorFile) {
  const pid_t child = fork();
  if (child != 0) return child;
  const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(err, STDERR_FILENO);
  for (const tStartUpStep& step : startUpSteps()) {
    step.run();
    if (std::string(step.name) == "data folder") break;
  }
  _exit(0);
}

// The exit status of a child, or -1 when it did not end within the time (it is then killed).
int statusWithin(pid_t child, std::chrono::seconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string textOf(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SecondStart : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quarrendel-second-start-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    home = pattern;
    if (const char* old = std::getenv("XDG_DATA_HOME")) savedDataHome = old;
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  }
  void TearDown() override {
    if (runningCopy > 0) {
      ::kill(runningCopy, SIGKILL);
      ::waitpid(runningCopy, nullptr, 0);
    }
    if (savedDataHome) ::setenv("XDG_DATA_HOME", savedDataHome->c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    std::error_code ignored;
    fs::remove_all(home, ignored);
  }

  // A copy of the game that holds the data folder from its start on, until it is killed.
  void startTheRunningCopy() {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    runningCopy = fork();
    if (runningCopy == 0) {
      setupDataFolder();
      const char held = 1;
      if (::write(ready[1], &held, 1) != 1) _exit(1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
  }

  fs::path home;
  std::optional<std::string> savedDataHome;
  pid_t runningCopy = -1;
};

}  // namespace

TEST_F(SecondStart, EndsBeforeTouchingTheFolderARunningCopyHoldsAndGoesThroughOnceItIsKilled) {
  startTheRunningCopy();
  // The running copy's files in the middle of a save: its newer campaign pending, its record
  // half written in a temporary file, and a file whose mode the next start would make private.
  const fs::path data = home / "Morvalune" / "Quarrendel";
  const std::string code(32, 'A');
  writeFile(data / "prefs.dat", "prefs");
  writeFile(data / "players" / "index.idx", "Ann\t" + code);
  writeFile(data / "players" / (code + ".prefs"), "record");
  writeFile(data / "players" / code, "campaign");
  writeFile(data / "players" / (code + ".next"), "newer campaign");
  const fs::path inFlight = data / "players" / (code + ".prefs.tmp-a1B2c3");
  writeFile(inFlight, "newer rec");
  writeFile(data / "players" / "notes", "mine", fs::perms(0644));
  const tFolderSnapshot before = snapshotOf(home);

  const fs::path said = home.parent_path() / (home.filename().string() + ".stderr");
  const int status = statusWithin(startTheGame(said), std::chrono::seconds(30));
  const std::string text = textOf(said);
  fs::remove(said);
  EXPECT_EQ(status, EX_TEMPFAIL) << text;
  EXPECT_NE(text.find("already running with the data folder " + data.string() + "/"), std::string::npos) << text;
  EXPECT_EQ(snapshotOf(home), before) << "the second start touched the folder";

  ::kill(runningCopy, SIGKILL);
  ::waitpid(runningCopy, nullptr, 0);
  runningCopy = -1;
  const int next = statusWithin(startTheGame(said), std::chrono::seconds(30));
  const std::string nextText = textOf(said);
  fs::remove(said);
  EXPECT_EQ(next, 0) << nextText;
  EXPECT_FALSE(fs::exists(inFlight)) << "the start after the kill cleared the leftover and went on";
  EXPECT_TRUE(fs::exists(data / "players" / code));
}

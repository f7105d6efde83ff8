// Whole-file reads, replace-by-rename writes and keeping damaged files aside.
#include <sys/resource.h>

#include <csignal>

#include "profile_test_support.h"
#include "profiles/file_store.h"

namespace fs = std::filesystem;
using FileStore = tDataFolderTest;

TEST_F(FileStore, WriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
  const fs::path target = dataFolder() / "prefs.dat";
  writeBytes(target, {9, 9, 9, 9, 9, 9});
  // Writing two bytes over six must leave exactly two, so the file is replaced as a whole and not
  // overwritten from its start.
  ASSERT_TRUE(writeFileAtomically(target, {1, 2}));
  EXPECT_EQ(readBytes(target), (std::vector<std::uint8_t>{1, 2}));
  // An empty vector is still a successful write and leaves a zero-length file.
  ASSERT_TRUE(writeFileAtomically(target, {}));
  EXPECT_TRUE(readBytes(target).empty());
  // Only prefs.dat may remain, so whatever the writer created on the way was renamed into place or
  // removed.
  EXPECT_EQ(filesUnder(dataFolder()), (std::vector<std::string>{"prefs.dat"}));
}

TEST_F(FileStore, AFailedWriteKeepsTheOldFileAndSaysSo) {
  // A full disk, played by a file-size limit that even root cannot pass.
  const fs::path target = playersFolder() / "index.idx";
  writeBytes(target, {'o', 'l', 'd'});
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit tight = old;
  tight.rlim_cur = 400;  // room for the message, not for the file
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of the signal ending
  // the test process. The previous handler is put back below.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  testing::internal::CaptureStderr();
  bool written = writeFileAtomically(target, std::vector<std::uint8_t>(4000, 'n'));
  std::string said = testing::internal::GetCapturedStderr();
  // The limit and handler are restored before any expectation runs, so a failed check cannot leave
  // later tests under the tight limit.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(readBytes(target), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  // The report on standard error must name the file that could not be written.
  EXPECT_NE(said.find("index.idx"), std::string::npos) << said;
  // The failed attempt leaves nothing beside the kept file.
  EXPECT_EQ(filesUnder(playersFolder()), (std::vector<std::string>{"index.idx"}));
}

TEST_F(FileStore, AWriteIntoAMissingFolderFailsWithoutCrashing) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(writeFileAtomically(dataFolder() / "nowhere" / "file", {1}));
  EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

TEST_F(FileStore, ReadTellsMissingFromReadFromUnreadable) {
  writeBytes(dataFolder() / "small", {1, 2, 3});
  writeBytes(dataFolder() / "large", std::vector<std::uint8_t>(100, 7));
  struct Case {
    const char* name;
    std::size_t maxBytes;
    tFileContent::EState state;
  } cases[] = {
      {"small", 100, tFileContent::EState::READ},
      {"absent", 100, tFileContent::EState::MISSING},
      {"players", 100, tFileContent::EState::UNREADABLE},  // a folder
      {"large", 99, tFileContent::EState::UNREADABLE},
      {"large", 100, tFileContent::EState::READ},
  };
  for (const Case& c : cases) {
    // maxBytes is an inclusive bound: the 100-byte file is READ at 100 but UNREADABLE at 99. A
    // folder counts as UNREADABLE, not MISSING.
    tFileContent content = readWholeFile(dataFolder() / c.name, c.maxBytes);
    EXPECT_EQ(content.state, c.state) << c.name << " " << c.maxBytes;
  }
  // Called without a limit, the 3-byte file is read and its bytes come back in order.
  EXPECT_EQ(readWholeFile(dataFolder() / "small").bytes, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(FileStore, DamagedFilesGoAsideUnderTheFirstFreeNumber) {
  const fs::path target = dataFolder() / "prefs.dat";
  // damaged-1 is already taken, so the file must go to damaged-2 while the existing damaged-1
  // keeps its content.
  writeBytes(dataFolder() / "prefs.dat.damaged-1", {1});
  writeBytes(target, {2});
  testing::internal::CaptureStderr();
  EXPECT_EQ(setDamagedFileAside(target), target.string() + ".damaged-2");
  // The captured message is taken but not checked, so it only stays out of the test output.
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(readBytes(dataFolder() / "prefs.dat.damaged-1"), (std::vector<std::uint8_t>{1}));
  EXPECT_EQ(readBytes(dataFolder() / "prefs.dat.damaged-2"), (std::vector<std::uint8_t>{2}));
}

TEST_F(FileStore, RemovingTouchesFilesOnly) {
  writeBytes(playersFolder() / "gone", {1});
  fs::create_directory(playersFolder() / "kept");
  removeFileIfPresent(playersFolder() / "gone");
  // A folder and an absent name both pass without a crash. Only the regular file named gone is
  // removed.
  removeFileIfPresent(playersFolder() / "kept");
  removeFileIfPresent(playersFolder() / "never-there");
  EXPECT_FALSE(fs::exists(playersFolder() / "gone"));
  EXPECT_TRUE(fs::is_directory(playersFolder() / "kept"));
}

// The data archives: Info-ZIP's unzip must open them with the password, byte for byte; plain
// archives open without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "platform/stream.h"
#include "test_support.h"
#include "tools/assetgen/core/zip_writer.h"

namespace {

// The one password every encrypted test archive is written and read with; runUnzip passes it to
// unzip on the command line, and the game's streams get it through RegisterArchivePassword.
constexpr const char* kPassword = "Qd7mRv2Lk9xTn4W";

// One entry of each kind the writer has to cope with: short text, text that is one repeated byte,
// an empty file, and 70000 random bytes. Several tests share it so they all cover the same cases.
tArchiveContent sampleContent() {
  tArchiveContent content;
  content.add("locale/locale.xml", std::string("<locale><strings><s id=\"1\">Case closed</s></strings></locale>\n"));
  content.add("crimes/crimes.xml", std::string(5000, 'a'));  // compresses to almost nothing
  content.add("empty.txt", std::vector<std::uint8_t>{});
  // The fixed seed makes the noise, and so every archive built from it, the same on each run.
  std::mt19937 random(7);
  std::vector<std::uint8_t> noise(70000);  // does not compress: deflate falls back to stored blocks
  for (auto& b : noise) b = static_cast<std::uint8_t>(random());
  content.add("decks/deck_1.bin", noise);
  return content;
}

// Runs Info-ZIP's unzip through the shell with its output thrown away; std::system gives 0 only
// when unzip succeeded. -qq keeps it quiet, -o overwrites without asking, -d names the folder to
// extract into.
int runUnzip(const std::string& password, const std::filesystem::path& archive, const std::filesystem::path& into) {
  const std::string command = "unzip -qq -o -P " + password + " '" + archive.string() + "' -d '" + into.string() +
                              "' > /dev/null 2>&1";
  return std::system(command.c_str());
}

TEST(EncryptedZip, UnzipExtractsEveryEntryByteForByteWithThePassword) {
  tTempDir dir("zip_roundtrip");
  const tArchiveContent content = sampleContent();
  writeEncryptedZip(dir.path() / "data" / "data.bin", content, kPassword, 1234);

  // Counting the regular files as well as comparing each entry's bytes catches both missing
  // entries and extra files that unzip made.
  ASSERT_EQ(runUnzip(kPassword, dir.path() / "data" / "data.bin", dir.path() / "out"), 0);
  std::size_t filesFound = 0;
  for (const auto& item : std::filesystem::recursive_directory_iterator(dir.path() / "out"))
    if (item.is_regular_file()) ++filesFound;
  EXPECT_EQ(filesFound, content.entries.size());
  for (const auto& [name, bytes] : content.entries) EXPECT_EQ(readBytes(dir.path() / "out" / name), bytes) << name;
}

TEST(EncryptedZip, TheGamesOwnStreamsReadEveryEntryWithThePassword) {
  tTempDir dir("zip_game_streams");
  const tArchiveContent content = sampleContent();
  const std::string archive = (dir.path() / "data.bin").string();
  writeEncryptedZip(archive, content, kPassword, 77);
  // Without this registration the "zip::archive//entry" streams have no password for this archive.
  RegisterArchivePassword(archive, kPassword);
  for (const auto& [name, bytes] : content.entries) {
    const tStreamResult read = ReadWholeStream("zip::" + archive + "//" + name);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.bytes, bytes) << name;
  }
  // With a different password registered for the same archive, the read must fail. This shows the
  // stream decrypts with the registered password.
  RegisterArchivePassword(archive, "Qd7mRv2Lk9xTn4X");
  EXPECT_FALSE(ReadWholeStream("zip::" + archive + "//locale/locale.xml").ok());
}

TEST(EncryptedZip, WrongPasswordDoesNotExtract) {
  tTempDir dir("zip_wrong_password");
  tArchiveContent content;
  content.add("locale/locale.xml", std::string("secret text of the locale"));
  writeEncryptedZip(dir.path() / "data.bin", content, kPassword, 99);
  // unzip may create the file before the password check fails, so an empty file counts as not
  // extracted, just like a missing one.
  EXPECT_NE(runUnzip("Qd7mRv2Lk9xTn4X", dir.path() / "data.bin", dir.path() / "out"), 0);
  EXPECT_TRUE(!std::filesystem::exists(dir.path() / "out" / "locale" / "locale.xml") ||
              std::filesystem::file_size(dir.path() / "out" / "locale" / "locale.xml") == 0);
}

TEST(EncryptedZip, StoresNoPlainTextAndFlagsEveryEntryEncrypted) {
  tArchiveContent content;
  const std::string marker = "PLAINTEXT-MARKER-PLAINTEXT-MARKER";
  content.add("a.txt", marker);
  content.add("b.txt", marker + marker);
  const std::vector<std::uint8_t> zip = buildEncryptedZip(content, kPassword, 5);
  const std::string asText(zip.begin(), zip.end());
  // The marker would show up in the bytes of any entry stored readable. Even deflate alone would
  // leave its first literal bytes visible, so finding no match means the data is encrypted.
  EXPECT_EQ(asText.find("PLAINTEXT"), std::string::npos);
  // Local headers: general-purpose flag bit 0 set, method 8 (deflate).
  for (std::size_t at = asText.find("PK\x03\x04"); at != std::string::npos; at = asText.find("PK\x03\x04", at + 4)) {
    EXPECT_EQ(zip[at + 6] & 1, 1);
    EXPECT_EQ(zip[at + 8], 8);
  }
}

TEST(EncryptedZip, SameContentAndSeedGiveTheSameBytes) {
  const tArchiveContent content = sampleContent();
  EXPECT_EQ(buildEncryptedZip(content, kPassword, 42), buildEncryptedZip(content, kPassword, 42));
  // Only the seed differs between these two calls, and the bytes must differ too.
  EXPECT_NE(buildEncryptedZip(content, kPassword, 42), buildEncryptedZip(content, kPassword, 43));
}

TEST(EncryptedZip, RefusesEntryPathsThatLeaveTheArchiveFolder) {
  // The list holds an empty name, an absolute path, parent steps that climb out, a parent step at
  // the end, a backslash and a drive letter; each one must make the build throw.
  for (const std::string bad : {"", "/etc/passwd", "../up.txt", "a/../../b.txt", "a/..", "dir\\file", "c:/x"}) {
    tArchiveContent content;
    content.add(bad, std::string("x"));
    EXPECT_THROW(buildEncryptedZip(content, kPassword, 1), std::runtime_error) << bad;
  }
  tArchiveContent fine;
  // Two dots inside a folder name are not a parent step, so this name is accepted.
  fine.add("graphics/a..b/c.png", std::string("x"));
  EXPECT_NO_THROW(buildEncryptedZip(fine, kPassword, 1));
}

TEST(PlainZip, TheGamesStreamsAndUnzipReadEveryEntryWithoutAPassword) {
  tTempDir dir("zip_plain");
  const tArchiveContent content = sampleContent();
  const std::string archive = (dir.path() / "fx" / "test.eff").string();
  writePlainZip(archive, content);
  for (const auto& [name, bytes] : content.entries) {
    const tStreamResult read = ReadWholeStream("zip::" + archive + "//" + name);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.bytes, bytes) << name;
  }
  // With standard input taken from /dev/null, unzip fails rather than waiting at a password prompt
  // if it finds an entry flagged encrypted.
  const std::string command = "unzip -qq -o '" + archive + "' -d '" + (dir.path() / "out").string() + "' < /dev/null > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const auto& [name, bytes] : content.entries) EXPECT_EQ(readBytes(dir.path() / "out" / name), bytes) << name;
}

TEST(PlainZip, FlagsNoEntryEncryptedAndGivesTheSameBytesEveryTime) {
  const tArchiveContent content = sampleContent();
  const std::vector<std::uint8_t> zip = buildPlainZip(content);
  EXPECT_EQ(zip, buildPlainZip(content));
  const std::string asText(zip.begin(), zip.end());
  int headers = 0;
  for (std::size_t at = asText.find("PK\x03\x04"); at != std::string::npos; at = asText.find("PK\x03\x04", at + 4)) {
    // Every entry says deflate, even the noise, whose deflate stream is made of stored blocks
    // inside.
    EXPECT_EQ(zip[at + 6] & 1, 0);
    EXPECT_EQ(zip[at + 8], 8);
    ++headers;
  }
  EXPECT_EQ(headers, int(content.entries.size()));
  tArchiveContent bad;
  bad.add("../escape.xml", std::string("x"));
  EXPECT_THROW(buildPlainZip(bad), std::runtime_error);
}

}  // namespace

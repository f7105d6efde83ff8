// The player index: its file text, loading, adding, deleting, name checks and unique codes.
#include <cstdio>
#include <set>

#include "platform/random.h"

#include "profile_test_support.h"
#include "profiles/index_text.h"
#include "profiles/player_code.h"
#include "profiles/player_index.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> latin1(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

using PlayerIndex = tDataFolderTest;

// Keys go in out of order and with mixed case; the file must list "Alice" before "bob", with a TAB
// between every name and code and none after the last code.
TEST_F(PlayerIndex, EntriesAreWrittenInNameOrderWithoutATrailingTab) {
  tPlayerIndex index;
  index.map[u"bob"] = codeOf('B');
  index.map[u"Alice"] = codeOf('A');
  // The map was edited directly, so countNames is called to bring nameCount in line with it before
  // saving.
  index.countNames();
  index.saveIndex();
  EXPECT_EQ(readBytes(playersFolder() / "index.idx"),
            latin1("Alice\t" + codeOf('A') + "\tbob\t" + codeOf('B')));
  // With no entries the built string is empty rather than holding a lone separator.
  tPlayerIndex empty;
  empty.map.clear();
  EXPECT_EQ(empty.buildIndexString(), u"");
}

TEST_F(PlayerIndex, LoadReadsCompletePairsAndKeepsAnIndexWithAnUnpairedPieceAside) {
  // Three complete pairs plus a trailing "Lonely" without a code: "Ann" appears twice, so only two
  // names survive, and the leftover piece marks the file as damaged.
  const std::string text = "Zed\t" + codeOf('1') + "\tAnn\t" + codeOf('2') + "\tAnn\t" + codeOf('3') + "\tLonely";
  writeBytes(playersFolder() / "index.idx", latin1(text));
  // Stderr is captured and discarded so the report about the damaged file does not clutter the
  // test output.
  testing::internal::CaptureStderr();
  tPlayerIndex index;
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(index.nameCount, 2);
  EXPECT_EQ(index.map.at(u"Ann"), codeOf('3'));  // a later pair replaces an earlier one
  EXPECT_EQ(index.map.at(u"Zed"), codeOf('1'));
  // The kept-aside copy holds the original bytes unchanged; "-1" is the first such name in an
  // otherwise empty folder.
  EXPECT_EQ(readBytes(playersFolder() / "index.idx.damaged-1"), latin1(text));
  // After loading, the index is written back in name order with only the complete, deduplicated
  // pairs.
  EXPECT_EQ(readBytes(playersFolder() / "index.idx"), latin1("Ann\t" + codeOf('3') + "\tZed\t" + codeOf('1')));
}

TEST_F(PlayerIndex, AnIndexThisGameWroteIsNotKeptAside) {
  // Every piece pairs up here, so loading leaves no damaged copy beside the file.
  writeBytes(playersFolder() / "index.idx", latin1("Ann\t" + codeOf('3')));
  tPlayerIndex index;
  EXPECT_EQ(index.nameCount, 1);
  EXPECT_EQ(filesUnder(playersFolder()), (std::vector<std::string>{"index.idx"}));
}

TEST_F(PlayerIndex, EntriesWithCodesThatAreNoPlayerCodesAreSkippedAndTheFileKeptAside) {
  // Of the five codes only Bob's passes isValidPlayerCode: a relative path, a code built from 'c',
  // one with an extra digit appended and an absolute path are each refused, so four entries are
  // skipped.
  const std::string planted = "Ann\t../../x\tBob\t" + codeOf('B') + "\tCat\t" + codeOf('c') + "\tDan\t" +
                              codeOf('D') + "0\tEve\t/etc/passwd";
  writeBytes(playersFolder() / "index.idx", latin1(planted));
  // A file outside the players folder that must keep its four bytes through the deletion below.
  writeBytes(dataHome / "x", {'k', 'e', 'e', 'p'});
  testing::internal::CaptureStderr();
  tPlayerIndex index;
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(index.nameCount, 1);
  EXPECT_EQ(index.map.at(u"Bob"), codeOf('B'));
  EXPECT_EQ(readBytes(playersFolder() / "index.idx.damaged-1"), latin1(planted));
  EXPECT_EQ(readBytes(playersFolder() / "index.idx"), latin1("Bob\t" + codeOf('B')));

  // Deleting the planted names reaches nothing outside players/.
  index.map[u"Ann"] = "../../x";
  // Loading rejected Ann's code, so it is put back by hand to send a non-code through
  // deletePlayerFromIndex.
  index.deletePlayerFromIndex(u"Ann");
  EXPECT_EQ(readBytes(dataHome / "x"), latin1("keep"));
  // The entry is still removed even though no files were touched for it.
  EXPECT_FALSE(index.map.count(u"Ann"));
}

// With no index file the constructor starts empty and does not create one.
TEST_F(PlayerIndex, NoIndexFileMeansAnEmptyIndex) {
  tPlayerIndex index;
  EXPECT_TRUE(index.map.empty());
  EXPECT_EQ(index.nameCount, 0);
  EXPECT_FALSE(fs::exists(playersFolder() / "index.idx"));
}

TEST_F(PlayerIndex, AddTrimsTheNameAndSavesAtOnce) {
  tPlayerIndex index;
  // The leading spaces and TAB and the trailing space and newline are trimmed, leaving "Jo Marsh"
  // once the inner TAB becomes a space.
  const std::string code = index.addPlayerToIndex(u"  \tJo\tMarsh \n");
  EXPECT_TRUE(isValidPlayerCode(code));
  ASSERT_EQ(index.nameCount, 1);
  // An inner TAB would split the entry in the file; it becomes a space.
  EXPECT_EQ(index.map.at(u"Jo Marsh"), code);
  // A fresh index reading the file shows that addPlayerToIndex saved without an explicit saveIndex
  // call.
  tPlayerIndex reloaded;
  EXPECT_EQ(reloaded.map, index.map);
}

TEST_F(PlayerIndex, NamesBeyondLatin1RoundTripThroughUtf16) {
  tPlayerIndex index;
  // U+0141 lies beyond Latin-1, so the saved file cannot be single-byte text.
  index.map[u"\u0141ukasz"] = codeOf('E');
  index.map[u"Ren\u00e9e"] = codeOf('F');
  index.saveIndex();
  std::vector<std::uint8_t> bytes = readBytes(playersFolder() / "index.idx");
  ASSERT_GE(bytes.size(), 2u);
  // The file must start with the little-endian UTF-16 byte order mark.
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xFE);
  tPlayerIndex reloaded;
  EXPECT_EQ(reloaded.map, index.map);
}

TEST(IndexText, DecodingHonoursByteOrderMarks) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::u16string text;
  } cases[] = {
      {{'A', 0xE9}, u"A\u00e9"},
      {{0xFF, 0xFE, 'A', 0, 0x41, 0x01}, u"A\u0141"},
      {{0xFE, 0xFF, 0, 'A', 0x01, 0x41}, u"A\u0141"},
      {{0xFF, 0xFE, 'A', 0, 'B'}, u"A"},  // an odd last byte is dropped
      {{0xEF, 0xBB, 0xBF, 'A', 0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80}, u"A\u00e9\U0001F600"},
      {{0xEF, 0xBB, 0xBF, 0xC3, 'A', 0xE2, 0x82}, u"\uFFFDA\uFFFD\uFFFD"},
      {{}, u""},
  };
  // Each case pairs raw file bytes with the exact text decodeIndexText must return, down to empty
  // input giving empty text.
  for (const Case& c : cases) EXPECT_EQ(decodeIndexText(c.bytes), c.text);
}

// isNameValid says false for a name already indexed, comparing without letter case, accented
// letters included; a leading blank makes a different name, and the empty name is accepted.
TEST_F(PlayerIndex, NameCheckIgnoresLetterCaseButNotBlanks) {
  tPlayerIndex index;
  index.map[u"Ann"] = codeOf('1');
  index.map[u"\u00c9mile"] = codeOf('2');
  struct Case {
    std::u16string name;
    bool valid;
  } cases[] = {
      {u"ann", false}, {u"ANN", false}, {u"Ann", false}, {u"\u00e9MILE", false},
      {u" Ann", true}, {u"Anne", true}, {u"", true},
  };
  for (const Case& c : cases) EXPECT_EQ(index.isNameValid(c.name), c.valid);
}

TEST_F(PlayerIndex, DeleteRemovesBothFilesAndTheEntryOnly) {
  tPlayerIndex index;
  index.map[u"Ann"] = codeOf('A');
  index.map[u"Bob"] = codeOf('B');
  // Each player gets an empty code file and a one-byte prefs file so deletion can be seen removing
  // both.
  for (const std::string& code : {codeOf('A'), codeOf('B')}) {
    writeBytes(playersFolder() / code, {});
    writeBytes(playersFolder() / (code + ".prefs"), {1});
  }
  index.deletePlayerFromIndex(u"Ann");
  // An unknown name changes neither the map nor any file.
  index.deletePlayerFromIndex(u"Nobody");
  EXPECT_EQ(index.nameCount, 1);
  EXPECT_EQ(filesUnder(playersFolder()),
            (std::vector<std::string>{codeOf('B'), codeOf('B') + ".prefs", "index.idx"}));
  EXPECT_EQ(readBytes(playersFolder() / "index.idx"), latin1("Bob\t" + codeOf('B')));
}

TEST_F(PlayerIndex, DeletingAPlayerWhoseFilesWereNeverWrittenRemovesTheEntry) {
  tPlayerIndex index;
  // addPlayerToIndex writes only the index, so Ann has no code or prefs file when she is deleted.
  index.addPlayerToIndex(u"Ann");
  index.deletePlayerFromIndex(u"Ann");
  EXPECT_EQ(index.nameCount, 0);
  // With no entries left the saved index is zero bytes long.
  EXPECT_TRUE(readBytes(playersFolder() / "index.idx").empty());
  EXPECT_EQ(filesUnder(playersFolder()), (std::vector<std::string>{"index.idx"}));
}

// 200 draws must all pass isValidPlayerCode, every two-digit pair must read as at least 0x20, and
// no code may repeat.
TEST(PlayerCode, UniqueCodesArePairsFrom20ToFF) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    std::string code = tPlayerIndex::getUniqueCode();
    ASSERT_TRUE(isValidPlayerCode(code)) << code;
    // stoi with base 16 reads one pair at a time, for example "7E" as 126.
    for (std::size_t pair = 0; pair < code.size(); pair += 2)
      EXPECT_GE(std::stoi(code.substr(pair, 2), nullptr, 16), 0x20) << code;
    seen.insert(code);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(PlayerCode, ACodeIsSixteenDrawsOfTheSharedGeneratorInOrder) {
  SeedRandom(2718);
  std::string expected;
  for (int i = 0; i < 16; ++i) {
    char pair[3];
    // RandomInt(32, 255) gives values from 0x20 to 0xFF, so %02X always yields two upper-case
    // digits, and sixteen of them make the 32 characters of a code.
    std::snprintf(pair, sizeof pair, "%02X", unsigned(RandomInt(32, 255)));
    expected += pair;
  }
  // Reseeding with the same value replays the draws, so getUniqueCode must take exactly these
  // sixteen draws in this order.
  SeedRandom(2718);
  EXPECT_EQ(tPlayerIndex::getUniqueCode(), expected);
}

// "../../" plus 26 characters is 32 long, so length alone cannot reject that case; the slashes
// must.
TEST(PlayerCode, OnlyThirtyTwoUpperCaseHexDigitsPass) {
  struct Case {
    std::string code;
    bool valid;
  } cases[] = {
      {codeOf('0'), true},
      {"0123456789ABCDEF0123456789ABCDEF", true},
      {"0123456789abcdef0123456789abcdef", false},
      {codeOf('A').substr(1), false},
      {codeOf('A') + "A", false},
      {"../../" + codeOf('A').substr(6), false},
      {codeOf('A').substr(1) + "/", false},
      {codeOf('A').substr(1) + std::string(1, '\0'), false},
      {"", false},
      {"index.idx", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isValidPlayerCode(c.code), c.valid) << c.code;
}

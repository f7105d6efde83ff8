// "prefs.dat": its bytes, loading with and without a usable file, and the last player used.
#include "platform/binary_io.h"
#include "profile_test_support.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"

namespace fs = std::filesystem;

namespace {

// Builds a prefs file by hand instead of through encodePrefsFile, so tests can store codes and
// values the encoder would never write. The order is a 32-bit code length, the code's raw bytes,
// sound, music, a fullscreen byte, pointer and a scrolling byte. With an empty code that is 4 + 4
// + 4 + 1 + 4 + 1 = 18 bytes; with a 32-character code it is 50.
std::vector<std::uint8_t> prefsBytes(const std::string& code, int sound, int music, std::uint8_t full, int pointer,
                                     std::uint8_t scrolling) {
  tByteWriter w;
  w.writeInt(std::int32_t(code.size()));
  w.writeBytes(code.data(), code.size());
  w.writeInt(sound);
  w.writeInt(music);
  w.writeByte(full);
  w.writeInt(pointer);
  w.writeByte(scrolling);
  return w.bytes();
}

}  // namespace

TEST(PrefsFile, LayoutWithoutAndWithAPlayer) {
  tSystemPrefs system;
  system.soundVolume = 3;
  system.musicVolume = 10;
  system.fullscreen = 0;
  system.pointerType = 2;
  system.mapScrolling = 1;
  // Integers take four bytes, lowest first, and the two flags take one byte each: code length 0,
  // sound 3, music 10, fullscreen 0, pointer 2, scrolling 1.
  const std::vector<std::uint8_t> withoutPlayer = {0, 0, 0, 0, 3, 0, 0, 0, 10, 0, 0, 0, 0, 2, 0, 0, 0, 1};
  EXPECT_EQ(encodePrefsFile("", system), withoutPlayer);

  const std::string code = "0123456789ABCDEF0123456789ABCDEF";
  std::vector<std::uint8_t> withPlayer = withoutPlayer;
  // A code changes only the length's low byte, to 32. Its characters sit between the length and
  // the sound, which moves every later field 32 bytes on: 18 + 32 = 50.
  withPlayer[0] = 32;
  withPlayer.insert(withPlayer.begin() + 4, code.begin(), code.end());
  EXPECT_EQ(encodePrefsFile(code, system), withPlayer);
  ASSERT_EQ(withPlayer.size(), 50u);

  auto decoded = decodePrefsFile(withPlayer);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->lastUsedPlayerID, code);
  EXPECT_EQ(decoded->system, system);
}

// The accepted case shows that the volume bounds 0 and 10 are themselves allowed, and each refused
// case breaks one field. The two hand-written files claim a negative length and one far past the
// four bytes that follow it.
TEST(PrefsFile, DecodingRefusesWhatTheGameCannotUse) {
  const std::string code = std::string(32, 'A');
  struct Case {
    std::vector<std::uint8_t> bytes;
    bool accepted;
    const char* what;
  } cases[] = {
      {prefsBytes(code, 0, 10, 1, 0, 0), true, "edges of every range"},
      {prefsBytes(code, 11, 6, 1, 0, 1), false, "sound above 10"},
      {prefsBytes(code, 8, -1, 1, 0, 1), false, "music below 0"},
      {prefsBytes(code, 8, 6, 1, 3, 1), false, "unknown pointer"},
      {{0xFF, 0xFF, 0xFF, 0xFF, 8, 0, 0, 0}, false, "negative code length"},
      {{0x00, 0x00, 0x00, 0x40, 8, 0, 0, 0}, false, "code length past the end"},
      {{}, false, "empty file"},
  };
  for (const Case& c : cases) EXPECT_EQ(decodePrefsFile(c.bytes).has_value(), c.accepted) << c.what;
}

// Every prefix of the 50-byte file, from empty to one byte short, must be refused, so no field may
// be missing.
TEST(PrefsFile, EveryTruncationIsRefused) {
  const std::vector<std::uint8_t> full = prefsBytes(std::string(32, 'B'), 8, 6, 1, 0, 1);
  for (std::size_t size = 0; size < full.size(); ++size)
    EXPECT_FALSE(decodePrefsFile({full.begin(), full.begin() + std::ptrdiff_t(size)})) << size;
}

// Each of these codes is refused as a player code, yet the file still loads with its settings:
// only lastUsedPlayerID comes back empty.
TEST(PrefsFile, ACodeThatIsNoPlayerCodeIsDropped) {
  for (const std::string& code : {std::string("../../x"), std::string(32, 'a'), std::string(31, 'A') + "/"}) {
    auto decoded = decodePrefsFile(prefsBytes(code, 5, 5, 0, 1, 0));
    ASSERT_TRUE(decoded) << code;
    EXPECT_EQ(decoded->lastUsedPlayerID, "") << code;
    EXPECT_EQ(decoded->system.soundVolume, 5);
  }
}

using GamePrefs = tDataFolderTest;

// With no prefs.dat, loadPrefs keeps the default-constructed tSystemPrefs and selects no player.
// The checks after the first one spell those defaults out.
TEST_F(GamePrefs, NoFileGivesTheDefaultsAndNoPlayer) {
  createProfileGlobals();
  gamePrefs->loadPrefs();
  EXPECT_EQ(gamePrefs->system, tSystemPrefs{});
  EXPECT_EQ(gamePrefs->system.soundVolume, 8);
  EXPECT_EQ(gamePrefs->system.musicVolume, 6);
  EXPECT_EQ(gamePrefs->system.fullscreen, 1);
  EXPECT_EQ(gamePrefs->system.pointerType, 0);
  EXPECT_EQ(gamePrefs->system.mapScrolling, 1);
  EXPECT_EQ(gamePrefs->player.lastUsedPlayerID, "");
  EXPECT_EQ(currentPlayer->filename, "");
}

TEST_F(GamePrefs, SaveThenLoadSelectsTheLastPlayer) {
  createProfileGlobals();
  const std::string code = playerIndex->addPlayerToIndex(u"Ann");
  gamePrefs->system.soundVolume = 2;
  gamePrefs->system.pointerType = 1;
  gamePrefs->SetLastUsedPlayerID(code);
  EXPECT_EQ(gamePrefs->player.lastUsedPlayerName, u"Ann");
  gamePrefs->savePrefs();
  // The file is 50 bytes, so the code the index handed out is 32 characters long.
  EXPECT_EQ(readBytes(dataFolder() / "prefs.dat").size(), 50u);

  // New globals drop everything in memory, so what follows comes from the file alone. Loading also
  // selects the saved player as currentPlayer.
  createProfileGlobals();
  gamePrefs->loadPrefs();
  EXPECT_EQ(gamePrefs->system.soundVolume, 2);
  EXPECT_EQ(gamePrefs->system.pointerType, 1);
  EXPECT_EQ(gamePrefs->player.lastUsedPlayerID, code);
  EXPECT_EQ(gamePrefs->player.lastUsedPlayerName, u"Ann");
  EXPECT_EQ(currentPlayer->filename, code);
  EXPECT_EQ(currentPlayer->name, u"Ann");
}

TEST_F(GamePrefs, ALastPlayerTheIndexNoLongerHoldsIsNotSelected) {
  createProfileGlobals();
  // This code is well formed, but the fresh index does not hold it. It is cleared on load, and the
  // next save writes the 18-byte form with no code.
  writeBytes(dataFolder() / "prefs.dat", prefsBytes(std::string(32, 'C'), 8, 6, 1, 0, 1));
  gamePrefs->loadPrefs();
  EXPECT_EQ(gamePrefs->player.lastUsedPlayerID, "");
  EXPECT_EQ(currentPlayer->filename, "");
  EXPECT_EQ(currentPlayer->name, u"");
  gamePrefs->savePrefs();
  EXPECT_EQ(readBytes(dataFolder() / "prefs.dat").size(), 18u);
}

TEST_F(GamePrefs, APlantedPathInsteadOfACodeTouchesNothingOutsidePlayers) {
  createProfileGlobals();
  // The prefs code is a relative path, and the index maps a name to it. The code is dropped on
  // decoding, so no player is selected and the save writes nothing. x.prefs is never read (the
  // seed stays 0), and the folder holds just the two files it held before.
  writeBytes(dataHome / "x.prefs", {1, 1, 7, 0, 0, 0});
  writeBytes(dataFolder() / "prefs.dat", prefsBytes("../../x", 8, 6, 1, 0, 1));
  playerIndex->map[u"Mallory"] = "../../x";
  gamePrefs->loadPrefs();
  currentPlayer->hasSavedGame = 1;
  currentPlayer->savePlayer();
  EXPECT_EQ(currentPlayer->filename, "");
  EXPECT_EQ(currentPlayer->randomSeed, 0);
  EXPECT_EQ(filesUnder(dataHome), (std::vector<std::string>{"Morvalune/Quarrendel/prefs.dat", "x.prefs"}));
}

TEST_F(GamePrefs, ADamagedFileGivesTheDefaultsAndIsKeptAside) {
  const std::vector<std::uint8_t> valid = prefsBytes("", 1, 2, 0, 2, 0);
  const std::vector<std::vector<std::uint8_t>> damaged = {
      {valid.begin(), valid.end() - 1},
      prefsBytes("", 99, 2, 0, 2, 0),
      {0xFF, 0xFF, 0xFF, 0x7F},
  };
  // Globals are created after the file is written, so each round loads it anew. The damaged file
  // keeps its bytes under the suffix -1 and is removed at the end of the round, so the next round
  // gets -1 too.
  for (const auto& bytes : damaged) {
    writeBytes(dataFolder() / "prefs.dat", bytes);
    createProfileGlobals();
    // Standard error is captured only to keep the test report quiet.
    testing::internal::CaptureStderr();
    gamePrefs->loadPrefs();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(gamePrefs->system, tSystemPrefs{});
    EXPECT_FALSE(fs::exists(dataFolder() / "prefs.dat"));
    fs::path aside = dataFolder() / "prefs.dat.damaged-1";
    EXPECT_EQ(readBytes(aside), bytes);
    fs::remove(aside);
  }
}

TEST_F(GamePrefs, TheLastUsedNameStaysWhenTheCodeHasNoEntry) {
  createProfileGlobals();
  // Both names map to the same code, so the lookup has two to choose from.
  playerIndex->map[u"Bea"] = codeOf('B');
  playerIndex->map[u"Abe"] = codeOf('B');
  gamePrefs->SetLastUsedPlayerID(codeOf('B'));
  EXPECT_EQ(gamePrefs->player.lastUsedPlayerName, u"Abe");  // first in name order
  // A code with no index entry still becomes the last used ID, but the name found before is kept.
  gamePrefs->SetLastUsedPlayerID(codeOf('9'));
  EXPECT_EQ(gamePrefs->player.lastUsedPlayerID, codeOf('9'));
  EXPECT_EQ(gamePrefs->player.lastUsedPlayerName, u"Abe");
}

// The machine's settings and the last player used ("prefs.dat"), the opening of the display
// and each screen's clear colour.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct tSystemPrefs {
  int _displayWidth = 1024;
  int _displayHeight = 768;
  int soundVolume = 8;  // 0 to 10
  int musicVolume = 6;  // 0 to 10
  std::uint8_t fullscreen = 1;
  int pointerType = 0;  // 0 to 2
  std::uint8_t mapScrolling = 1;

  bool operator==(const tSystemPrefs&) const = default;
};

struct tPlayerPrefs {
  std::u16string lastUsedPlayerName;
  std::string lastUsedPlayerID;  // a player code or empty
};

class tGamePrefs {
 public:
  tPlayerPrefs player;
  tSystemPrefs system;

  // Reads "prefs.dat" (defaults when it is missing or damaged), then selects the last player.
  void loadPrefs();
  void savePrefs() const;
  void SetLastUsedPlayerID(const std::string& code);
  // Opens the display when the mode changes or force is 1, then saves and sets the clear colour.
  void setDisplay(std::uint8_t fullscreen, int force);
  void refreshClsColor() const;
};

extern std::shared_ptr<tGamePrefs> gamePrefs;

std::string prefsFilePath();

// The byte layout of "prefs.dat": code, volumes, full screen, pointer type, map scrolling.
struct tPrefsFileContent {
  std::string lastUsedPlayerID;  // empty when the file's code is not a valid player code
  tSystemPrefs system;
};
std::vector<std::uint8_t> encodePrefsFile(const std::string& lastUsedPlayerID, const tSystemPrefs& system);
// Nothing when the bytes end early or hold values the game cannot use.
std::optional<tPrefsFileContent> decodePrefsFile(const std::vector<std::uint8_t>& bytes);

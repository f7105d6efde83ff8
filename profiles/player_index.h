// The player index: each player's display name and the profile code that names the player's
// files, stored in "players/index.idx".
#pragma once

#include <map>
#include <memory>
#include <string>

class tPlayerIndex {
 public:
  // Ascending name order by code units (upper case before lower case).
  std::map<std::u16string, std::string> map;
  int nameCount = 0;

  tPlayerIndex() { loadIndex(); }

  // Adds the trimmed name under a new unique code, saves the index and returns the code.
  std::string addPlayerToIndex(const std::u16string& name);
  // Removes the entry and the player's two files.
  void deletePlayerFromIndex(const std::u16string& name);
  int codeExists(const std::string& code) const;
  static std::string getUniqueCode();
  // False when an entry has this name ignoring letter case; the name is not trimmed here.
  bool isNameValid(const std::u16string& name) const;
  void loadIndex();
  void countNames() { nameCount = static_cast<int>(map.size()); }
  void saveIndex() const;
  std::u16string buildIndexString() const;
};

extern std::shared_ptr<tPlayerIndex> playerIndex;

std::string playerIndexPath();

// Headless runs of the real game: a scratch copy of the generated game folder as the working
// folder, a fresh per-user data folder, and a clock that moves one step per frame.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

class tScratchGame {
 public:
  // Links the generated folders into a new scratch folder; withData false leaves data/ out.
  explicit tScratchGame(bool withData = true);
  ~tScratchGame();
  tScratchGame(const tScratchGame&) = delete;
  tScratchGame& operator=(const tScratchGame&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  // Makes the scratch folder the working folder and points the data folder into it.
  void enter() const;
  // Takes one generated file (a path under the game folder) out of the scratch folder's view.
  void leaveOut(const std::string& path) const;
  // Runs the built game executable in the scratch folder with SDL's video driver videoDriver;
  // returns its exit status and output.
  int runExecutable(std::string& standardError, int timeoutSeconds = 30,
                    const std::string& videoDriver = "dummy") const;

 private:
  std::filesystem::path folder_;
};

// The generated game's art, effects, music and sound seen through links from a folder of its
// own, less one file a test takes away or puts another in place of; dataPath points there while
// it lives. path is under the game folder; replacement is the shipped file put in its place, or
// "" to take it away.
class tDataOverlay {
 public:
  tDataOverlay(const std::string& path, const std::string& replacement);
  ~tDataOverlay();
  tDataOverlay(const tDataOverlay&) = delete;
  tDataOverlay& operator=(const tDataOverlay&) = delete;

 private:
  std::filesystem::path folder_;
  std::string savedDataPath_;
};

// The generated game folder the tests read, and whether it is built.
const std::filesystem::path& generatedGameDir();
bool generatedGameExists();
// The text of an entry of the generated data archive, read as the game reads it; empty when the
// game folder is not built or the entry cannot be read.
std::optional<std::string> generatedArchiveEntry(const std::string& entry);

// Makes a scratch copy into game, enters it and runs the game's start-up there (the window
// opens headless); false, with nothing made, when the generated game folder is not built.
bool startScratchGame(std::optional<tScratchGame>& game);
// The screen loop's screens as the game installs them: the front end, the campaign's steps and
// the stand-in map; every other slot empty.
void installGameScreens();

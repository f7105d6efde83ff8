// How one run of the automated player is set up; everything a replay needs to repeat it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "auto_player.h"
#include "stuck_watchdog.h"

struct tRunOptions {
  // The run's seed: the driven clock starts here, and the game seeds its generator from it.
  int seed = 100000;
  tPlayPlan plan;
  // The run's own case text in place of the game's.
  std::optional<std::string> crimesText;
  // A data folder (preferences and players) the run starts from; empty for a first start.
  std::filesystem::path startFiles;
  // Plays in this folder (as $XDG_DATA_HOME) in place of a scratch one, so what the run saves
  // outlives it; empty for the scratch one.
  std::filesystem::path dataHome;
  // Screen-loop passes to play (each goes from the front end back to it); 0 plays until the
  // campaign is finished.
  int passes = 0;
  // The game is started again (a new run over the same data folder) before every passes-th pass.
  int restartEvery = 0;
  tWatchdogLimits limits;
  // The game's window is kept hidden: the game draws nothing and a run takes a fraction of the
  // time; shown again when the watchdog gives up, for the report's picture.
  bool hideWindow = false;
  // A line on the standard output whenever a new case opens (for long runs watched as they go).
  bool reportProgress = false;
  // Where a stuck run writes its report (a folder made for it).
  std::filesystem::path reportDir;
};

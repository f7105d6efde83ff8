// A run of the automated player over the real game: a scratch game folder, the real start-up
// with its splash, then screen-loop passes until the planned passes are played, the campaign is
// finished, or the watchdog gives up (with a report). A report's run can be replayed.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "auto_player.h"
#include "run_ledger.h"
#include "run_options.h"

struct tRunOutcome {
  std::optional<tStuckPoint> stuck;
  tRunLedger ledger;
  std::vector<int> levelResults;
  int steps = 0;
  int passes = 0;
  int actions = 0;
  int missedTargets = 0;
  double wallSeconds = 0;
};

tRunOutcome runAutoPlayer(const tRunOptions& options);

// The run a stuck report came from, played again from its seed, start files and case text; a
// report of its own goes to replayReportDir. None when the report holds no run.
std::optional<tRunOutcome> replayReport(const std::filesystem::path& reportDir,
                                        const std::filesystem::path& replayReportDir);

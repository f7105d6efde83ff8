// The report a stuck run leaves, enough to look at and to replay it: report.txt (where it stood,
// the last actions), screenshot.png, files/ (the player's files at that point), start_files/
// (the data folder the run started from), crimes.xml (the run's own case text, if any) and
// run.txt (the seed and settings).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "auto_player.h"
#include "run_options.h"

// Writes the report into options.reportDir (emptied first); dataFolder is the game's data folder.
void writeStuckReport(const tRunOptions& options, const tStuckPoint& point, const std::filesystem::path& dataFolder);

// The readable summary of a stuck point.
std::string describeStuckPoint(const tStuckPoint& point, int seed);

// The options of the run a report came from, starting from its start_files/; reportDir is left
// for the caller to choose. None when the folder holds no readable run.txt.
std::optional<tRunOptions> readReportOptions(const std::filesystem::path& reportDir);

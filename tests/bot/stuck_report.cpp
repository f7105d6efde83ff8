/*
 * Writes a stuck run's report folder and reads its run.txt back into run options for a replay.
 * writeStuckReport empties the folder and then writes the summary and the settings as key-value
 * lines, a screenshot, copies of the data and start folders, and any case text. readReportOptions
 * parses the same keys in any order and points startFiles at the copied start_files.
 */
#include "stuck_report.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/graphics.h"

namespace fs = std::filesystem;

namespace {

// Player names are typed into the game as ASCII; anything else is kept as '?'.
std::string narrow(const std::u16string& text) {
  std::string out;
  // Each UTF-16 unit below 128 is kept as its byte, and every unit from 128 up becomes one '?', so
  // a surrogate pair gives two.
  for (const char16_t c : text) out += c < 128 ? char(c) : '?';
  return out;
}

// Each byte becomes one UTF-16 unit, which undoes narrow for ASCII names.
std::u16string widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

void copyFolder(const fs::path& from, const fs::path& to) {
  // The destination is made even when the source is empty or missing, so the report holds the
  // folder either way.
  fs::create_directories(to);
  if (!from.empty() && fs::is_directory(from))
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::string runText(const tRunOptions& o) {
  std::ostringstream out;
  // One setting per line, key then value; readReportOptions reads these same keys back.
  out << "seed " << o.seed << "\n"
      << "player " << narrow(o.plan.playerName) << "\n"
      << "difficulty " << o.plan.difficulty << "\n"
      << "quit_every_cases " << o.plan.quitEveryCases << "\n"
      << "leave_after_verdicts " << o.plan.leaveAfterVerdicts << "\n"
      << "leave_after_levels " << o.plan.leaveAfterLevels << "\n"
      << "passes " << o.passes << "\n"
      << "hide_window " << (o.hideWindow ? 1 : 0) << "\n"
      << "restart_every " << o.restartEvery << "\n"
      << "screen_steps " << o.limits.screenSteps << "\n"
      << "campaign_steps " << o.limits.campaignSteps << "\n";
  // One line per screen limit, in ascending screen id order as the map keeps them.
  for (const auto& [screen, steps] : o.limits.perScreen) out << "screen_limit " << screen << " " << steps << "\n";
  return out.str();
}

}  // namespace

std::string describeStuckPoint(const tStuckPoint& p, int seed) {
  std::ostringstream out;
  out << "stuck: " << p.reason << "\n"
      << "step " << p.step << ", screen " << p.screen << ", top page " << p.page << "\n"
      << "case " << p.caseNumber << ", day " << p.day << ", cash " << p.cash << " of the goal " << p.requiredCash
      << "\n"
      << "clues held " << p.cluesHeld << ", clues left " << p.cluesLeft << ", suspects left " << p.suspectsLeft
      << ", open scenes " << p.openScenes << "\n"
      << "seed " << seed << "\n"
      << "last actions (step, screen, page, action):\n";
  // Actions are listed in the order the stuck point holds them.
  for (const tPlayerAction& a : p.lastActions)
    out << "  " << a.step << "  " << a.screen << "  " << a.page << "  " << a.what << "\n";
  return out.str();
}

void writeStuckReport(const tRunOptions& options, const tStuckPoint& point, const fs::path& dataFolder) {
  const fs::path& dir = options.reportDir;
  // Removing first keeps files of an earlier report from mixing with this one.
  fs::remove_all(dir);
  fs::create_directories(dir);
  writeText(dir / "report.txt", describeStuckPoint(point, options.seed));
  writeText(dir / "run.txt", runText(options));
  SaveScreenshot((dir / "screenshot.png").string());
  copyFolder(dataFolder, dir / "files");
  copyFolder(options.startFiles, dir / "start_files");
  if (options.crimesText) writeText(dir / "crimes.xml", *options.crimesText);
}

std::optional<tRunOptions> readReportOptions(const fs::path& reportDir) {
  std::ifstream in(reportDir / "run.txt");
  if (!in) return std::nullopt;
  // Settings missing from the file keep their defaults, and reportDir is never set here.
  tRunOptions o;
  bool sawSeed = false;
  std::string key;
  // Keys may come in any order; a value that fails to parse leaves the stream failed, which ends
  // the loop.
  while (in >> key) {
    if (key == "seed") {
      // Only a seed that parsed marks the file as a readable run.
      sawSeed = bool(in >> o.seed);
    } else if (key == "player") {
      std::string name;
      // The name is the rest of the line after leading blanks, so it may hold spaces.
      std::getline(in >> std::ws, name);
      o.plan.playerName = widen(name);
    } else if (key == "difficulty") {
      in >> o.plan.difficulty;
    } else if (key == "quit_every_cases") {
      in >> o.plan.quitEveryCases;
    } else if (key == "leave_after_verdicts") {
      in >> o.plan.leaveAfterVerdicts;
    } else if (key == "hide_window") {
      int hide = 0;
      in >> hide;
      o.hideWindow = hide != 0;
    } else if (key == "leave_after_levels") {
      in >> o.plan.leaveAfterLevels;
    } else if (key == "passes") {
      in >> o.passes;
    } else if (key == "restart_every") {
      in >> o.restartEvery;
    } else if (key == "screen_steps") {
      in >> o.limits.screenSteps;
    } else if (key == "campaign_steps") {
      in >> o.limits.campaignSteps;
    } else if (key == "screen_limit") {
      int screen = 0, steps = 0;
      in >> screen >> steps;
      o.limits.perScreen[screen] = steps;
    } else {
      // The value of an unknown key is skipped to the end of its line.
      std::string rest;
      std::getline(in, rest);
    }
  }
  // Without a parsed seed the file does not describe a run.
  if (!sawSeed) return std::nullopt;
  // The replay starts from the copy of the original start folder that the report saved.
  o.startFiles = reportDir / "start_files";
  // crimes.xml is optional; when it is absent, crimesText stays unset.
  if (std::ifstream crimes{reportDir / "crimes.xml", std::ios::binary}) {
    std::ostringstream text;
    text << crimes.rdbuf();
    o.crimesText = text.str();
  }
  return o;
}

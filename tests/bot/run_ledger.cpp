#include "run_ledger.h"

#include <cstdio>

#include "cardplay/solitaire.h"
#include "gui/screen_registry.h"
#include "profiles/player_profile.h"
#include "profiles/profile_limits.h"
#include "screen_policy.h"

namespace {

std::string screenName(int screen) {
  switch (screen) {
    case kSplashScreenId: return "splash";
    case SCREEN_FRONTEND: return "front";
    case SCREEN_MAP: return "map";
    case SCREEN_LEVEL: return "level";
    case SCREEN_HQ: return "hq";
    case SCREEN_COMPUTER: return "computer";
    case SCREEN_NEWSPAPER: return "paper";
    case SCREEN_CHARGESHEET: return "charge";
    case SCREEN_INTRO: return "intro";
    case SCREEN_OUTRO: return "outro";
    default: return "screen" + std::to_string(screen);
  }
}

}  // namespace

tCaseRow& tRunLedger::row(int caseNumber) {
  tCaseRow& r = cases_[caseNumber];
  r.caseNumber = caseNumber;
  return r;
}

void tRunLedger::onStep(int screen) {
  const auto now = std::chrono::steady_clock::now();
  const double wall = lastStep_ == std::chrono::steady_clock::time_point{} ? 0.0
                                                                            : std::chrono::duration<double>(now - lastStep_).count();
  lastStep_ = now;
  // The outro follows only the last case, whether or not its closing step was seen.
  if (screen == SCREEN_OUTRO) campaignFinished_ = true;
  // Past the end the player's campaign is reset to case 1: that is no new case of this run.
  if (campaignFinished_ || !currentPlayer || currentPlayer->currentLevel <= 0) return;
  const int caseNumber = currentPlayer->currentLevel;
  if (openCase_ != 0 && caseNumber == openCase_ + 1) {
    // The open case was closed with a warrant: its last cash is the cash at the warrant.
    row(openCase_).closed = true;
    if (openCase_ == kLastCase) campaignFinished_ = true;
  } else if (caseNumber == openCase_ && openCaseStartDay_ > 0 &&
             currentPlayer->investigationStartDay > openCaseStartDay_) {
    // The same case opened again on a later day: it was closed without a warrant.
    ++row(caseNumber).restartsByClosing;
  }
  if (caseNumber <= kLastCase) {
    openCase_ = caseNumber;
    openCaseStartDay_ = currentPlayer->investigationStartDay;
    tCaseRow& r = row(caseNumber);
    ++r.steps;
    r.wallSeconds += wall;
    ++r.stepsPerScreen[screen];
    if (r.firstDay == 0) r.firstDay = currentPlayer->currentDay;
    r.lastDay = currentPlayer->currentDay;
    r.cash = currentPlayer->cash;
    r.goal = currentPlayer->requiredCash;
  }
}

void tRunLedger::onLevelResult(int result) {
  if (openCase_ == 0) return;
  tCaseRow& r = row(openCase_);
  ++r.levelsPlayed;
  if ((result & RESULT_STATUS_MASK) == LEVEL_QUIT) ++r.levelsQuit;
}

std::string tRunLedger::table() const {
  std::string out = "case  steps   wall_s  levels  quit  closings  cash/goal      days  closed  steps per screen\n";
  int steps = 0;
  double wall = 0;
  char line[256];
  for (const auto& [number, r] : cases_) {
    std::string perScreen;
    for (const auto& [screen, n] : r.stepsPerScreen) perScreen += screenName(screen) + "=" + std::to_string(n) + " ";
    std::snprintf(line, sizeof line, "%4d %7d %8.1f %7d %5d %9d %7d/%-7d %4d  %-6s  ", number, r.steps, r.wallSeconds,
                  r.levelsPlayed, r.levelsQuit, r.restartsByClosing, r.cash, r.goal, r.lastDay - r.firstDay + 1,
                  r.closed ? "yes" : "no");
    out += line + perScreen + "\n";
    steps += r.steps;
    wall += r.wallSeconds;
  }
  std::snprintf(line, sizeof line, "total %d steps, %.1f s of wall time%s\n", steps, wall,
                campaignFinished_ ? ", the campaign ran to its end" : "");
  return out + line;
}

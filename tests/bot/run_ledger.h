// What a run did, case by case: steps and wall time, levels played and quit, restarts by closing
// a case, cash at the warrant against the goal, days, and steps per screen; printed as a table.
#pragma once

#include <chrono>
#include <map>
#include <string>

struct tCaseRow {
  int caseNumber = 0;
  int steps = 0;
  double wallSeconds = 0;
  int levelsPlayed = 0;
  int levelsQuit = 0;
  int restartsByClosing = 0;
  int firstDay = 0;
  int lastDay = 0;
  // The last cash and goal seen while the case was open; at its close, the cash at the warrant.
  int cash = 0;
  int goal = 0;
  bool closed = false;
  std::map<int, int> stepsPerScreen;
};

class tRunLedger {
 public:
  // Once per step, with the running screen.
  void onStep(int screen);
  // Once per level result the screen loop hands on.
  void onLevelResult(int result);

  const std::map<int, tCaseRow>& cases() const { return cases_; }
  // Case 52 was closed or the outro ran (the campaign ran to its end).
  bool campaignFinished() const { return campaignFinished_; }
  // One line per case, with a header and the run's totals.
  std::string table() const;

 private:
  tCaseRow& row(int caseNumber);

  std::map<int, tCaseRow> cases_;
  int openCase_ = 0;
  int openCaseStartDay_ = 0;
  bool campaignFinished_ = false;
  std::chrono::steady_clock::time_point lastStep_{};
};

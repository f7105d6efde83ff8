// Notices a run that no longer gets anywhere. Per screen: steps without any progress (another
// screen, a level result, a case, a day, cash, a clue, a suspect ruled out). Over the run: steps
// without progress of the campaign itself, where a change of screen does not count, so a round
// of screens that leads nowhere is caught as well.
#pragma once

#include <map>
#include <optional>
#include <string>

struct tProgress {
  int screen = 0;
  int levelResults = 0;
  int caseNumber = 0;
  int day = 0;
  int cash = 0;
  int cluesHeld = 0;
  int suspectsRuledOut = 0;

  bool sameCampaign(const tProgress& o) const {
    return levelResults == o.levelResults && caseNumber == o.caseNumber && day == o.day && cash == o.cash &&
           cluesHeld == o.cluesHeld && suspectsRuledOut == o.suspectsRuledOut;
  }
};

struct tWatchdogLimits {
  // Steps on one screen without progress; a screen id missing from perScreen takes screenSteps.
  int screenSteps = 2500;
  std::map<int, int> perScreen;
  // Steps without campaign progress, whatever the screens do.
  int campaignSteps = 6000;
};

class tStuckWatchdog {
 public:
  explicit tStuckWatchdog(tWatchdogLimits limits) : limits_(std::move(limits)) {}

  // The reason once a limit is passed at this step, else none.
  std::optional<std::string> observe(const tProgress& now, int step);

 private:
  int screenLimit(int screen) const;

  tWatchdogLimits limits_;
  std::optional<tProgress> last_;
  int screenSince_ = 0;
  int campaignSince_ = 0;
};

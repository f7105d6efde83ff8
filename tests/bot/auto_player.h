// The automated player: once per logic step (the headless frame hook, with the clock moved one
// step per frame) it looks at the running screen and lets that screen's policy act, through
// scripted pointer and keys only. Every click aims at an opaque pixel of its target as drawn, so
// it passes the same hit tests a person's click does. A watchdog ends a run that gets nowhere.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/collision.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screen_policy.h"
#include "stuck_watchdog.h"
#include "support/screen_stepper.h"

// What the policies ask of the run.
struct tPlayPlan {
  std::u16string playerName = u"Auto Player";
  int difficulty = 0;  // 0 the easier cases, 1 the harder ones
  // On the map of every quitEveryCases-th case the player goes to the main menu and continues,
  // which exercises the saved game; 0 never.
  int quitEveryCases = 3;
  // Once the run has given this many verdicts (warrants and closed cases), the player leaves at
  // the next map for the main menu and the run ends; 0 plays the whole campaign.
  int leaveAfterVerdicts = 0;
  // The same after this many level results; 0 for no such limit.
  int leaveAfterLevels = 0;
};

// What the player remembers from one screen visit to the next (policies start each visit anew).
struct tPlayMemory {
  // A level since the last computer visit gave a clue or reached the cash goal.
  bool computerDue = false;
  // The case whose map last sent the player to the main menu.
  int caseLeftToMenu = 0;
  // Warrants issued and cases closed in this run.
  int verdicts = 0;
};

struct tPlayerAction {
  int step = 0;
  int screen = 0;
  int page = 0;
  std::string what;
};

// Where a run stood when the watchdog gave up on it.
struct tStuckPoint {
  std::string reason;
  int step = 0;
  int screen = 0;
  int page = 0;
  int caseNumber = 0;
  int day = 0;
  int cash = 0;
  int requiredCash = 0;
  int cluesHeld = 0;
  int cluesLeft = 0;
  int suspectsLeft = 0;
  int openScenes = 0;
  std::vector<tPlayerAction> lastActions;

  // The same place in the campaign: case, day, cash, goal, clues, suspects and open scenes.
  bool sameCampaignAs(const tStuckPoint& o) const;
  // That, at the same step, screen and page (the reason's wording aside).
  bool samePlaceAs(const tStuckPoint& o) const;
};

// Thrown from the frame hook once the watchdog gives up; it unwinds the screens' loops and the
// whole run. Deliberately not a std::exception, so nothing in the game catches it on the way.
struct tRunStuck {
  tStuckPoint point;
};

class tAutoPlayer {
 public:
  static constexpr int kActionsKept = 20;

  // clockStart is the run's seed: the driven clock starts there, and the game seeds from it.
  tAutoPlayer(tPlayPlan plan, int clockStart, tWatchdogLimits limits);
  ~tAutoPlayer();
  tAutoPlayer(const tAutoPlayer&) = delete;
  tAutoPlayer& operator=(const tAutoPlayer&) = delete;

  const tPlayPlan plan;
  // The plan's verdicts or levels are played: the player leaves at the next map.
  bool runPlanned() const {
    return (plan.leaveAfterVerdicts > 0 && memory.verdicts >= plan.leaveAfterVerdicts) ||
           (plan.leaveAfterLevels > 0 && levelResults >= plan.leaveAfterLevels);
  }
  // Set by the run while the splash plays (it has no screen id).
  bool splashRunning = false;
  // Level results the screen loop handed on (counted by the run around the level step).
  int levelResults = 0;
  tPlayMemory memory;
  // Called by the run with each level result the screen loop hands on.
  void onLevelResult(int result);
  // Before the run unwinds from a stuck point (the run writes its report there).
  std::function<void(const tStuckPoint&)> onStuck;
  // As the watchdog gives up; the stuck point is taken stuckDelaySteps later (a hidden window
  // shown again draws a frame for the report's picture in the meantime).
  std::function<void()> onWatchdog;
  int stuckDelaySteps = 0;
  // Before every step's decision.
  std::function<void()> beforeStep;
  // After every step's decision (the run keeps its ledger there).
  std::function<void()> afterStep;

  int steps() const { return stepper_.frames; }
  // The running screen: currentScreen, or kSplashScreenId while the splash plays.
  int screen() const;
  // The screen before the running one (the last different one seen).
  int previousScreen() const { return previousScreen_; }
  // The page on top of the GUI's stack, 0 when none.
  int page() const;
  // The page is on top, has settled, and was not acted on within the retry gap.
  bool pageReady(int page) const;

  // Each action is logged; a target without an opaque pixel under the probe is a logged miss.
  bool clickGadget(int gadgetId, const std::string& what);
  bool clickCollider(tCollisionId id, std::uint32_t layers, float x, float y, float width, float height,
                     const std::string& what);
  bool clickImage(const TImagePtr& image, float x, float y, int frame, float scale, const std::string& what);
  // A target that shows nowhere on screen: logged and counted as a miss.
  void reportMiss(const std::string& what) { clickSpot(std::nullopt, what); }
  // Screens that take a click anywhere (the splash).
  void clickAnywhere(tGameSpot at, const std::string& what);
  void typeText(const std::u16string& text, const std::string& what);
  void pressKey(EKey key, const std::string& what);
  // A press at from, the pointer carried to `to` over moveSteps steps, and a release there: one
  // gesture over several steps, during which the policy is not asked.
  void drag(tGameSpot from, tGameSpot to, const std::string& what, int moveSteps = 8);
  bool gestureRunning() const { return !gesture_.empty(); }

  // This player plays a screen with its own policy instead of the registered one (a test's own
  // moves); takes effect at the screen's next visit.
  void usePolicy(int screenId, tPolicyFactory make) { ownPolicies_[screenId] = std::move(make); }

  const std::deque<tPlayerAction>& lastActions() const { return actions_; }
  int missedTargets() const { return missed_; }
  int actionCount() const { return actionCount_; }

  tProgress progress() const;
  tStuckPoint stuckPoint(const std::string& reason) const;

 private:
  void step();
  void followScreen();
  void followPage();
  bool clickSpot(const std::optional<tGameSpot>& spot, const std::string& what);
  void log(const std::string& what);

  tFrameStepper stepper_;
  tStuckWatchdog watchdog_;
  std::optional<std::string> stuckReason_;
  int stuckSince_ = 0;
  int lastScreen_ = -1000;
  int previousScreen_ = -1000;
  std::unique_ptr<tScreenPolicy> policy_;
  int lastPage_ = -1;
  int pageSince_ = 0;
  int pageActedAt_ = -1000000;
  std::map<int, tPolicyFactory> ownPolicies_;
  std::deque<std::function<void()>> gesture_;
  std::deque<tPlayerAction> actions_;
  int actionCount_ = 0;
  int missed_ = 0;
};

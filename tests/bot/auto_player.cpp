/*
 * Drives the game as a scripted player: the frame stepper calls step() once per frame, and each
 * step first consults the stuck watchdog, then notes screen and page changes, then either runs the
 * next queued part of a gesture or asks the current screen's policy to act. All clicks, keys and
 * drags go through helpers that stamp the page's last-action step and append to a bounded action
 * log, so pageReady() can hold a policy back after it acts. progress() and stuckPoint() read the
 * campaign state from the game's globals, for the watchdog and for the report taken when a run is
 * given up.
 */
#include "auto_player.h"

#include <cstdio>
#include <cstdlib>

#include "campaign/clue_cache.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "campaign/lineup.h"
#include "cardplay/solitaire.h"
#include "gui/gui.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"

namespace {

// A page is answered once it has been on top this long (its gadgets registered and faded in).
constexpr int kPageSettleSteps = 20;
// A page still on top this long after an answer is answered again (a click lost to a fade).
constexpr int kPageRetrySteps = 90;
constexpr int kDragHoldSteps = 3;

// Returns 0 when there is no crime handler or suspect list; progress() counts status 2 and
// stuckPoint() counts status 1.
int suspectsWithStatus(int status) {
  int n = 0;
  if (crimeHandler && crimeHandler->suspects)
    for (const auto& s : crimeHandler->suspects->List) n += s->Status == status ? 1 : 0;
  return n;
}

}  // namespace

// Leaves out reason, step, screen, page and lastActions.
bool tStuckPoint::sameCampaignAs(const tStuckPoint& o) const {
  return caseNumber == o.caseNumber && day == o.day && cash == o.cash && requiredCash == o.requiredCash &&
         cluesHeld == o.cluesHeld && cluesLeft == o.cluesLeft && suspectsLeft == o.suspectsLeft &&
         openScenes == o.openScenes;
}

bool tStuckPoint::samePlaceAs(const tStuckPoint& o) const {
  return sameCampaignAs(o) && step == o.step && screen == o.screen && page == o.page;
}

tAutoPlayer::tAutoPlayer(tPlayPlan plan, int clockStart, tWatchdogLimits limits)
    : plan(std::move(plan)), stepper_(clockStart), watchdog_(std::move(limits)) {
  // Cleared again in the destructor, so the stepper never calls into a destroyed player.
  stepper_.everyFrame = [this] { step(); };
}

tAutoPlayer::~tAutoPlayer() { stepper_.everyFrame = nullptr; }

int tAutoPlayer::screen() const { return splashRunning ? kSplashScreenId : currentScreen; }

int tAutoPlayer::page() const { return gui && !gui->visiblePages.empty() ? gui->visiblePages.back()->pageID : 0; }

// Example: a page that came up at step 100 is ready from step 120; after an action at 130 it is
// ready again only from 220 if it is still on top.
bool tAutoPlayer::pageReady(int wanted) const {
  return page() == wanted && steps() - pageSince_ >= kPageSettleSteps && steps() - pageActedAt_ >= kPageRetrySteps;
}

// The watchdog is observed only until it names a reason; stuckSince_ then stays at that step and
// the throw follows stuckDelaySteps later, e.g. a reason at step 500 with a delay of 5 throws at
// 505, or in the same step when the delay is 0.
void tAutoPlayer::step() {
  if (!stuckReason_) {
    stuckReason_ = watchdog_.observe(progress(), steps());
    stuckSince_ = steps();
    if (stuckReason_ && onWatchdog) onWatchdog();
  }
  if (stuckReason_ && steps() >= stuckSince_ + stuckDelaySteps) {
    const tStuckPoint point = stuckPoint(*stuckReason_);
    if (onStuck) onStuck(point);
    throw tRunStuck{point};
  }
  if (beforeStep) beforeStep();
  followScreen();
  followPage();
  // While a gesture is queued, one part runs per step and the policy is not asked.
  if (!gesture_.empty()) {
    const std::function<void()> part = std::move(gesture_.front());
    gesture_.pop_front();
    part();
  } else if (policy_) {
    policy_->step(*this);
  }
  if (afterStep) afterStep();
}

// A test's own factory wins over the registered one; either way a fresh policy is made and entered
// once per visit, and a screen with neither leaves no policy.
void tAutoPlayer::followScreen() {
  const int now = screen();
  if (now == lastScreen_) return;
  previousScreen_ = lastScreen_;
  lastScreen_ = now;
  const auto own = ownPolicies_.find(now);
  const auto& registered = screenPolicies();
  const auto it = registered.find(now);
  if (own != ownPolicies_.end()) {
    policy_ = own->second();
  } else {
    policy_ = it == registered.end() ? nullptr : it->second();
  }
  if (policy_) policy_->enter(*this);
}

void tAutoPlayer::followPage() {
  const int now = page();
  if (now == lastPage_) return;
  lastPage_ = now;
  pageSince_ = steps();
  // A new page must settle anew, and the previous page's last action does not hold it back.
  pageActedAt_ = -1000000;
}

void tAutoPlayer::log(const std::string& what) {
  actions_.push_back({steps(), screen(), page(), what});
  // Only the last kActionsKept actions are kept, while actionCount_ counts every one.
  if (actions_.size() > kActionsKept) actions_.pop_front();
  ++actionCount_;
  if (std::getenv("AUTO_PLAYER_TRACE")) std::fprintf(stderr, "%d %d %d %s\n", steps(), screen(), page(), what.c_str());
}

bool tAutoPlayer::clickSpot(const std::optional<tGameSpot>& spot, const std::string& what) {
  // Stamped on a miss too, so a missed target is retried only after the retry gap.
  pageActedAt_ = steps();
  if (!spot) {
    ++missed_;
    log("missed (no opaque pixel): " + what);
    return false;
  }
  clickAt(*spot);
  log(what + " at (" + std::to_string(int(spot->x)) + ", " + std::to_string(int(spot->y)) + ")");
  return true;
}

bool tAutoPlayer::clickGadget(int gadgetId, const std::string& what) {
  return clickSpot(gadgetSpot(gadgetId), what + " [gadget " + std::to_string(gadgetId) + "]");
}

bool tAutoPlayer::clickCollider(tCollisionId id, std::uint32_t layers, float x, float y, float width, float height,
                                const std::string& what) {
  return clickSpot(opaqueSpotOf(id, layers, x, y, width, height), what);
}

bool tAutoPlayer::clickImage(const TImagePtr& image, float x, float y, int frame, float scale,
                             const std::string& what) {
  return clickSpot(imageSpot(image, x, y, frame, scale), what);
}

void tAutoPlayer::clickAnywhere(tGameSpot at, const std::string& what) { clickSpot(at, what); }

void tAutoPlayer::typeText(const std::u16string& text, const std::string& what) {
  pageActedAt_ = steps();
  ScriptTypeText(text);
  log(what);
}

void tAutoPlayer::pressKey(EKey key, const std::string& what) {
  pageActedAt_ = steps();
  ScriptKey(key);
  log(what);
}

void tAutoPlayer::drag(tGameSpot from, tGameSpot to, const std::string& what, int moveSteps) {
  pageActedAt_ = steps();
  log(what + " from (" + std::to_string(int(from.x)) + ", " + std::to_string(int(from.y)) + ") to (" +
      std::to_string(int(to.x)) + ", " + std::to_string(int(to.y)) + ")");
  movePointer(from);
  holdButton(true);
  // Held still for a moment first, as a hand does: the GUI takes a held button only from the
  // step after the press.
  for (int i = 0; i < kDragHoldSteps; ++i) gesture_.push_back([] {});
  // Example: moveSteps 8 queues moves at 1/8, 2/8 up to exactly `to`, after three still steps; the
  // release follows one step after the last move. With moveSteps 0 the button is released at
  // `from`.
  for (int i = 1; i <= moveSteps; ++i) {
    const float t = float(i) / float(moveSteps);
    gesture_.push_back([from, to, t] { movePointer({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}); });
  }
  gesture_.push_back([] { holdButton(false); });
}

void tAutoPlayer::onLevelResult(int result) {
  ++levelResults;
  // Only a completed level that also gave a clue or reached the cash goal sets computerDue.
  if ((result & RESULT_STATUS_MASK) == LEVEL_COMPLETE && (result & (RESULT_CLUE | RESULT_CASH_GOAL)) != 0)
    memory.computerDue = true;
}

tProgress tAutoPlayer::progress() const {
  tProgress p;
  p.screen = screen();
  p.levelResults = levelResults;
  // Without a current player the case, day, cash and clue fields stay at their defaults.
  if (currentPlayer) {
    p.caseNumber = currentPlayer->currentLevel;
    p.day = currentPlayer->currentDay;
    p.cash = currentPlayer->cash;
    p.cluesHeld = int(currentPlayer->clues.size());
  }
  p.suspectsRuledOut = suspectsWithStatus(2);
  return p;
}

tStuckPoint tAutoPlayer::stuckPoint(const std::string& reason) const {
  const tProgress p = progress();
  tStuckPoint s;
  s.reason = reason;
  s.step = steps();
  s.screen = p.screen;
  s.page = page();
  s.caseNumber = p.caseNumber;
  s.day = p.day;
  s.cash = p.cash;
  s.requiredCash = currentPlayer ? currentPlayer->requiredCash : 0;
  s.cluesHeld = p.cluesHeld;
  s.cluesLeft = crimeHandler && crimeHandler->clueCache ? int(crimeHandler->clueCache->cache.size()) : 0;
  s.suspectsLeft = suspectsWithStatus(1);
  s.openScenes = crimeScenes ? crimeScenes->clickableSceneCount : 0;
  // Copies at most kActionsKept actions, oldest first.
  s.lastActions.assign(actions_.begin(), actions_.end());
  return s;
}

/*
 * Keeps the step at which the screen and the campaign last changed, comparing each observation
 * with the one before, and reports once either gap passes its limit. The first observation only
 * seeds both clocks and never reports.
 */
#include "stuck_watchdog.h"

int tStuckWatchdog::screenLimit(int screen) const {
  const auto it = limits_.perScreen.find(screen);
  return it == limits_.perScreen.end() ? limits_.screenSteps : it->second;
}

std::optional<std::string> tStuckWatchdog::observe(const tProgress& now, int step) {
  if (!last_) {
    last_ = now;
    screenSince_ = campaignSince_ = step;
    return std::nullopt;
  }
  const bool campaignMoved = !last_->sameCampaign(now);
  if (campaignMoved) campaignSince_ = step;
  // A campaign change also restarts the screen clock. For example, with a limit of 2500 and the
  // clock at 100, step 2600 passes and step 2601 reports.
  if (campaignMoved || last_->screen != now.screen) screenSince_ = step;
  last_ = now;
  if (step - screenSince_ > screenLimit(now.screen))
    return "no progress on screen " + std::to_string(now.screen) + " for " + std::to_string(step - screenSince_) +
           " steps";
  if (step - campaignSince_ > limits_.campaignSteps)
    return "no campaign progress for " + std::to_string(step - campaignSince_) + " steps (screens changed, nothing else)";
  return std::nullopt;
}

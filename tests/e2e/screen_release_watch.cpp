/*
 * Keeps weak references to every screen global it has seen and, whenever the current screen
 * changes, reports each judged object still alive unless it is one of the current globals and its
 * owner may run inside the arriving screen. look() is the only entry: each frame it passes every
 * global to remember(), and it calls checkOnArrival() only when currentScreen differs from the
 * previous frame's. Objects recorded on the first look are judged only if their owner runs inside
 * the screen current at that moment.
 */
#include "screen_release_watch.h"

#include <utility>

#include "campaign/charge_sheet.h"
#include "campaign/game_map.h"
#include "campaign/intro.h"
#include "campaign/newspaper.h"
#include "campaign/outro.h"
#include "cardplay/game_stats.h"
#include "cardplay/solitaire.h"
#include "gui/front_end.h"
#include "gui/screen_registry.h"
#include "shell/current_screen.h"

namespace {

// Each screen global with the screen that owns it.
std::vector<std::pair<int, std::shared_ptr<const void>>> screenObjects() {
  return {{SCREEN_FRONTEND, frontEnd},      {SCREEN_INTRO, intro},       {SCREEN_NEWSPAPER, newsPaper},
          {SCREEN_MAP, gameMap},            {SCREEN_LEVEL, solitaire},   {SCREEN_LEVEL, gameStats},
          {SCREEN_CHARGESHEET, chargeSheet}, {SCREEN_OUTRO, outro}};
}

// Headquarters and the computer run inside the map; a level is played from it. The front end
// keeps its object until its next visit replaces it.
bool runsInside(int screen, int owner) {
  // The front end's object is excused on every screen, and each screen's own object is excused on
  // that screen.
  if (owner == screen || owner == SCREEN_FRONTEND) return true;
  return owner == SCREEN_MAP && (screen == SCREEN_HQ || screen == SCREEN_COMPUTER || screen == SCREEN_LEVEL);
}

}  // namespace

void tScreenReleaseWatch::remember(int screen, const std::shared_ptr<const void>& object, bool judged) {
  if (!object) return;
  for (const tSeen& s : seen_)
    if (!s.object.owner_before(object) && !object.owner_before(s.object)) return;
  seen_.push_back({screen, object, judged});
}

void tScreenReleaseWatch::checkOnArrival(int screen) {
  const auto current = screenObjects();
  for (const tSeen& s : seen_) {
    const std::shared_ptr<const void> alive = s.object.lock();
    // Expired objects were released in time; unjudged ones were alive at the first look and belong
    // to an earlier run.
    if (!alive || !s.judged) continue;
    bool allowed = false;
    for (const auto& [owner, object] : current)
      allowed |= object == alive && runsInside(screen, owner);
    if (!allowed)
      faults.push_back("an object of screen " + std::to_string(s.screen) + " alive when screen " +
                       std::to_string(screen) + " came up");
  }
}

void tScreenReleaseWatch::look() {
  for (const auto& [owner, object] : screenObjects())
    remember(owner, object, !firstLook_ || runsInside(currentScreen, owner));
  firstLook_ = false;
  if (currentScreen == lastScreen_) return;
  lastScreen_ = currentScreen;
  if (currentScreen != SCREEN_NONE) checkOnArrival(currentScreen);
}

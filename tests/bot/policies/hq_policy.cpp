// Police headquarters: on the way in the monitor opens the police computer; back from the
// computer, the exit button leads to the map.
#include "../auto_player.h"
#include "campaign/game_map.h"
#include "campaign/hq_exit_button.h"
#include "campaign/police_hq.h"
#include "gui/screen_registry.h"

namespace {

constexpr float kMonitorX = 0, kMonitorY = 213;
// Steps between two clicks, so a click lost to a fade is tried again as a press of its own.
constexpr int kClickGap = 30;

class tHeadquartersPolicy final : public tScreenPolicy {
 public:
  void step(tAutoPlayer& player) override {
    if (!gameMap || !gameMap->hq) return;
    tPoliceHQ& hq = *gameMap->hq;
    if (hq.fader.fadeStatus != 0 || hq.isPaused || hq.BACKTOMAP || hq.TOCOMPUTER || player.steps() < nextClickAt_)
      return;
    nextClickAt_ = player.steps() + kClickGap;
    if (player.previousScreen() == SCREEN_COMPUTER) {
      player.clickImage(hq.exitButton->IMG, float(hq.exitButton->x), float(hq.exitButton->y), 0, 1,
                        "leave headquarters for the map");
    } else {
      player.clickImage(hq.imgMonitorHighlight, kMonitorX, kMonitorY, 0, 1, "the monitor to the police computer");
    }
  }

 private:
  int nextClickAt_ = 0;
};

const tPolicyRegistration hqPolicyRegistration{SCREEN_HQ, [] { return std::make_unique<tHeadquartersPolicy>(); }};

}  // namespace

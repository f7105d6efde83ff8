// The city map: the first open scene's pin in the window is clicked where no edge pointer's badge
// covers it (a pin by the window's edge may lie half under one); with none in the window, the
// map scrolls by the first open scene's edge pointer (whichever badge the game finds under the
// pointer there: edge pointers may cover one another, and any open scene will do); after a level that gave a clue or reached the cash goal, and once no
// scene is left, the magnifier leads to the police computer; on the map of every few cases, and
// once the run has given its verdicts, the player leaves for the main menu.
#include "../auto_player.h"
#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "profiles/player_profile.h"
#include "support/map_spots.h"

namespace {

constexpr int kMapMenuButton = 2000;
constexpr int kResumeMapFromPause = 1124;
constexpr int kConfirmLeave = 1131;
// Steps between two moves, so each click is a press of its own and the camera starts moving.
constexpr int kMapMoveGap = 6;

class tMapPolicy final : public tScreenPolicy {
 public:
  void step(tAutoPlayer& player) override {
    if (player.pageReady(PAGE_LEAVE_CONFIRM)) {
      player.clickGadget(kConfirmLeave, "confirm leaving for the main menu");
    } else if (player.pageReady(PAGE_PAUSE_MENU)) {
      if (leaving_) {
        player.clickGadget(PAUSE_LEAVE, "leave the map for the main menu");
      } else {
        player.clickGadget(kResumeMapFromPause, "resume the map");
      }
    } else if (mapIsSettled() && player.steps() >= nextMoveAt_) {
      nextMoveAt_ = player.steps() + kMapMoveGap;
      move(player);
    }
  }

 private:
  void move(tAutoPlayer& player) {
    if (wantsMainMenu(player)) {
      if (player.pageReady(PAGE_MAP_MENU) && player.clickGadget(kMapMenuButton, "the map's menu button")) {
        leaving_ = true;
        player.memory.caseLeftToMenu = currentPlayer->currentLevel;
      }
      return;
    }
    const tCrimeScenePtr scene = firstScenePin();
    if (player.memory.computerDue || !scene) {
      const tMapHud& hud = *gameMap->mapHUD;
      player.clickImage(hud.imgHover, float(hud.magGlassX), 600, 0, 1, "the magnifier to the police computer");
      return;
    }
    if (const auto inView = uncoveredScenePinInView()) {
      player.clickAnywhere(inView->second, "the pin of node " + std::to_string(inView->first->levelScene.mapNodeID));
    } else if (const tCrimeScenePtr covered = firstScenePinInView()) {
      // Every pin in the window lies under a badge where it shows: the badge's scroll brings
      // another part of the map into the window.
      const tCoordPair at = gameMap->pinScreenPosition(*covered);
      player.clickImage(gameMap->mapGraphics->imgMapPin, float(at.x), float(at.y), 0, 1,
                        "the covered pin of node " + std::to_string(covered->levelScene.mapNodeID));
    } else {
      player.clickImage(gameMap->mapGraphics->imgNodePointer, float(int(scene->nodePointerX)),
                        float(int(scene->nodePointerY)), 0, 1,
                        "the edge pointer of node " + std::to_string(scene->levelScene.mapNodeID));
    }
  }

  static bool wantsMainMenu(const tAutoPlayer& player) {
    const int caseNumber = currentPlayer->currentLevel;
    if (player.runPlanned()) return true;
    const int every = player.plan.quitEveryCases;
    return every > 0 && caseNumber > 1 && (caseNumber - 1) % every == 0 &&
           player.memory.caseLeftToMenu != caseNumber;
  }

  bool leaving_ = false;
  int nextMoveAt_ = 0;
};

const tPolicyRegistration mapPolicyRegistration{SCREEN_MAP, [] { return std::make_unique<tMapPolicy>(); }};

}  // namespace

// The police computer: the automatic button while it shows, else each culprit clue dragged to
// the suspect it rules out; the warrant once it shows; the case closed once its button shows and
// no scene is left; otherwise the power button leads back to headquarters.
#include "../auto_player.h"
#include "campaign/computer.h"
#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "campaign/police_hq.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"

namespace {

constexpr int kConfirmCloseCase = 3502;
// Steps between two moves: a rule-out's sound and panels settle, and each click is its own press.
constexpr int kComputerMoveGap = 30;

struct tMatch {
  tSuspectPanelPtr culpritClue;
  tSuspectPanelPtr suspect;
};

// A culprit clue and the suspect in the running whose clue the player holds with the same trait.
std::optional<tMatch> findMatch(const tComputer& computer) {
  for (const tSuspectPanelPtr& clue : computer.smallFelonPanel) {
    if (!clue || !clue->hasText() || clue->isLocked) continue;
    for (const tSuspectPanelPtr& suspect : computer.suspectPanels)
      if (!suspect->isLocked && suspect->playerHasClue && suspect->traitID == clue->traitID) return tMatch{clue, suspect};
  }
  return std::nullopt;
}

std::optional<tGameSpot> panelSpot(const tSuspectPanelPtr& panel) {
  const tPanelRect r = panel->screenRect();
  return opaqueSpotOf(tCollisionId(panel.get()), tComputer::kPanelLayer, r.x, r.y, r.width, r.height);
}

class tComputerPolicy final : public tScreenPolicy {
 public:
  void step(tAutoPlayer& player) override {
    if (player.pageReady(PAGE_CLOSE_CASE)) {
      player.clickGadget(kConfirmCloseCase, "confirm closing the case");
      return;
    }
    if (!gameMap || !gameMap->hq || !gameMap->hq->computer) return;
    tComputer& computer = *gameMap->hq->computer;
    if (computer.CONVICTED && !verdictCounted_) {
      verdictCounted_ = true;
      ++player.memory.verdicts;
    }
    if (computer.onState != tComputer::ON_IDLE || computer.CONVICTED || computer.isPaused ||
        computer.fader.fadeStatus != 0 || computer.felonClueHeld || computer.BACKTODESK || computer.BACKTOMENU ||
        player.steps() < nextMoveAt_)
      return;
    nextMoveAt_ = player.steps() + kComputerMoveGap;
    move(player, computer);
  }

 private:
  static void move(tAutoPlayer& player, tComputer& computer) {
    player.memory.computerDue = false;
    const tAssignClues& automatic = *computer.assignClues;
    const tWarrantButtons& warrant = *computer.warrantButtons;
    if (!computer.felonChar && automatic.visible) {
      player.clickImage(automatic.IMG, automatic.x, automatic.y, 0, automatic.scale, "the automatic clue button");
    } else if (computer.felonChar && (warrant.buttonID == 1 || noSceneLeft())) {
      player.clickImage(warrant.IMG, warrant.x, warrant.y, warrant.buttonID, warrant.scale,
                        warrant.buttonID == 1 ? "issue the warrant" : "close the case");
    } else if (const std::optional<tMatch> match = computer.felonChar ? std::nullopt : findMatch(computer)) {
      const auto from = panelSpot(match->culpritClue);
      const auto to = panelSpot(match->suspect);
      if (from && to) {
        player.drag(*from, *to, "a culprit clue to the suspect it rules out");
      } else {
        player.reportMiss("a culprit clue or its suspect shows on no panel");
      }
    } else {
      const tComputerOff& power = *computer.offButton;
      player.clickImage(power.IMG, float(power.x), float(power.y), 0, 1, "power the computer off");
    }
  }

  static bool noSceneLeft() { return crimeScenes && crimeScenes->clickableSceneCount == 0; }

  int nextMoveAt_ = 0;
  bool verdictCounted_ = false;
};

const tPolicyRegistration computerPolicyRegistration{SCREEN_COMPUTER, [] { return std::make_unique<tComputerPolicy>(); }};

}  // namespace

// The main menu: the run's player is created (help off) or picked, then the saved game is
// continued, or a new game started at the run's difficulty when there is none.
#include "../auto_player.h"
#include "app/game_main.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "profiles/player_profile.h"

namespace {

// Gadgets of the menus that the pages answer with.
constexpr int kPlay = 1005;
constexpr int kContinueSavedGame = 1143;
constexpr int kConfirmNewGame = 1163;
constexpr int kHelpOff = 1172;
constexpr int kEasierCases = 1271;
constexpr int kHarderCases = 1272;
constexpr int kQuitPageBack = 1022;

class tFrontEndPolicy final : public tScreenPolicy {
 public:
  void step(tAutoPlayer& player) override {
    const int page = player.page();
    if (!player.pageReady(page)) return;
    switch (page) {
      case PAGE_NEW_PLAYER: nameThePlayer(player); break;
      case PAGE_PLAYERS: pickThePlayer(player); break;
      case PAGE_MAIN: player.clickGadget(kPlay, "play"); break;
      case PAGE_SAVED_GAME:
        // A saved game is always continued; a finished campaign leaves none.
        player.clickGadget(kContinueSavedGame, "continue the saved game");
        break;
      case PAGE_CONFIRM_NEW_GAME: player.clickGadget(kConfirmNewGame, "confirm the new game"); break;
      case PAGE_HELP_CHOICE: player.clickGadget(kHelpOff, "help off"); break;
      case PAGE_DIFFICULTY:
        player.clickGadget(player.plan.difficulty == 0 ? kEasierCases : kHarderCases,
                           player.plan.difficulty == 0 ? "the easier cases" : "the harder cases");
        break;
      case PAGE_QUIT: player.clickGadget(kQuitPageBack, "stay in the game"); break;
      default: break;
    }
  }

 private:
  static void nameThePlayer(tAutoPlayer& player) {
    player.typeText(player.plan.playerName, "type the player's name");
    player.pressKey(EKey::ENTER, "confirm the name");
  }

  static void pickThePlayer(tAutoPlayer& player) {
    for (const int id : playerNameButtonIDs) {
      if (id != 0 && gui->GUIGetGadgetText(id) == player.plan.playerName) {
        player.clickGadget(id, "pick the player");
        return;
      }
    }
    player.clickGadget(BUTTON_NEW_PLAYER, "a new player");
  }
};

const tPolicyRegistration frontEndPolicyRegistration{SCREEN_FRONTEND, [] { return std::make_unique<tFrontEndPolicy>(); }};

}  // namespace

// The card level played greedily: a playable grid card if there is one, else the draw stack,
// and the exit card once the stack is empty; then the level-end page is left.
#include "../auto_player.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/solitaire.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "shell/screen_fader.h"

namespace {

constexpr std::uint32_t kStackLayer = 1;
constexpr std::uint32_t kGridLayer = 2;
// Steps between two moves on the table, so each click is a press of its own.
constexpr int kMoveGap = 6;
// Gadgets of the leave-level question and the pause page.
constexpr int kLeaveLevelAnyway = 3673;
constexpr int kResumeFromPause = 1124;
// Around a card's drawn centre: its face at the level's card scale.
constexpr float kCardHalfWidth = 40;
constexpr float kCardHalfHeight = 60;

class tCardLevelPolicy final : public tScreenPolicy {
 public:
  void enter(tAutoPlayer& player) override { nextMoveAt_ = 0; }

  void step(tAutoPlayer& player) override {
    if (player.pageReady(PAGE_LEVEL_END)) {
      player.clickGadget(LEVEL_END_CONTINUE, "leave the level-end page");
    } else if (player.pageReady(PAGE_LEAVE_LEVEL)) {
      player.clickGadget(kLeaveLevelAnyway, "leave the level with cards left");
    } else if (player.pageReady(PAGE_PAUSE_MENU)) {
      player.clickGadget(kResumeFromPause, "resume from the pause page");
    } else if (solitaire && tableIsSettled(*solitaire) && player.steps() >= nextMoveAt_) {
      nextMoveAt_ = player.steps() + kMoveGap;
      if (!clickPlayableCard(player)) clickStack(player);
    }
  }

 private:
  // A played card still falling onto the base pile is already its base card, so the next move
  // need not wait for it; a card still turning is not yet what a person sees.
  static bool tableIsSettled(const tSolitaire& level) {
    const tCardStack& stack = *level.table.stack;
    const tCardGrid& grid = *level.table.grid;
    return level.levelStatus() == LEVEL_RUNNING && !level.isPaused() && level.fader && level.fader->fadeStatus == 0 &&
           grid._initialFlipDone && grid.flippingCards.empty() && stack.backToStack.empty() && !stack.flippingCard;
  }

  static bool clickPlayableCard(tAutoPlayer& player) {
    const tCardGrid& grid = *solitaire->table.grid;
    for (const tCardPtr& card : grid.allCards()) {
      if (!card->isFaceUp() || !grid.isCardValid(*card)) continue;
      return player.clickCollider(reinterpret_cast<tCollisionId>(card.get()), kGridLayer, card->x - kCardHalfWidth,
                                  card->y - kCardHalfHeight, 2 * kCardHalfWidth, 2 * kCardHalfHeight,
                                  "play card " + std::to_string(card->cardValue));
    }
    return false;
  }

  // The stack's top back, or the exit card in its place once the stack is empty; both are drawn
  // with their right edge at the stack's x.
  static void clickStack(tAutoPlayer& player) {
    const tCardStack& stack = *solitaire->table.stack;
    const bool empty = stack.List.empty();
    const float right = empty ? float(stack.startX - stack.xOffset) : float(stack.topBackX());
    player.clickCollider(1, kStackLayer, right - 2 * kCardHalfWidth, float(stack.y) - kCardHalfHeight,
                         2 * kCardHalfWidth, 2 * kCardHalfHeight, empty ? "take the exit card" : "draw from the stack");
  }

  int nextMoveAt_ = 0;
};

const tPolicyRegistration cardLevelPolicyRegistration{SCREEN_LEVEL, [] { return std::make_unique<tCardLevelPolicy>(); }};

}  // namespace

/*
 * Drives the game through scripted pointer and key input, one step per frame: the frame stepper
 * calls frame(), which answers the top menu page once it has settled, runs the test's beforeMove
 * hook, and on a settled card table makes one move. Card play first follows tTablePlanner, a
 * depth-first search over the order in which grid cards are removed and stack cards drawn. Once a
 * plan is not found, or its card cannot be clicked, play stays greedy from then on. Free helpers
 * script the front end's pages and break out of a run that has reached its frame limit.
 */
#include "scripted_player.h"

#include <gtest/gtest.h>
#include "shell/screen_fader.h"

#include "campaign/game_map.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/solitaire.h"
#include "gui/front_end.h"
#include "gui/gui.h"
#include "gui/screen_registry.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/current_screen.h"
#include "support/undrawn_window.h"
#include "shell/screen_fader.h"

namespace {

// A page is answered once it has been on top this many frames (its gadgets have settled).
constexpr int kPageSettleFrames = 25;
// Frames between two moves on the table, so each click is a separate press.
constexpr int kMoveGap = 6;
// Collision layers probed by opaqueSpotOf: the stack's hit area is on kStackLayer, each grid
// card's on kGridLayer.
constexpr std::uint32_t kStackLayer = 1;
constexpr std::uint32_t kGridLayer = 2;

}  // namespace

// A plan for the table as it lies: which free card to play next (its uniqueID), or 0 to draw,
// found by a bounded search for a way to clear the grid; none when no clearing way was found.
class tTablePlanner {
 public:
  // Bit j of cover_[i] is set when card j's uniqueID, as text, is a key of card i's indices;
  // solve() lets card i be played only after every such card is removed.
  explicit tTablePlanner(const tCardTable& table) {
    for (const tCardPtr& c : table.grid->allCards()) cards_.push_back(c);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
      value_.push_back(cards_[i]->cardValue);
      std::uint64_t covers = 0;
      for (const auto& [id, coverer] : cards_[i]->indices) {
        for (std::size_t j = 0; j < cards_.size(); ++j)
          if (std::to_string(cards_[j]->uniqueID) == id) covers |= 1ull << j;
      }
      cover_.push_back(covers);
    }
    // Draws take the stack's values in List order, so the n-th draw puts stack_[n] on the base.
    for (const tCardPtr& c : table.stack->List) stack_.push_back(c->cardValue);
    const tCardPtr base = table.stack->basecard->baseCard();
    base_ = base ? base->cardValue : 0;
  }

  std::optional<int> nextMove() {
    // A grid of more than 60 cards gets no plan, which keeps every 1ull << i shift below 64.
    if (cards_.size() > 60) return std::nullopt;
    int first = -2;
    // first starts at -2; the top-level solve() sets it to the index of the first card to play, or
    // to -1 when the first move is a draw.
    if (!solve(0, 0, base_, &first)) return std::nullopt;
    return first == -1 ? 0 : cards_[std::size_t(first)]->uniqueID;
  }

 private:
  static bool adjoin(int a, int b) {
    // A card goes on the base when their values are one apart, as ace and king wrapped around, or
    // when the base is wild; for example 4 on 5, 13 on 1 and any card on CARD_VALUE_WILD, but not
    // 5 on 7.
    return b == CARD_VALUE_WILD || std::abs(a - b) == 1 || (a == 1 && b == 13) || (a == 13 && b == 1);
  }
  bool solve(std::uint64_t removed, std::size_t drawn, int base, int* first) {
    // The mask of all cards; for 3 cards (1 << 3) - 1 gives 0b111, while 64 cards need ~0ull
    // because the shift would overflow.
    const std::uint64_t all = cards_.size() == 64 ? ~0ull : (1ull << cards_.size()) - 1;
    if (removed == all) return true;
    // The node budget counts over the whole search of one planner, which is built afresh for each
    // move.
    if (++nodes_ > 400000) return false;
    const std::string key = std::to_string(removed) + "/" + std::to_string(drawn) + "/" + std::to_string(base);
    // A state is inserted before it is explored, and a success returns straight up the chain, so
    // meeting a key again means that state already led nowhere.
    if (!failed_.insert(key).second) return false;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
      const std::uint64_t bit = 1ull << i;
      // Skip cards already removed, cards still under an unremoved card, and cards that do not
      // adjoin the base.
      if ((removed & bit) || (cover_[i] & ~removed) || !adjoin(value_[i], base)) continue;
      if (solve(removed | bit, drawn, value_[i], nullptr)) {
        if (first) *first = int(i);
        return true;
      }
    }
    // Cards are tried before a draw, so a draw is planned only when no free card leads to a clear
    // grid.
    if (drawn < stack_.size() && solve(removed, drawn + 1, stack_[drawn], nullptr)) {
      if (first) *first = -1;
      return true;
    }
    return false;
  }

  std::vector<tCardPtr> cards_;
  std::vector<int> value_;
  std::vector<std::uint64_t> cover_;
  std::vector<int> stack_;
  int base_ = 0;
  long nodes_ = 0;
  std::set<std::string> failed_;
};

// The last of visiblePages is taken as the top page.
int topPage() { return gui && !gui->visiblePages.empty() ? gui->visiblePages.back()->pageID : 0; }

void leaveStuckRun() {
  ADD_FAILURE() << "stuck on screen " << currentScreen << ", page " << topPage();
  // Every request that fits the current state is made, so a run stuck in the level, on the map or
  // in the front end is pushed onward.
  if (solitaire) solitaire->requestBackToMap();
  if (currentScreen == SCREEN_MAP && gameMap) gameMap->requestBackToMenu();
  if (currentScreen == SCREEN_FRONTEND && frontEnd) frontEnd->startGame(tFrontEnd::CONTINUE_GAME);
}

void answerFirstStartWithANewGame(tScriptedPlayer& player, const std::u16string& name) {
  // The handlers capture name by value, since they run on later frames after this call has
  // returned; player is captured by reference and must outlive the run.
  player.onPage[3] = [name] {
    ScriptTypeText(name);
    ScriptKey(EKey::ENTER);
  };
  player.onPage[1] = [&player] { player.clickGadget(1005); };
  player.onPage[41] = [&player] { player.clickGadget(1172); };  // no help pop-ups
  player.onPage[42] = [&player] { player.clickGadget(1271); };
}

void answerWithContinue(tScriptedPlayer& player) {
  player.onPage[1] = [&player] { player.clickGadget(1005); };
  player.onPage[6] = [&player] { player.clickGadget(1143); };
}

tScriptedPlayer::tScriptedPlayer() {
  // The stepper calls frame() once per frame; the destructor clears this hook before the player is
  // gone.
  stepper_.everyFrame = [this] { frame(); };
}

tScriptedPlayer::~tScriptedPlayer() {
  stepper_.everyFrame = nullptr;
  if (drawNothing) showWindowDrawn();
}

bool tScriptedPlayer::clickGadget(int id) {
  const auto spot = gadgetSpot(id);
  if (!spot) {
    misses.push_back("gadget " + std::to_string(id));
    return false;
  }
  clickAt(*spot);
  return true;
}

void tScriptedPlayer::frame() {
  // Checked every frame, so a window made after a restart is hidden as well.
  if (drawNothing && !IsWindowShowingNothing()) hideWindowUndrawn();
  answerPages();
  // When beforeMove returns true, neither the planned move nor onLevelFrame runs this frame.
  if (beforeMove && beforeMove()) return;
  if (currentScreen == SCREEN_LEVEL && solitaire) {
    if (playCards) playLevel();
    if (onLevelFrame) onLevelFrame();
  }
}

void tScriptedPlayer::answerPages() {
  const int top = topPage();
  // A new top page restarts the settle count and forgets any earlier answer to that page.
  if (top != lastTop_) {
    lastTop_ = top;
    topSince_ = stepper_.frames;
    // A page that closed may come again later (the level end after a retry).
    answered_.erase(top);
  }
  pagesSeen.insert(top);
  // Equality, not at least, fires on exactly the 25th frame on top; answered_ keeps a handler from
  // running twice while the page stays.
  if (stepper_.frames - topSince_ != kPageSettleFrames || answered_.count(top)) return;
  const auto action = onPage.find(top);
  if (action == onPage.end()) return;
  answered_.insert(top);
  action->second();
}

bool tScriptedPlayer::tableIsSettled() const {
  const tSolitaire& level = *solitaire;
  const tCardStack& stack = *level.table.stack;
  const tCardGrid& grid = *level.table.grid;
  // Moves wait until the level runs unpaused, the fade is done, the opening flip has finished and
  // no card is flipping, falling or going back to the stack.
  return level.levelStatus() == LEVEL_RUNNING && !level.isPaused() && level.fader && level.fader->fadeStatus == 0 &&
         grid._initialFlipDone && grid.flippingCards.empty() && stack.fallingCards.empty() &&
         stack.backToStack.empty() && !stack.flippingCard;
}

void tScriptedPlayer::playLevel() {
  if (stepper_.frames < nextMoveAt_ || !tableIsSettled()) return;
  // With kMoveGap 6, a move at frame 100 means the next one no earlier than frame 106.
  nextMoveAt_ = stepper_.frames + kMoveGap;
  // Follow a clearing plan while one exists; otherwise play greedily.
  if (!planFailed_) {
    // The plan is searched again from the table as it lies, so each move follows the current
    // state.
    const std::optional<int> move = tTablePlanner(solitaire->table).nextMove();
    if (move) {
      if (*move == 0) {
        clickStack();
        return;
      }
      if (clickCard(*move)) return;
    }
    // Reached when no plan exists or its card had no clickable pixel; greedy play takes over for
    // this player from then on.
    planFailed_ = true;
  }
  if (clickPlayableCard()) return;
  clickStack();
}

bool tScriptedPlayer::clickPlayableCard() {
  const tCardGrid& grid = *solitaire->table.grid;
  for (const tCardPtr& card : grid.allCards()) {
    if (!card->isFaceUp() || !grid.isCardValid(*card)) continue;
    const auto spot = opaqueSpotOf(reinterpret_cast<tCollisionId>(card.get()), kGridLayer, card->x - 40,
                                   card->y - 60, 80, 120);
    if (!spot) continue;
    clickAt(*spot);
    ++cardsClicked;
    return true;
  }
  return false;
}

bool tScriptedPlayer::clickCard(int uniqueID) {
  const tCardPtr card = solitaire->table.grid->_getCardWithUniqueID(uniqueID, false);
  if (!card) return false;
  const auto spot = opaqueSpotOf(reinterpret_cast<tCollisionId>(card.get()), kGridLayer, card->x - 40, card->y - 60, 80, 120);
  if (!spot) {
    misses.push_back("card " + std::to_string(uniqueID));
    return false;
  }
  clickAt(*spot);
  ++cardsClicked;
  return true;
}

bool tScriptedPlayer::clickStack() {
  const tCardStack& stack = *solitaire->table.stack;
  // The probe box is 80 by 120 and ends at the stack's right edge: the back of its top card, or
  // startX - xOffset once the list is empty.
  const float right = stack.List.empty() ? float(stack.startX - stack.xOffset) : float(stack.topBackX());
  const auto spot = opaqueSpotOf(1, kStackLayer, right - 80, float(stack.y) - 60, 80, 120);
  if (!spot) {
    misses.push_back("stack");
    return false;
  }
  clickAt(*spot);
  // A click on an empty stack is counted as the exit card.
  if (stack.List.empty()) exitCardClicked = true;
  ++stackClicks;
  return true;
}

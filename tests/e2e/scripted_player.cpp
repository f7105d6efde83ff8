#include "scripted_player.h"
#include "shell/screen_fader.h"

#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/solitaire.h"
#include "gui/gui.h"
#include "gui/screen_registry.h"
#include "shell/current_screen.h"
#include "shell/screen_fader.h"

namespace {

// A page is answered once it has been on top this many frames (its gadgets have settled).
constexpr int kPageSettleFrames = 25;
// Frames between two moves on the table, so each click is a separate press.
constexpr int kMoveGap = 6;
constexpr std::uint32_t kStackLayer = 1;
constexpr std::uint32_t kGridLayer = 2;

}  // namespace

int topPage() { return gui && !gui->visiblePages.empty() ? gui->visiblePages.back()->pageID : 0; }

tScriptedPlayer::tScriptedPlayer() {
  stepper_.everyFrame = [this] { frame(); };
}

tScriptedPlayer::~tScriptedPlayer() { stepper_.everyFrame = nullptr; }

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
  answerPages();
  if (beforeMove && beforeMove()) return;
  if (currentScreen == SCREEN_LEVEL && solitaire) {
    if (playCards) playLevel();
    if (onLevelFrame) onLevelFrame();
  }
}

void tScriptedPlayer::answerPages() {
  const int top = topPage();
  if (top != lastTop_) {
    lastTop_ = top;
    topSince_ = stepper_.frames;
    // A page that closed may come again later (the level end after a retry).
    answered_.erase(top);
  }
  pagesSeen.insert(top);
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
  return level.levelStatus() == LEVEL_RUNNING && !level.isPaused() && level.fader && level.fader->fadeStatus == 0 &&
         grid._initialFlipDone && grid.flippingCards.empty() && stack.fallingCards.empty() &&
         stack.backToStack.empty() && !stack.flippingCard;
}

void tScriptedPlayer::playLevel() {
  if (stepper_.frames < nextMoveAt_ || !tableIsSettled()) return;
  nextMoveAt_ = stepper_.frames + kMoveGap;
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

bool tScriptedPlayer::clickStack() {
  const tCardStack& stack = *solitaire->table.stack;
  const float right = stack.List.empty() ? float(stack.startX - stack.xOffset) : float(stack.topBackX());
  const auto spot = opaqueSpotOf(1, kStackLayer, right - 80, float(stack.y) - 60, 80, 120);
  if (!spot) {
    misses.push_back("stack");
    return false;
  }
  clickAt(*spot);
  if (stack.List.empty()) exitCardClicked = true;
  ++stackClicks;
  return true;
}

// A seasoned detective plays the scene with every tool of the bottom bar, all through the pointer:
// fires a bullet and undoes it, holds the scanner, reveals, lays a wild card, spins the prize
// wheel, ends by the exit card, retries, and quits from the pause page. Pictures of each stage
// are kept under build/screenshots.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "app/game_main.h"
#include "cardplay/ammo_clip.h"
#include "cardplay/bonus_wheel.h"
#include "cardplay/bonus_wheel_icon.h"
#include "cardplay/card_graphics.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/cash_text.h"
#include "cardplay/fireworks.h"
#include "cardplay/game_hud.h"
#include "cardplay/power_ups.h"
#include "cardplay/scanner.h"
#include "cardplay/sidebar.h"
#include "cardplay/solitaire.h"
#include "gui/gui.h"
#include "gui/screen_registry.h"
#include "profiles/player_profile.h"
#include "scripted_player.h"
#include "shell/current_screen.h"
#include "shell/info_box.h"
#include "shell/level_end_icons.h"
#include "shell/screen_fader.h"
#include "support/game_folder.h"

namespace {

// Checked in onLevelFrame; past it the script fails and sends the level back to the map.
constexpr int kSeasonedFrameLimit = 30000;

// One move of the script: it acts, then waits until done() holds (or gives up after a while).
struct tMove {
  const char* name;
  // act runs once per try; done is then asked every frame until it holds.
  std::function<void(tSolitaire&)> act;
  std::function<bool(tSolitaire&)> done;
};

class SeasonedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!startScratchGame(game)) GTEST_SKIP() << "the generated game folder is not built";
    // The profile is reset first, so the seasoned values below are the only changes to it.
    currentPlayer->Reset();
    currentPlayer->rank = 6;
    currentPlayer->rankProgress = 100;
    currentPlayer->cash = 900;
    currentPlayer->powerUpActive = {1, 1, 1, 1, 1};
    // Counts per power-up slot; reveal starts at 3, so the reveal move's done test of 2 means
    // exactly one use.
    currentPlayer->powerUpNum = {5, 1, 0, 3, 3};
    currentPlayer->hasGun = 1;
    currentPlayer->bullets = {{"3", "3"}, {"5", "5"}, {"8", "8"}};
    // With 0 the level-end continue does not ask; the continue move sets it to 1 to bring up the
    // question page.
    currentPlayer->confirmContinue = 0;
    currentPlayer->cardColor = 4;
    // Card backs are loaded for colour 4 to match cardColor.
    cardGraphics->loadCardBacks(4);
    tScreenLoopScreens& screens = screenLoopScreens();
    screens = {};
  }

  std::optional<tScratchGame> game;
};

tGameSpot slotSpot(tSolitaire& level, int index) {
  tPowerUps& row = *level.gameHUD->powerUps;
  const auto gauge = row.gauge(index);
  // Probes frame 0 of the bar's image at the gauge's position; with no opaque pixel, the failure
  // is recorded and the gauge's corner is clicked instead.
  const auto spot = imageSpot(row.IMG, float(gauge->x), float(gauge->y), 0);
  EXPECT_TRUE(spot) << "power-up slot " << index;
  return spot.value_or(tGameSpot{float(gauge->x), float(gauge->y)});
}

}  // namespace

TEST_F(SeasonedRun, EveryToolOfTheBarThenARetryAndAQuitFromThePausePage) {
  const auto startBullets = currentPlayer->bullets;
  tScriptedPlayer player;
  // Only the script below acts; the player answers pages but plays no cards itself.
  player.playCards = false;
  std::vector<std::string> done;
  int firedValue = 0;
  bool scannerWasOn = false;
  int facedownBeforeReveal = 0;
  bool retried = false;
  std::vector<std::string> pictures;

  auto picture = [&](const std::string& name) {
    pictures.push_back(keepScreenshot(name));
  };
  auto settled = [](tSolitaire& level) {
    const tCardStack& stack = *level.table.stack;
    // The same conditions as the player's tableIsSettled(), without the level status and pause
    // checks, so the retry move can test the status itself.
    return level.fader->fadeStatus == 0 && level.table.grid->_initialFlipDone && level.table.grid->flippingCards.empty() &&
           stack.fallingCards.empty() && !stack.flippingCard && stack.backToStack.empty();
  };
  auto faceDown = [](tSolitaire& level) {
    int n = 0;
    // Status 0 is counted as a face-down card.
    for (const tCardPtr& c : level.table.grid->allCards()) n += c->Status == 0;
    return n;
  };

  std::vector<tMove> moves = {
      {"deal", [&](tSolitaire&) { picture("level_deal"); }, [&](tSolitaire&) { return true; }},
      {"aim at the 5 of the clip",
       [&](tSolitaire& level) {
         tAmmoClip& clip = *level.gameHUD->clip;
         // Probes collision id 5 on layer 16 in a 24 by 40 box centred on the clip's slot for 5,
         // reaching 20 above the clip's y.
         const auto spot = opaqueSpotOf(5, 16, float(clip.slotX(5) - 12), float(clip.y - 20), 24, 40);
         ASSERT_TRUE(spot) << "the 5 in the clip";
         movePointer(*spot);
       },
       [](tSolitaire& level) { return level.gameHUD->clip->mouseOver == 5; }},
      {"fire it",
       [&](tSolitaire& level) {
         firedValue = 5;
         // The pointer already rests on the 5 from the previous move, so this press fires it.
         pressAndRelease();
       },
       [](tSolitaire& level) { return level.table.stack->basecard->baseCard()->cardValue == 5; }},
      {"undo the shot", [&](tSolitaire& level) { clickAt(slotSpot(level, POWERUP_UNDO)); },
       [](tSolitaire& level) { return level.gameHUD->clip->holds(5); }},
      {"hold the scanner",
       [&](tSolitaire& level) {
         movePointer(slotSpot(level, POWERUP_SCANNER));
         // The button stays down until the next move lets go, and scannerWasOn latches, because
         // the scanner is seen on only while it is held.
         holdButton(true);
       },
       [&](tSolitaire& level) { return scannerWasOn = scannerWasOn || level.scanner->isOn; }},
      {"let go of it", [&](tSolitaire&) { holdButton(false); }, [](tSolitaire& level) { return !level.scanner->isOn; }},
      {"reveal",
       [&](tSolitaire& level) {
         // Counted before the click, so the later check proves that there were cards to reveal.
         facedownBeforeReveal = faceDown(level);
         clickAt(slotSpot(level, POWERUP_REVEAL));
       },
       [&](tSolitaire& level) { return currentPlayer->powerUpNum[POWERUP_REVEAL] == 2 && settled(level); }},
      {"wild card", [&](tSolitaire& level) { clickAt(slotSpot(level, POWERUP_WILDCARD)); },
       [](tSolitaire& level) { return level.table.stack->basecard->baseCard()->cardValue == CARD_VALUE_WILD; }},
      {"play a card on it",
       [&](tSolitaire& level) {
         for (const tCardPtr& c : level.table.grid->allCards()) {
           // Covered or face-down cards cannot be played on the wild base.
           if (!c->isFaceUp() || c->isCovered()) continue;
           if (auto spot = opaqueSpotOf(reinterpret_cast<tCollisionId>(c.get()), 2, c->x - 40, c->y - 60, 80, 120)) {
             clickAt(*spot);
             return;
           }
         }
         ADD_FAILURE() << "no free card";
       },
       [](tSolitaire& level) { return level.table.grid->cardsOut < level.table.grid->cardsAtStart; }},
      {"bars and cash", [&](tSolitaire& level) {},
       [&](tSolitaire& level) {
         // The picture waits for cash text to show and for the run counter to stop moving.
         if (level.cashText->List.empty() || level.runCounter->leftMoving) return false;
         picture("level_play");
         return true;
       }},
      {"aim at the wheel token",
       [&](tSolitaire& level) {
         tBonusWheelIcon& icon = *level.gameHUD->bonusWheel;
         // Setting available gives the icon a token, so the wheel can be opened without earning
         // one.
         icon.available = 1;  // given its token
         const auto spot = imageSpot(icon.IMG, float(icon.x), float(icon.y), 1);
         ASSERT_TRUE(spot);
         movePointer(*spot);
       },
       [](tSolitaire& level) { return level.gameHUD->bonusWheel->mouseOver != 0; }},
      {"open the wheel", [&](tSolitaire&) { pressAndRelease(); },
       [](tSolitaire& level) { return level.bonusWheel->State == WHEEL_OPEN; }},
      {"aim at stop",
       [&](tSolitaire& level) {
         // Frame 2 of the wheel's button images, at the wheel's position, is taken as the stop
         // button.
         const auto spot = imageSpot(cardGraphics->imgWheelButtons, level.bonusWheel->x, level.bonusWheel->y, 2);
         ASSERT_TRUE(spot);
         movePointer(*spot);
       },
       [](tSolitaire& level) { return level.bonusWheel->buttonOver == WHEEL_BUTTON_STOP; }},
      {"stop it", [&](tSolitaire&) { pressAndRelease(); },
       [&](tSolitaire& level) {
         // The prize box's close handle appears once the wheel has stopped.
         if (!level.bonusWheel->ibClose) return false;
         picture("level_wheel_prize");
         return true;
       }},
      {"aim at the box's close button",
       [&](tSolitaire& level) {
         // The prize box is the info box now shown.
         const auto box = level.infoBoxes->currentInfoBox;
         ASSERT_TRUE(box);
         const auto spot = imageSpot(box->imgClose, float(box->closeX), float(box->closeY), 0);
         ASSERT_TRUE(spot) << "the box's close button";
         movePointer(*spot);
       },
       [](tSolitaire& level) {
         const auto box = level.infoBoxes->currentInfoBox;
         return box && box->mouseOver;
       }},
      {"close the prize box", [&](tSolitaire&) { pressAndRelease(); },
       [](tSolitaire& level) { return level.bonusWheel->State == WHEEL_HIDDEN && !level.bonusHandler->currentBonus; }},
      {"draw to the exit card",
       [&](tSolitaire& level) {
         const tCardStack& stack = *level.table.stack;
         // The act returns early while the table moves; the loop at the end re-arms it every few
         // frames until the level is complete.
         if (!settled(level)) return;
         const float right = stack.List.empty() ? float(stack.startX - stack.xOffset) : float(stack.topBackX());
         if (auto spot = opaqueSpotOf(1, 1, right - 80, float(stack.y) - 60, 80, 120)) clickAt(*spot);
       },
       [](tSolitaire& level) { return level.levelStatus() == LEVEL_COMPLETE; }},
      {"the sky and the level-end page", [&](tSolitaire&) {},
       [&](tSolitaire& level) {
         // Waits for the level-end page and for at least one award or win icon to show.
         if (topPage() != LEVEL_PAGE_END || level.awardIcons->visibleIcons + level.winIcons->visibleIcons == 0) return false;
         picture("level_end_fireworks");
         return true;
       }},
      // Cards are left, so continuing asks first; its back button returns to the level end.
      {"continue",
       [&](tSolitaire&) {
         currentPlayer->confirmContinue = 1;
         player.clickGadget(3010);
       },
       [&](tSolitaire&) {
         // Page 23 is taken as the question that continuing brings up while cards are left.
         if (topPage() != 23) return false;
         picture("level_leave_asked");
         return true;
       }},
      {"back to the level end", [&](tSolitaire&) { player.clickGadget(3672); },
       [](tSolitaire& level) { return topPage() == LEVEL_PAGE_END && level.levelStatus() == LEVEL_COMPLETE; }},
      {"retry", [&](tSolitaire&) { player.clickGadget(3009); },
       [&](tSolitaire& level) { return retried = level.levelStatus() == LEVEL_RUNNING && settled(level); }},
      {"the menu button", [&](tSolitaire&) { player.clickGadget(2010); },
       [&](tSolitaire& level) {
         if (!level.isPaused() || topPage() != LEVEL_PAGE_PAUSE) return false;
         picture("level_paused");
         return true;
       }},
      {"leave", [&](tSolitaire&) { player.clickGadget(1125); },
       [&, shownAt = -1](tSolitaire&) mutable {
         // shownAt persists in the mutable lambda between frames; -1 means page 21 has not yet
         // been seen.
         if (topPage() != 21) return false;
         // A few frames on, once the pointer's hover has left the faded page.
         if (shownAt < 0) shownAt = player.frames();
         // Five frames after page 21 first shows, the picture is taken.
         if (player.frames() < shownAt + 5) return false;
         picture("level_leave_question");
         return true;
       }},
      {"yes", [&](tSolitaire&) { player.clickGadget(1131); },
       [](tSolitaire& level) { return level.levelStatus() == LEVEL_QUIT; }},
  };

  // next is the current move, acted whether its act has run, waitedSince the frame of that act,
  // nextActAt the earliest frame for the next act.
  std::size_t next = 0;
  bool acted = false;
  int waitedSince = 0;
  int nextActAt = 0;
  player.onLevelFrame = [&] {
    tSolitaire& level = *solitaire;
    // While the level runs, nothing happens during a fade; once it is paused or has ended, fades
    // do not hold the script back.
    if (next >= moves.size() || (level.fader->fadeStatus != 0 && level.levelStatus() == LEVEL_RUNNING)) return;
    if (player.frames() > kSeasonedFrameLimit) {
      ADD_FAILURE() << "stuck at " << moves[next].name;
      // Jumping past the last move stops the script, so later frames do nothing.
      next = moves.size();
      level.requestBackToMap();
      return;
    }
    tMove& move = moves[next];
    if (!acted) {
      if (player.frames() < nextActAt) return;
      move.act(level);
      acted = true;
      waitedSince = player.frames();
      return;
    }
    if (move.done(level)) {
      done.push_back(move.name);
      ++next;
      acted = false;
      // Four frames pass between one move finishing and the next act.
      nextActAt = player.frames() + 4;
    } else if (player.frames() - waitedSince > 600 && std::string(move.name) != "draw to the exit card") {
      ADD_FAILURE() << "no effect: " << move.name;
      next = moves.size();
      level.requestBackToMap();
    } else if (std::string(move.name) == "draw to the exit card") {
      // Stays set for 8 frames after the act; then acted clears and the act runs again, so the
      // stack is clicked about every nine frames until the level ends.
      acted = player.frames() - waitedSince < 8;  // click the stack again after a while
    }
  };

  // The GUI is reset before the level starts.
  gui->GUI_RESET();
  auto scene = std::make_shared<tLevelScene>();
  scene->deckID = 1;
  scene->mapNodeID = 1;
  // The level is run directly from a scene built here, with deck 1 and map node 1, so no map
  // screen runs before or after it.
  const int result = runLevel(scene, u"Northgate");

  EXPECT_EQ(done.size(), moves.size()) << "stopped after " << (done.empty() ? "nothing" : done.back());
  // A quit from the pause page is expected to return 4.
  EXPECT_EQ(result, 4) << "a quit is 4 alone";
  EXPECT_EQ(firedValue, 5);
  EXPECT_TRUE(scannerWasOn);
  EXPECT_GT(facedownBeforeReveal, 0);
  EXPECT_TRUE(retried);
  // The bullet fired and undone must leave the profile's bullets as they were at the start.
  EXPECT_EQ(currentPlayer->bullets, startBullets) << "the level's bullets are taken back";
  EXPECT_TRUE(player.misses.empty()) << player.misses.front();
}

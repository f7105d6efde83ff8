// A new game through the whole screen loop (front end, intro, newspaper, map, a scene's level),
// left for the main menu; then the program starts again over the same game folder and the game
// is continued: the map shows the same pins, the same suspects with the same faces, the same
// clues and the same cash.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/game_main.h"
#include "campaign/clue_cache.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "cardplay/solitaire.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "map_player.h"
#include "profiles/player_profile.h"
#include "screen_release_watch.h"
#include "scripted_player.h"
#include "shell/current_screen.h"
#include "support/game_folder.h"
#include "support/screen_stepper.h"

namespace {

constexpr int kRestartRunFrameLimit = 40000;
constexpr int kIntroSkipButton = 3640, kNewspaperCloseButton = 3620;
constexpr int kLeaveLevelMenuPage = 23, kLeaveWithoutAskingButton = 3673;

// A pin: map spot, where it shows, and the scene it opens.
using tPin = std::tuple<int, int, int, int, int>;

struct tSuspectSeen {
  tCharacterRecord record;
  std::u16string name;
  std::vector<tPixel> face;  // the portrait's pixels
  int faceWidth = 0;

  bool operator==(const tSuspectSeen&) const = default;
};

using tClueSeen = std::tuple<int, int, int, int, int, std::u16string>;

// The open case as the map shows it.
struct tCaseSeen {
  std::vector<tPin> pins;
  std::vector<tSuspectSeen> suspects;
  std::vector<tClueSeen> clues;
  int cash = 0;
  int requiredCash = 0;
  int day = 0;

  static tCaseSeen now() {
    tCaseSeen c;
    for (const tCrimeScenePtr& s : crimeScenes->clickableScenes.value_or(std::vector<tCrimeScenePtr>{}))
      c.pins.emplace_back(s->levelScene.mapNodeID, s->x, s->y, s->parentStage, s->levelScene.deckID);
    std::sort(c.pins.begin(), c.pins.end());
    for (const tCharacterProfilePtr& p : crimeHandler->suspects->List) {
      tSuspectSeen s{*p, p->firstname + u" " + p->surname, {}, 0};
      if (p->image) {
        const TPixmap& face = p->image->frame(0);
        s.face.assign(face.data(), face.data() + std::size_t(face.width()) * std::size_t(face.height()));
        s.faceWidth = face.width();
      }
      c.suspects.push_back(std::move(s));
    }
    for (const auto& clue : currentPlayer->clues)
      c.clues.emplace_back(clue->about, clue->traitID, clue->traitSide, clue->_idxFirstname, clue->_idxSurname,
                           clue->txt);
    c.cash = currentPlayer->cash;
    c.requiredCash = currentPlayer->requiredCash;
    c.day = currentPlayer->currentDay;
    return c;
  }
};

class RestartContinueRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!startScratchGame(game)) GTEST_SKIP() << "the generated game folder is not built";
    installScreenLoop(screenLoopScreens());
  }
  void TearDown() override { screenLoopScreens() = {}; }

  // The pages every pass answers, the run's bookkeeping, and the leave from the map once
  // leaveNow() says so; the case is taken down just before that leave.
  void answerPass(tScriptedPlayer& player, std::function<bool()> leaveNow) {
    player.onPage[PAGE_INTRO] = [&player] { player.clickGadget(kIntroSkipButton); };
    player.onPage[PAGE_NEWSPAPER] = [&player] { player.clickGadget(kNewspaperCloseButton); };
    player.onPage[LEVEL_PAGE_END] = [&player] { player.clickGadget(LEVEL_END_CONTINUE); };
    player.onPage[kLeaveLevelMenuPage] = [&player] { player.clickGadget(kLeaveWithoutAskingButton); };
    answerMapWithLeaveToMenu(player, [this, leaveNow = std::move(leaveNow)] {
      if (!leaveNow()) return false;
      seenOnLeaving = tCaseSeen::now();
      return true;
    });
  }
  void watch(tScriptedPlayer& player) {
    screens.clear();
    player.beforeMove = [this, &player] {
      if (currentScreen != SCREEN_NONE && (screens.empty() || screens.back() != currentScreen))
        screens.push_back(currentScreen);
      release.look();
      if (player.frames() == kRestartRunFrameLimit) leaveStuckRun();
      return onFrame && onFrame();
    };
  }

  std::optional<tScratchGame> game;
  std::vector<int> screens;
  tScreenReleaseWatch release;
  std::function<bool()> onFrame;
  std::optional<tCaseSeen> seenOnLeaving;
};

TEST_F(RestartContinueRun, AContinuedGameAfterARestartShowsTheSameCase) {
  // A new game: two clues handed over on the map, then its highest scene played to the end.
  bool levelPlayed = false;
  {
    tScriptedPlayer player;
    player.drawNothing = true;
    answerFirstStartWithANewGame(player, u"Tam Rook");
    answerPass(player, [&levelPlayed] { return levelPlayed; });
    watch(player);
    tMapWalker walker;
    bool cluesHanded = false;
    onFrame = [&] {
      if (currentScreen == SCREEN_LEVEL) levelPlayed = true;
      if (levelPlayed || !mapIsSettled()) return false;
      if (!cluesHanded) {
        crimeHandler->clueCache->awardClueToPlayer();
        crimeHandler->clueCache->awardClueToPlayer();
        cluesHanded = true;
      }
      walker.walkTo(player, firstScenePin());
      return true;
    };
    runScreenLoopPass();
    EXPECT_TRUE(player.misses.empty()) << player.misses.front();
  }
  EXPECT_EQ(screens, (std::vector<int>{SCREEN_FRONTEND, SCREEN_INTRO, SCREEN_NEWSPAPER, SCREEN_MAP, SCREEN_LEVEL,
                                       SCREEN_MAP}));
  ASSERT_TRUE(seenOnLeaving) << "the map after the level was left for the menu";
  const tCaseSeen before = *seenOnLeaving;
  EXPECT_EQ(before.day, 2) << "the level took a day";
  EXPECT_GE(before.clues.size(), 2u);
  EXPECT_FALSE(before.pins.empty());
  ASSERT_FALSE(before.suspects.empty());
  for (const tSuspectSeen& s : before.suspects) EXPECT_GT(s.faceWidth, 0) << "every suspect has a face";

  // The program starts again over the same folders; the player continues.
  runStartUp();
  ASSERT_EQ(currentPlayer->name, u"Tam Rook");
  seenOnLeaving.reset();
  {
    tScriptedPlayer player;
    answerWithContinue(player);
    answerPass(player, [] {
      keepScreenshot("map_continued_after_restart");
      return true;
    });
    watch(player);
    onFrame = nullptr;
    runScreenLoopPass();
    EXPECT_TRUE(player.misses.empty()) << player.misses.front();
  }
  EXPECT_EQ(screens, (std::vector<int>{SCREEN_FRONTEND, SCREEN_MAP}))
      << "past the case's first day a continued game goes straight to the map";
  ASSERT_TRUE(seenOnLeaving);
  const tCaseSeen after = *seenOnLeaving;
  EXPECT_EQ(after.pins, before.pins);
  EXPECT_EQ(after.suspects.size(), before.suspects.size());
  for (std::size_t i = 0; i < std::min(after.suspects.size(), before.suspects.size()); ++i) {
    EXPECT_EQ(after.suspects[i].name, before.suspects[i].name) << "suspect " << i;
    EXPECT_EQ(after.suspects[i].record, before.suspects[i].record) << "suspect " << i;
    EXPECT_TRUE(after.suspects[i].face == before.suspects[i].face && after.suspects[i].faceWidth ==
                                                                          before.suspects[i].faceWidth)
        << "suspect " << i << " has the same face";
  }
  EXPECT_EQ(after.clues, before.clues);
  EXPECT_EQ(after.cash, before.cash);
  EXPECT_EQ(after.requiredCash, before.requiredCash);
  EXPECT_EQ(after.day, before.day);
  EXPECT_TRUE(release.faults.empty()) << ::testing::PrintToString(release.faults);
}

}  // namespace

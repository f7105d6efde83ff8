// The level result a finished level hands to the campaign: the status alone after a quit, and
// for a completed level the scene's flags, the promotion, the award count and the cash goal.
#include <gtest/gtest.h>

#include <memory>

#include "cardplay/award_bits.h"
#include "cardplay/awards.h"
#include "cardplay/game_stats.h"
#include "cardplay/solitaire.h"
#include "profiles/player_profile.h"

namespace {

// Each test starts from a new player with 100 cash, cleared stats and a fresh level whose awards
// are bound to its table.
class LevelResult : public ::testing::Test {
 protected:
  void SetUp() override {
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->cash = 100;
    gameStats.reset();
    level = std::make_unique<tSolitaire>();
    level->awards = std::make_shared<tAwards>(&level->table);
    currentPlayer->storeRank();
  }
  void TearDown() override {
    level.reset();
    gameStats.reset();
    currentPlayer.reset();
  }

  int result() const { return level->addEndGameFlags(scene); }
  void complete() { level->table.flags.LEVEL_STATUS = LEVEL_COMPLETE; }
  void promote() {
    currentPlayer->rankProgress = 95;
    // Progress 95 plus 20 must bring a promotion; the table flag then records that it happened
    // this level.
    ASSERT_TRUE(currentPlayer->increaseRankValue(20));
    level->table.flags.wasPromotedThisLevel = true;
  }

  std::unique_ptr<tSolitaire> level;
  tLevelScene scene;
};

TEST_F(LevelResult, AQuitIsFourWhateverTheLevelBrought) {
  scene.hasClue = 1;
  scene.stageUnlock = std::vector<std::string>{"2"};
  level->awards->addAward(AWARD_4UP);
  level->awards->addAward(AWARD_CHAIN10);
  promote();
  currentPlayer->requiredCash = 150;
  currentPlayer->cash = 400;
  level->table.flags.LEVEL_STATUS = LEVEL_QUIT;
  // A quit yields 4 alone, dropping the clue, unlock, award, promotion and cash bits this level
  // would otherwise earn.
  EXPECT_EQ(result(), 4);
}

TEST_F(LevelResult, ACompletedLevelCarriesTheScenesClueAndStageUnlock) {
  complete();
  EXPECT_EQ(result(), 1) << "a scene with neither";
  scene.hasClue = 1;
  EXPECT_EQ(result(), 1 | 0x10);
  scene.stageUnlock = std::vector<std::string>{};
  EXPECT_EQ(result(), 1 | 0x10) << "an empty unlock list unlocks nothing";
  scene.stageUnlock = std::vector<std::string>{"3"};
  EXPECT_EQ(result(), 1 | 0x10 | 0x08);
  level->table.flags.EXITCARDHIT = true;
  EXPECT_EQ(result(), 1 | 0x10 | 0x08) << "the exit card ends a level as complete too";
}

TEST_F(LevelResult, AwardsCountOneOrSeveralButNotTheCleanSweep) {
  complete();
  const struct {
    std::vector<std::uint64_t> awards;
    int flags;
  } cases[] = {
      {{AWARD_4UP}, 0x40},
      {{AWARD_CHAIN10, AWARD_SPEEDPLAY}, 0x80},
      {{AWARD_FULLHOUSE, AWARD_3UP, AWARD_CHAIN40}, 0x80},
      {{AWARD_CLEANSWEEP}, 0},
      {{AWARD_CLEANSWEEP, AWARD_5UP}, 0x40},
      {{}, 0},
  };
  for (const auto& c : cases) {
    // Awards this level form a bit mask cleared between cases; one new award sets 0x40, two or
    // more set 0x80, and the clean sweep counts toward neither.
    level->awards->awardsThisLevel = 0;
    for (std::uint64_t a : c.awards) level->awards->addAward(a);
    EXPECT_EQ(result(), 1 | c.flags) << c.awards.size() << " awards";
  }
}

TEST_F(LevelResult, AnAwardThePlayerOwnsAlreadyIsNotCounted) {
  complete();
  // An award already among the player's own bits adds nothing to the count.
  currentPlayer->awards = std::int64_t(AWARD_4UP);
  level->awards->addAward(AWARD_4UP);
  EXPECT_EQ(result(), 1);
}

TEST_F(LevelResult, TheCashGoalCountsOnlyWhenThisLevelReachedIt) {
  complete();
  currentPlayer->requiredCash = 200;
  // Bit 0x100 needs the level to start below 200 and end at 200 or more: 190 to 200 counts, while
  // 200 to 260 does not, since the goal was already met.
  const struct {
    int start, end;
    bool goal;
  } cases[] = {
      {190, 205, true}, {190, 200, true}, {190, 199, false}, {200, 260, false}, {250, 300, false}, {0, 200, true},
  };
  for (const auto& c : cases) {
    level->startMoney = c.start;
    currentPlayer->cash = c.end;
    EXPECT_EQ((result() & 0x100) != 0, c.goal) << c.start << " to " << c.end;
  }
}

TEST_F(LevelResult, APromotionCountsUntilAnUndoTakesItBack) {
  complete();
  promote();
  EXPECT_EQ(result(), 1 | 0x20);
  // What the undo restores: the rank the player had before the promoting card.
  currentPlayer->rank = currentPlayer->_lastRank;
  // With rank and progress back, bit 0x20 drops even though wasPromotedThisLevel stays set.
  currentPlayer->rankProgress = 95;
  EXPECT_EQ(result(), 1);
}

}  // namespace

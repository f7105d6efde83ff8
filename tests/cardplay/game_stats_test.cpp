// Level statistics: runs, the collected values with the full house, time and end-of-level awards.
#include <gtest/gtest.h>

#include "cardplay/award_bits.h"
#include "card_table_fixture.h"

namespace {

class GameStatsTest : public CardTableTest {
 protected:
  // Each collected card first counts as one more card in the run, then enters the value map.
  void collect(int value, int suit = 0) {
    tCard c;
    c.setFace(suit, value);
    stats().updateRunCounter();
    stats().addCardToMap(c);
  }
};

TEST_F(GameStatsTest, NewStatisticsTakeTheStartCash) {
  player->cashHeld = 340;
  auto fresh = tGameStats::Create(table.get());
  // _startTime -1 means no removal has been made yet.
  EXPECT_EQ(fresh->_startCash, 340);
  EXPECT_EQ(fresh->_startTime, -1);
}

TEST_F(GameStatsTest, RunsLastAndLongest) {
  // A run of 4 and then a reset: lastRun and longestRun become 4, and the new run starts from 0.
  for (int i = 0; i < 4; ++i) stats().updateRunCounter();
  stats().resetCardMap();
  stats().updateRunCounter();
  stats().updateRunCounter();
  EXPECT_EQ(stats()._thisRun, 2);
  EXPECT_EQ(stats().lastRun, 4);
  EXPECT_EQ(stats().longestRun, 4);
  stats().resetCardMap();
  // The first reset closes the run of 2. The second closes an empty run, which leaves lastRun as
  // it was.
  stats().resetCardMap();
  EXPECT_EQ(stats().lastRun, 2) << "an empty run leaves the last run";
}

TEST_F(GameStatsTest, AValueCountsOncePerRun) {
  collect(7, 0);
  collect(7, 2);
  EXPECT_EQ(stats()._mapCount, 1);
  // Keys are the value as two digits. Each entry holds, as text, the suit of the first card of
  // that value in the collection.
  EXPECT_EQ(stats().cardMap.at("07"), "0");
  stats().resetCardMap();
  EXPECT_EQ(stats().biggestMapCount, 1);
  // After the reset the map starts over, so suit 3 is now the one kept for 7.
  collect(7, 3);
  EXPECT_EQ(stats()._mapCount, 1);
  EXPECT_EQ(stats().cardMap.at("07"), "3");
}

TEST_F(GameStatsTest, CardMapKeysSortInValueOrder) {
  for (int v : {13, 2, 10, 1}) collect(v);
  std::vector<std::string> keys;
  for (const auto& [k, suit] : stats().cardMap) keys.push_back(k);
  // Zero padding makes string order match value order, so "02" sorts before "10".
  EXPECT_EQ(keys, (std::vector<std::string>{"01", "02", "10", "13"}));
}

TEST_F(GameStatsTest, HouseSoundRisesFromTheFifthValue) {
  for (int v = 1; v <= 6; ++v) collect(v);
  // Values 1 to 4 play nothing. From the fifth, the rate is 1 + 0.02 × distinct values: 5 gives
  // 1.10 and 6 gives 1.12.
  ASSERT_EQ(log.sounds.size(), 2u);
  EXPECT_EQ(log.sounds[0].name, "card_house");
  EXPECT_DOUBLE_EQ(log.sounds[0].rate, 1.10);
  EXPECT_DOUBLE_EQ(log.sounds[1].rate, 1.12);
}

TEST_F(GameStatsTest, ThirteenValuesMakeAFullHouseAndTheRunGoesOn) {
  player->active[POWERUP_SEARCH] = true;
  for (int v : {5, 9, 1, 13, 2, 8, 3, 12, 4, 11, 6, 10, 7}) collect(v);
  // The thirteenth value plays at 1 + 0.02 × 13 = 1.26.
  EXPECT_DOUBLE_EQ(log.sounds.back().rate, 1.26);
  EXPECT_EQ(log.awardFx, std::vector<std::uint64_t>{AWARD_FULLHOUSE});
  EXPECT_EQ(log.awards, std::vector<std::uint64_t>{AWARD_FULLHOUSE});
  EXPECT_EQ(player->rankPoints, 25);
  EXPECT_TRUE(stats().cardMap.empty());
  EXPECT_EQ(stats()._mapCount, 0);
  // With search active and no charge held, a full house grants one charge.
  EXPECT_EQ(player->num[POWERUP_SEARCH], 1);
  EXPECT_EQ(log.powerupEffects, std::vector<int>{POWERUP_SEARCH});
  collect(7);
  EXPECT_EQ(stats()._mapCount, 1) << "the fourteenth card starts a new collection";
  EXPECT_EQ(stats()._thisRun, 14);
}

TEST_F(GameStatsTest, FullHouseGivesNoSearchChargeWhenOneIsHeld) {
  player->active[POWERUP_SEARCH] = true;
  player->num[POWERUP_SEARCH] = 1;
  for (int v = 1; v <= 13; ++v) collect(v);
  EXPECT_TRUE(log.powerupEffects.empty());
}

TEST_F(GameStatsTest, TimeTakenRunsFromTheFirstRemoval) {
  stats().stopCollecting();
  EXPECT_EQ(stats().timeTaken, 0) << "decided before any removal";
  tickCount = 40;
  stats().logStartTime();
  tickCount = 55;
  stats().logStartTime();
  EXPECT_EQ(stats()._startTime, 40);
  tickCount = 169;
  stats().stopCollecting();
  // The clock started at 40, so 169 - 40 = 129 ticks give 12, counted in whole tens of ticks.
  EXPECT_EQ(stats().timeTaken, 12);
}

TEST_F(GameStatsTest, ChainAwardIsTheLargestNotYetOwned) {
  struct {
    int longest;
    std::uint64_t owned;
    std::vector<std::uint64_t> awarded;
  } cases[] = {{4, 0, {}},
               {5, 0, {AWARD_CHAIN5}},
               {22, 0, {AWARD_CHAIN20}},
               {22, AWARD_CHAIN20, {AWARD_CHAIN15}},
               {22, AWARD_CHAIN20 | AWARD_CHAIN15 | AWARD_CHAIN10 | AWARD_CHAIN5, {}},
               {52, 0, {AWARD_CHAIN40}}};
  for (const auto& c : cases) {
    log.awards.clear();
    player->owned = c.owned;
    stats().longestRun = c.longest;
    // The cards-up maximum is cleared so that only a chain award can appear; 22 earns chain 20, 52
    // earns chain 40.
    stats()._maxCardsUp = 0;
    stats().stopCollecting();
    EXPECT_EQ(log.awards, c.awarded) << "longest run " << c.longest;
  }
}

TEST_F(GameStatsTest, CardsUpAwardOnlyForExactlyThreeToFive) {
  struct {
    int maxUp;
    std::uint64_t owned;
    std::vector<std::uint64_t> awarded;
  } cases[] = {{2, 0, {}}, {3, 0, {AWARD_3UP}}, {4, 0, {AWARD_4UP}}, {5, 0, {AWARD_5UP}}, {6, 0, {}}, {4, AWARD_4UP, {}}};
  for (const auto& c : cases) {
    log.awards.clear();
    player->owned = c.owned;
    stats()._maxCardsUp = c.maxUp;
    stats().stopCollecting();
    EXPECT_EQ(log.awards, c.awarded) << c.maxUp << " up";
  }
}

TEST_F(GameStatsTest, SceneCluesAndLeads) {
  auto scenesInStage = [](const std::string& stage) { return stage == "2" ? 3 : stage == "3" ? 1 : 0; };
  stats().getStatsFromScene(true, {"2", "3", "9"}, scenesInStage);
  EXPECT_EQ(stats().cluesFound, 1);
  // Leads sum the stage counts, 3 + 1 + 0 = 4. One clue is counted because the first argument is
  // true.
  EXPECT_EQ(stats().leadsFound, 4);
  stats().getStatsFromScene(false, {}, scenesInStage);
  EXPECT_EQ(stats().cluesFound, 0);
  EXPECT_EQ(stats().leadsFound, 0);
  stats().getStatsFromScene(true, {"2", "2"}, scenesInStage);
  EXPECT_EQ(stats().leadsFound, 6) << "a stage named twice counts twice";
  stats().getStatsFromScene(true, {"3"}, nullptr);
  EXPECT_EQ(stats().leadsFound, 0) << "without the case structure no stage holds a scene";
}

}  // namespace

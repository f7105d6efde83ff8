// The profile's rules: rank and promotion, cash and its goal, power-ups and the gun by rank,
// awards, clues, completed scenes, crime names and a new campaign.
#include <climits>
#include <set>

#include "profile_links_fakes.h"
#include "profile_test_support.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"

namespace {

// Installs a recording level for the lifetime of the object.
struct tWithRunningLevel {
  // Each instance owns its recorder, and the static runningLevel points at it only between
  // construction and destruction, so no case sees another's counts and the pointer never outlives
  // the recorder.
  tRecordingLevel level;
  tWithRunningLevel() { tPlayerProfile::runningLevel = &level; }
  ~tWithRunningLevel() { tPlayerProfile::runningLevel = nullptr; }
};

// Builds a clue with about fixed at 1; only trait, side and the new flag vary between tests.
std::shared_ptr<tClue> clue(int traitID, int traitSide, bool isNew) {
  auto c = std::make_shared<tClue>();
  c->about = 1;
  c->traitID = traitID;
  c->traitSide = traitSide;
  c->isNew = isNew ? 1 : 0;
  return c;
}

}  // namespace

TEST(Rank, IncreaseAtTheEdges) {
  struct Case {
    int rank;
    float progress;
    int points;
    int rankAfter;
    float progressAfter;
    bool promoted;
    const char* what;
  } cases[] = {
      {6, 100, 50, 6, 100, false, "top rank, full: nothing changes"},
      {6, 100, -50, 6, 100, false, "top rank, full: not even a loss"},
      {6, 40, 10, 6, 100, false, "top rank fills up without points"},
      {2, 99.9f, 158, 3, 0, true, "excess dropped: 99.9 to about 150 gives 0, not 50"},
      {0, 0, 10000, 1, 0, true, "one rank per call, however many points"},
      {5, 99.99f, 1, 6, 0, true, "promotion to the top leaves progress at 0"},
      {1, 1, -10, 1, -3, false, "losses are not clamped at 0"},
      {0, 0, 0, 0, 0, false, "no points"},
  };
  // A fresh recorder per case keeps promotionsShown at zero or one.
  for (const Case& c : cases) {
    tWithRunningLevel running;
    tPlayerProfile p;
    p.rank = c.rank;
    p.rankProgress = c.progress;
    // Trace for the 2/99.9/158 case: at rank 2 a point is worth 0.32, so 158 points add 50.56,
    // progress reaches about 150.46, rank becomes 3 and the overflow is discarded; at rank 1, 1 +
    // (−10 × 0.4) gives −3.
    EXPECT_EQ(p.increaseRankValue(c.points), c.promoted) << c.what;
    EXPECT_EQ(p.rank, c.rankAfter) << c.what;
    EXPECT_FLOAT_EQ(p.rankProgress, c.progressAfter) << c.what;
    EXPECT_EQ(running.level.promotionsShown, c.promoted ? 1 : 0) << c.what;
  }
}

TEST(Rank, PointWorthFallsWithRank) {
  // Worth of one point by rank, from 0.48 at rank 0 falling by 0.08 per rank.
  const float worth[] = {0.48f, 0.4f, 0.32f, 0.24f, 0.16f, 0.08f, 0.0f};
  for (int rank = 0; rank <= 5; ++rank) {
    tPlayerProfile p;
    p.rank = rank;
    p.increaseRankValue(10);
    // For example at rank 0 ten points add 4.8; the tolerance allows for float rounding in the
    // product.
    EXPECT_NEAR(p.rankProgress, 10 * worth[rank], 1e-5) << rank;
  }
}

// Both cases run at rank 0, where a point is worth 0.48: 50 + 29 × 0.48 ≈ 63.92 and 0.1 + 31 ×
// 0.48 ≈ 14.98.
TEST(Rank, SinglePrecisionConstantsInADoubleSum) {
  // Exact results: 0.2 and 0.4 as floats, the sum in double, stored as a float. Double
  // constants give 63.91999816894531 and 14.979999542236328; float arithmetic throughout
  // gives 14.980001449584961 for the second.
  struct Case {
    float progress;
    int points;
    float after;
  } cases[] = {{50.0f, 29, 63.92000198364258f}, {0.1f, 31, 14.980000495910645f}};
  for (const Case& c : cases) {
    tPlayerProfile p;
    p.rankProgress = c.progress;
    p.increaseRankValue(c.points);
    // EXPECT_EQ on floats demands the exact bits, so any change in the precision of the arithmetic
    // fails here.
    EXPECT_EQ(p.rankProgress, c.after) << c.points;
  }
}

// Calls needed are the smallest n whose n points reach 100: 100 / 0.48 ≈ 208.3 gives 209 at rank
// 0, 0.24 gives 417 at rank 3, 0.16 gives 625 at rank 4 and 0.08 gives 1250 at rank 5.
TEST(Rank, OnePointCallsToAPromotion) {
  struct Case {
    int rank;
    int calls;
  } cases[] = {{0, 209}, {3, 417}, {4, 625}, {5, 1250}};
  for (const Case& c : cases) {
    tPlayerProfile p;
    p.rank = c.rank;
    // Counting starts at 1 for the call made in the loop condition; the cap of 5000 ends the loop
    // if promotion never comes.
    int calls = 1;
    while (!p.increaseRankValue(1) && calls < 5000) ++calls;
    EXPECT_EQ(calls, c.calls) << c.rank;
  }
}

// No recorder is installed, so the promotion is shown nowhere, yet 99.9 + 0.48 still passes 100,
// increaseRankValue returns true and the rank rises.
TEST(Rank, PromotionWithoutARunningLevelStillCounts) {
  tPlayerProfile p;
  p.rankProgress = 99.9f;
  EXPECT_TRUE(p.increaseRankValue(1));
  EXPECT_EQ(p.rank, 1);
}

TEST(Rank, StoreAndRevert) {
  tPlayerProfile p;
  p.rank = 3;
  p.rankProgress = 42.5f;
  // storeRank snapshots rank and progress; the thousand points in between promote, and revertRank
  // must restore both values.
  p.storeRank();
  p.increaseRankValue(1000);
  p.revertRank();
  EXPECT_EQ(p.rank, 3);
  EXPECT_FLOAT_EQ(p.rankProgress, 42.5f);
}

// The goal message fires only when cash moves from below requiredCash to at or above it, so
// starting at or over the goal shows nothing.
TEST(Cash, IncreaseAndTheGoalCrossedOnce) {
  struct Case {
    int cash;
    int required;
    int amount;
    int cashAfter;
    bool goalShown;
    const char* what;
  } cases[] = {
      {100, 500, -200, 0, false, "never below 0"},
      {400, 500, 100, 500, true, "reaching the goal exactly"},
      {499, 500, 1000, 1499, true, "passing the goal"},
      {500, 500, 10, 510, false, "already at the goal"},
      {600, 500, 10, 610, false, "already above the goal"},
      {400, 500, 50, 450, false, "still short"},
      {INT_MAX - 5, 0, 100, INT_MAX, false, "no wrap-around at the top"},
      {0, 0, -1, 0, false, "nothing to lose"},
  };
  for (const Case& c : cases) {
    tWithRunningLevel running;
    tPlayerProfile p;
    p.cash = c.cash;
    p.requiredCash = c.required;
    // Losses clamp at 0 and gains clamp at INT_MAX: INT_MAX − 5 plus 100 stays at INT_MAX.
    p.increaseCash(c.amount);
    EXPECT_EQ(p.cash, c.cashAfter) << c.what;
    // _cashString must be refreshed with every change, matching the formatted new cash.
    EXPECT_EQ(p._cashString, tPlayerProfile::getCashString(c.cashAfter)) << c.what;
    EXPECT_EQ(running.level.cashGoalsShown, c.goalShown ? 1 : 0) << c.what;
  }
}

// 0 to 600 crosses the 500 goal, 600 to 400 falls back below it, and 400 to 600 crosses again, so
// the message shows twice.
TEST(Cash, FallingBelowTheGoalAndRisingAgainShowsItAgain) {
  tWithRunningLevel running;
  tPlayerProfile p;
  p.requiredCash = 500;
  p.increaseCash(600);
  p.increaseCash(-200);
  p.increaseCash(200);
  EXPECT_EQ(running.level.cashGoalsShown, 2);
}

TEST(Cash, TextGroupsThreeDigitsFromTheRight) {
  struct Case {
    int amount;
    const char* text;
  } cases[] = {
      {0, "0"},           {100, "100"},         {999, "999"},           {1000, "1,000"},
      {100000, "100,000"}, {1234567, "1,234,567"}, {INT_MAX, "2,147,483,647"}, {-1234, "-1,234"},
      {INT_MIN, "-2,147,483,648"},
  };
  // INT_MIN is included because its magnitude is one more than INT_MAX and cannot be negated as an
  // int.
  for (const Case& c : cases) EXPECT_EQ(tPlayerProfile::getCashString(c.amount), c.text) << c.amount;
}

// Ranks 1 and 2 unlock only the first power-up and each higher rank one more, up to all five at
// rank 6; rank 9, outside that range, gets only the first, and each unlocked slot of a fresh
// profile also holds a count of one.
TEST(PowerUps, AvailableByRank) {
  struct Case {
    int rank;
    std::array<std::uint8_t, 5> active;
  } cases[] = {
      {0, {0, 0, 0, 0, 0}}, {1, {1, 0, 0, 0, 0}}, {2, {1, 0, 0, 0, 0}}, {3, {1, 1, 0, 0, 0}},
      {4, {1, 1, 1, 0, 0}}, {5, {1, 1, 1, 1, 0}}, {6, {1, 1, 1, 1, 1}}, {9, {1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    tPlayerProfile p;
    p.rank = c.rank;
    p.refreshAvailablePowerups();
    EXPECT_EQ(p.powerUpActive, c.active) << c.rank;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.powerUpNum[i], c.active[i]) << c.rank << " " << i;
  }
}

// Slots 3 and 4 fall out of reach at rank 4, so their flag, count and progress all drop to 0,
// while slots 0 to 2 keep counts such as the 4 in slot 0.
TEST(PowerUps, DroppingFromRankSixToFourClearsOnlyWhatIsOutOfReach) {
  tPlayerProfile p;
  p.rank = 6;
  p.refreshAvailablePowerups();
  p.powerUpNum = {4, 1, 1, 3, 2};
  p.powerUpProgress = {0, 0, 0, 55, 70};
  p.rank = 4;
  p.refreshAvailablePowerups();
  EXPECT_EQ(p.powerUpActive, (std::array<std::uint8_t, 5>{1, 1, 1, 0, 0}));
  EXPECT_EQ(p.powerUpNum, (std::array<int, 5>{4, 1, 1, 0, 0}));
  EXPECT_EQ(p.powerUpProgress, (std::array<float, 5>{0, 0, 0, 0, 0}));
}

// storePowerups snapshots the gun flag and the three arrays; revertPowerups restores them and also
// hands each slot's count and progress to the running level, for example slot 4 as count 0 with
// progress 50.
TEST(PowerUps, StoreAndRevertPutTheGaugesBackIntoTheLevel) {
  tWithRunningLevel running;
  tPlayerProfile p;
  p.hasGun = 1;
  p.powerUpActive = {1, 1, 0, 0, 0};
  p.powerUpNum = {3, 1, 0, 0, 0};
  p.powerUpProgress = {0, 0, 0, 25, 50};
  p.storePowerups();
  p.hasGun = 0;
  p.powerUpActive.fill(0);
  p.powerUpNum.fill(0);
  p.powerUpProgress.fill(99);
  p.revertPowerups();
  EXPECT_EQ(p.hasGun, 1);
  EXPECT_EQ(p.powerUpActive, (std::array<std::uint8_t, 5>{1, 1, 0, 0, 0}));
  EXPECT_EQ(p.powerUpNum, (std::array<int, 5>{3, 1, 0, 0, 0}));
  EXPECT_EQ(running.level.gauges[0], (std::pair<int, float>{3, 0}));
  EXPECT_EQ(running.level.gauges[4], (std::pair<int, float>{0, 50}));
}

// At rank 2 the gun comes with one bullet whose key and value are the same card value from 2 to 9.
TEST(Gun, ComesAtRankTwoWithOneBulletAndStaysWithItsBullets) {
  tPlayerProfile p;
  p.rank = 2;
  p.refreshAvailablePowerups();
  EXPECT_EQ(p.hasGun, 1);
  ASSERT_EQ(p.bullets.size(), 1u);
  int value = std::stoi(p.bullets.begin()->first);
  EXPECT_GE(value, 2);
  EXPECT_LE(value, 9);
  EXPECT_EQ(p.bullets.begin()->second, p.bullets.begin()->first);

  p.refreshAvailablePowerups();  // already armed: no second bullet
  EXPECT_EQ(p.bullets.size(), 1u);

  // Dropping to rank 1 takes the gun but leaves the bullet in place.
  p.rank = 1;
  p.refreshAvailablePowerups();
  EXPECT_EQ(p.hasGun, 0);
  EXPECT_EQ(p.bullets.size(), 1u);

  p.bullets.clear();
  // With the bullets emptied, reaching rank 2 again arms the gun with a fresh single bullet.
  p.rank = 2;
  p.refreshAvailablePowerups();
  EXPECT_EQ(p.hasGun, 1);
  EXPECT_EQ(p.bullets.size(), 1u);
}

// bullets is keyed by value, so repeated draws collapse; keys compare as strings, which for single
// digits matches numeric order, putting "2" first and "9" last.
TEST(Gun, FreeBulletsHoldEachCardValueOnce) {
  tPlayerProfile p;
  for (int i = 0; i < 200; ++i) p.giveFreeRandomBullet();
  EXPECT_EQ(p.bullets.size(), 8u);  // 2 to 9
  EXPECT_EQ(p.bullets.begin()->first, "2");
  EXPECT_EQ(p.bullets.rbegin()->first, "9");
}

// storeNewAwards replaces newAwards instead of adding to it, so the seeded "7" entry never
// survives; only set bits 0 to 19 become keys, bits 20, 40 and 63 are ignored, and awards itself
// stays 0.
TEST(Awards, NewAwardsRecordBitsZeroToNineteenOnly) {
  struct Case {
    std::int64_t mask;
    std::vector<std::string> keys;
  } cases[] = {
      {0, {}},
      {std::int64_t(1) << 20, {}},
      {(std::int64_t(1) << 40) | (std::int64_t(1) << 63), {}},
      {0b101, {"0", "2"}},
      {(std::int64_t(1) << 19) | (std::int64_t(1) << 10) | (std::int64_t(1) << 20), {"10", "19"}},
  };
  for (const Case& c : cases) {
    tPlayerProfile p;
    p.newAwards = {{"7", "7"}};
    p.storeNewAwards(c.mask);
    std::vector<std::string> keys;
    for (const auto& [key, value] : p.newAwards) {
      keys.push_back(key);
      EXPECT_EQ(value, key);
    }
    // Keys are strings, so map order puts "10" before "19" and "0" before "2".
    EXPECT_EQ(keys, c.keys) << c.mask;
    EXPECT_EQ(p.awards, 0);
  }
}

// hasAward is true when the mask shares at least one bit with awards: 0b11 shares bit 0, while
// 0b10 and 0 share none.
TEST(Awards, HasAwardSharesABit) {
  tPlayerProfile p;
  p.awards = (std::int64_t(1) << 11) | 1;
  EXPECT_TRUE(p.hasAward(std::int64_t(1) << 11));
  EXPECT_TRUE(p.hasAward(0b11));
  EXPECT_FALSE(p.hasAward(0b10));
  EXPECT_FALSE(p.hasAward(0));
}

// resetLevel(3) drops all three entries whose first field is 3, whatever their second field, keeps
// the rest in order, and a case with no entries changes nothing.
TEST(CompletedScenes, ResetLevelRemovesEveryEntryOfThatCaseOnly) {
  tPlayerProfile p;
  p.addCompletedLevel(3, 0, 11);
  p.addCompletedLevel(4, 0, 12);
  p.addCompletedLevel(3, 1, 13);
  p.addCompletedLevel(3, 2, 14);
  p.addCompletedLevel(5, 0, 15);
  p.resetLevel(3);
  EXPECT_EQ(p.completedLevels, (std::vector<tCompletedLevel>{{4, 0, 12}, {5, 0, 15}}));
  p.resetLevel(9);
  EXPECT_EQ(p.completedLevels.size(), 2u);
}

// hasClue matches trait and side together; isClueNew looks only at the first match, so (4, 2)
// counts as new because the first such clue is, though a later one is not.
TEST(Clues, FoundByTraitAndSideInListOrder) {
  tPlayerProfile p;
  p.clues = {clue(4, 1, false), clue(4, 2, true), clue(4, 2, false), clue(7, 1, true)};
  p.clueCount = 4;
  EXPECT_TRUE(p.hasClue(4, 2));
  EXPECT_FALSE(p.hasClue(7, 2));
  EXPECT_TRUE(p.isClueNew(4, 2));  // the first match decides
  EXPECT_FALSE(p.isClueNew(4, 1));
  EXPECT_FALSE(p.isClueNew(9, 1));
  // unmarkNewClues clears the flag on every clue, and clearClues empties the list and zeroes
  // clueCount with it.
  p.unmarkNewClues();
  EXPECT_FALSE(p.isClueNew(4, 2));
  EXPECT_FALSE(p.isClueNew(7, 1));
  p.clearClues();
  EXPECT_TRUE(p.clues.empty());
  EXPECT_EQ(p.clueCount, 0);
}

// With 13 names and a start at 12, each call moves forward 1 to 10 places and wraps, for example a
// step of 3 from 12 lands on 2; 300 calls must visit all 13 ids.
TEST(Crime, NewCrimeStepsOneToTenAheadAndWrapsAround) {
  auto campaign = std::make_shared<tFixedCampaign>();
  campaign->crimeNames = 13;
  tPlayerProfile::campaign = campaign;
  tPlayerProfile p;
  p.currentCrimeID = 12;
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    int before = p.currentCrimeID;
    p.getNewCrime();
    ASSERT_GE(p.currentCrimeID, 0);
    ASSERT_LT(p.currentCrimeID, 13);
    // Adding 13 before the modulo keeps the step non-negative when the id wrapped below its old
    // value.
    int step = (p.currentCrimeID - before + 13) % 13;
    EXPECT_GE(step, 1);
    EXPECT_LE(step, 10);
    seen.insert(p.currentCrimeID);
  }
  EXPECT_EQ(seen.size(), 13u);
  // campaign is static, so it is reset to keep later tests from seeing this fake.
  tPlayerProfile::campaign.reset();
}

// Whatever id a record brought, the step past it cannot overflow.
TEST(Crime, NewCrimeFromTheLargestIdsStaysInRange) {
  auto campaign = std::make_shared<tFixedCampaign>();
  campaign->crimeNames = 13;
  tPlayerProfile::campaign = campaign;
  // Stepping up to 10 from INT32_MAX by plain int addition would overflow, so these starts check
  // that the result still lands in 0 to 12.
  for (int from : {kLastCrimeID, INT32_MAX - 1, INT32_MAX}) {
    tPlayerProfile p;
    p.currentCrimeID = from;
    p.getNewCrime();
    EXPECT_GE(p.currentCrimeID, 0) << from;
    EXPECT_LT(p.currentCrimeID, 13) << from;
  }
  tPlayerProfile::campaign.reset();
}

// With no crime names there is nothing to choose, and currentCrimeID keeps its value 3.
TEST(Crime, NoCrimeNamesLeaveTheCrimeAsItIs) {
  auto campaign = std::make_shared<tFixedCampaign>();
  campaign->crimeNames = 0;
  tPlayerProfile::campaign = campaign;
  tPlayerProfile p;
  p.currentCrimeID = 3;
  p.getNewCrime();
  EXPECT_EQ(p.currentCrimeID, 3);
  tPlayerProfile::campaign.reset();
}

namespace fs = std::filesystem;
using NewCampaign = tDataFolderTest;

// Every campaign field is set away from its starting value so Reset can be seen restoring each
// one, while the player's own settings and savedKiller must survive.
TEST_F(NewCampaign, ResetStartsOverAndKeepsThePlayersOwnSettings) {
  createProfileGlobals();
  auto campaign = std::make_shared<tFixedCampaign>();
  campaign->crimeNames = 5;
  tPlayerProfile::campaign = campaign;
  tPlayerProfile& p = *currentPlayer;
  p.filename = codeOf('A');
  p.name = u"Ann";
  p.hasSavedGame = 1;
  p.difficultyLevel = 1;
  p.showHelp = 1;
  p.cardColor = 4;
  p.gameCompleted = 1;
  p.requiredCash = 900;
  p.confirmContinue = 0;
  p.currentDay = 40;
  p.currentLevel = 12;
  p.awards = 77;
  p.rank = 5;
  p.rankProgress = 12;
  p.cash = 3000;
  p.hasGun = 1;
  p.bullets = {{"3", "3"}};
  p.firedHelpEvents = {{"1", "1"}};
  p.powerUpActive.fill(1);
  p.powerUpNum.fill(1);
  p.powerUpProgress.fill(5);
  p.clues = {clue(1, 1, true)};
  p.clueCount = 1;
  p.completedLevels = {{12, 0, 3}};
  p.savedNodes = std::vector<tSavedNode>{{12, 0, 3, 40}};
  p.savedKiller = std::make_shared<tCharacterProfile>();

  // Reset also saves the profile under filename, which the checks on the players folder below rely
  // on.
  p.Reset();

  EXPECT_EQ(p.hasSavedGame, 0);
  // The new seed must fall from 1 to 999999, and the crime within the five names of the fake
  // campaign.
  EXPECT_GE(p.randomSeed, 1);
  EXPECT_LE(p.randomSeed, 999999);
  EXPECT_EQ(p.currentDay, 1);
  EXPECT_EQ(p.currentLevel, 1);
  EXPECT_GE(p.currentCrimeID, 0);
  EXPECT_LT(p.currentCrimeID, 5);
  EXPECT_TRUE(p.clues.empty());
  EXPECT_EQ(p.clueCount, 0);
  EXPECT_TRUE(p.completedLevels.empty());
  EXPECT_FALSE(p.savedNodes.has_value());
  EXPECT_EQ(p.awards, 0);
  EXPECT_EQ(p.rank, 0);
  EXPECT_EQ(p.rankProgress, 0);
  EXPECT_TRUE(p.firedHelpEvents.empty());
  EXPECT_EQ(p.powerUpActive, (std::array<std::uint8_t, 5>{}));
  EXPECT_EQ(p.powerUpNum, (std::array<int, 5>{}));
  EXPECT_EQ(p.powerUpProgress, (std::array<float, 5>{}));
  EXPECT_EQ(p.hasGun, 0);
  EXPECT_TRUE(p.bullets.empty());
  EXPECT_EQ(p.cash, 0);
  EXPECT_EQ(p._cashString, "0");
  EXPECT_EQ(p.confirmContinue, 1);
  // Left as they were:
  EXPECT_EQ(p.name, u"Ann");
  EXPECT_EQ(p.filename, codeOf('A'));
  EXPECT_EQ(p.difficultyLevel, 1);
  EXPECT_EQ(p.showHelp, 1);
  EXPECT_EQ(p.cardColor, 4);
  EXPECT_EQ(p.gameCompleted, 1);
  EXPECT_EQ(p.requiredCash, 900);
  EXPECT_TRUE(p.savedKiller);
  // And saved: a record without a campaign and an empty saved campaign.
  EXPECT_EQ(readBytes(playersFolder() / (codeOf('A') + ".prefs")).size(), 28u + 12u);  // with the save's mark
  EXPECT_EQ(readBytes(playersFolder() / (codeOf('A') + ".prefs"))[0], 0);
  EXPECT_TRUE(fs::exists(playersFolder() / codeOf('A')));
  // The campaign file exists but holds nothing, matching the emptied campaign.
  EXPECT_TRUE(readBytes(playersFolder() / codeOf('A')).empty());
}

// getCodeForName matches names exactly, so "ann" finds nothing even though isNameValid would
// refuse it as taken; a miss returns an empty string.
TEST_F(NewCampaign, CodeForNameLooksUpTheExactName) {
  createProfileGlobals();
  playerIndex->map[u"Ann"] = codeOf('A');
  EXPECT_EQ(currentPlayer->getCodeForName(u"Ann"), codeOf('A'));
  EXPECT_EQ(currentPlayer->getCodeForName(u"ann"), "");
  EXPECT_EQ(currentPlayer->getCodeForName(u"Bob"), "");
}

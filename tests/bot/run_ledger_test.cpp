// The per-case table of a run, fed the player's state step by step as the screens would leave it.
#include <gtest/gtest.h>

#include "cardplay/solitaire.h"
#include "gui/screen_registry.h"
#include "profiles/player_profile.h"
#include "run_ledger.h"

namespace {

struct tState {
  int caseNumber, day, startDay, cash, goal;
};

class RunLedger : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = currentPlayer;
    currentPlayer = std::make_shared<tPlayerProfile>();
  }
  void TearDown() override { currentPlayer = saved_; }

  void stepAt(const tState& s, int screen = SCREEN_LEVEL) {
    currentPlayer->currentLevel = s.caseNumber;
    currentPlayer->currentDay = s.day;
    currentPlayer->investigationStartDay = s.startDay;
    currentPlayer->cash = s.cash;
    currentPlayer->requiredCash = s.goal;
    ledger.onStep(screen);
  }

  tRunLedger ledger;

 private:
  std::shared_ptr<tPlayerProfile> saved_;
};

TEST_F(RunLedger, CountsLevelsClosingsAndTheCashAtTheWarrantPerCase) {
  stepAt({0, 0, 0, 0, 0}, SCREEN_FRONTEND);  // no campaign yet: nothing to count
  stepAt({1, 1, 0, 0, 0}, SCREEN_FRONTEND);  // the new game's reset, before the case opens
  stepAt({1, 1, 1, 0, 200});
  ledger.onLevelResult(LEVEL_COMPLETE | RESULT_CLUE);
  stepAt({1, 2, 1, 150, 200});
  ledger.onLevelResult(LEVEL_QUIT);
  stepAt({1, 3, 3, 150, 220}, SCREEN_MAP);  // closed without a warrant: the case opens again
  stepAt({1, 4, 3, 260, 220});
  ledger.onLevelResult(LEVEL_COMPLETE);
  stepAt({2, 5, 5, 260, 300}, SCREEN_CHARGESHEET);  // the warrant: case 2 opens

  ASSERT_EQ(ledger.cases().size(), 2u);
  const tCaseRow& first = ledger.cases().at(1);
  EXPECT_EQ(first.steps, 5);
  EXPECT_EQ(first.levelsPlayed, 3);
  EXPECT_EQ(first.levelsQuit, 1);
  EXPECT_EQ(first.restartsByClosing, 1);
  EXPECT_TRUE(first.closed);
  EXPECT_EQ(first.cash, 260);
  EXPECT_EQ(first.goal, 220);
  EXPECT_EQ(first.lastDay - first.firstDay + 1, 4);
  EXPECT_EQ(first.stepsPerScreen.at(SCREEN_LEVEL), 3);
  EXPECT_FALSE(ledger.cases().at(2).closed);
  EXPECT_FALSE(ledger.campaignFinished());
  EXPECT_NE(ledger.table().find("260/220"), std::string::npos) << ledger.table();
}

TEST_F(RunLedger, TheCampaignEndsWithTheLastCaseClosedOrTheOutro) {
  stepAt({52, 300, 290, 0, 900});
  EXPECT_FALSE(ledger.campaignFinished());
  stepAt({53, 301, 290, 0, 900}, SCREEN_CHARGESHEET);
  EXPECT_TRUE(ledger.campaignFinished());
  EXPECT_TRUE(ledger.cases().at(52).closed);
  EXPECT_EQ(ledger.cases().count(53), 0u) << "no row for the case after the last";
  // The campaign reset after the outro puts the player on case 1 again: not a case of this run.
  stepAt({1, 1, 1, 0, 200}, SCREEN_OUTRO);
  stepAt({1, 1, 1, 0, 200}, SCREEN_FRONTEND);
  EXPECT_EQ(ledger.cases().count(1), 0u);
  EXPECT_EQ(ledger.cases().at(52).goal, 900);

  tRunLedger outroOnly;
  outroOnly.onStep(SCREEN_OUTRO);
  EXPECT_TRUE(outroOnly.campaignFinished());
}

}  // namespace

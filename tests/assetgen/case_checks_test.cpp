// The cases' source: reading it, the case file written from it, and every broken source
// refused with the case, stage and deck at fault.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/assetgen/cases/case_checks.h"
#include "tools/assetgen/cases/case_source.h"
#include "tools/assetgen/cases/case_xml.h"

namespace {

// Two cases for the tests' rules; case 1 grows a stage 1 and a stage 2 through unlocks.
const std::string kCaseTwo = "case 2 suspects 1 goal 450\n stage 0\n  deck 5 clue\n";
// Case 1 has four scenes: decks 1 and 2 in stage 0, deck 3 in stage 1 and deck 4 in stage 2. Three
// of them hold a clue, as two suspects need. Deck 1 opens stage 1 and deck 3 opens stage 2, so
// every stage can be reached from stage 0. The goal of 1350 is what the goal rule gives for four
// scenes at the default cash per scene, because the whole source passes the checks.
const std::string kGoodCase =
    "case 1 suspects 2 goal 1350\n"
    "  stage 0\n"
    "    deck 1 clue unlock 1\n"
    "    deck 2 clue\n"
    "  stage 1\n"
    "    deck 3 clue unlock 2\n"
    "  stage 2\n"
    "    deck 4\n";

// Layout ids 1 to 150 let any deck number the tests use name a layout, while 999 names none. A
// trait count of 32 is far above any suspect count here. A case count of 2 means the source must
// hold exactly cases 1 and 2, which is why most sources add kCaseTwo.
tCaseRules testRules() {
  tCaseRules rules;
  for (int id = 1; id <= 150; ++id) rules.layoutIds.insert(id);
  rules.traitCount = 32;
  rules.caseCount = 2;
  return rules;
}

// The error the checks give for a source, or "" when it passes.
std::string refusal(const std::string& source, const tCaseRules& rules = testRules()) {
  // Errors from reading the source and errors from the checks both arrive as runtime_error, so one
  // helper returns either kind of message.
  try {
    validateCases(parseCaseSource(source, "cases.txt"), rules);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  // Reached only when neither step threw.
  return "";
}

// Writes decks numbered from to to, one per line, with extra added to the first deck only. For
// example, manyDecks(1, 3, " clue") gives deck 1 with a clue and decks 2 and 3 without one, so a
// long stage still holds a single clue.
std::string manyDecks(int from, int to, const std::string& extra = "") {
  std::string decks;
  for (int d = from; d <= to; ++d) decks += "    deck " + std::to_string(d) + (d == from ? extra : "") + "\n";
  return decks;
}

TEST(CaseSource, ReadsCasesStagesDecksCluesAndUnlocks) {
  // The leading comment and blank line must be skipped, but they still count toward the line
  // numbers the reader records.
  const auto cases = parseCaseSource("# a comment\n\n" + kGoodCase + kCaseTwo, "cases.txt");
  ASSERT_EQ(cases.size(), 2u);
  const tCaseSource& first = cases[0];
  EXPECT_EQ(first.id, 1);
  EXPECT_EQ(first.suspects, 2);
  EXPECT_EQ(first.goal, 1350);
  ASSERT_EQ(first.stages.size(), 3u);
  // Scenes are counted over all stages, giving four decks. Clues count only decks marked clue,
  // which are decks 1, 2 and 3.
  EXPECT_EQ(first.sceneCount(), 4);
  EXPECT_EQ(first.clueCount(), 3);
  const tCaseDeck& opener = first.stages[0].decks[0];
  EXPECT_TRUE(opener.clue);
  EXPECT_EQ(opener.unlocks, (std::vector<int>{1}));
  EXPECT_EQ(opener.line, 5);
  EXPECT_FALSE(first.stages[2].decks[0].clue);
  // The same source also passes the checks, so the rows below can break one rule at a time against
  // a known good base.
  EXPECT_EQ(refusal(kGoodCase + kCaseTwo), "");
}

TEST(CaseSource, LinesThatDoNotFitNameFileAndLine) {
  const struct {
    std::string source;
    std::string message;
  } rows[] = {
      {"case 1 suspects 2\n", "cases.txt:1: expected 'goal'"},
      {"case x suspects 2 goal 1\n", "cases.txt:1: case: 'x' is not a number"},
      {"case 1 suspects 2 goal 10 more\n", "cases.txt:1: unexpected 'more'"},
      {"stage 0\n", "cases.txt:1: a stage before any case"},
      {"case 1 suspects 1 goal 5\n  deck 4\n", "cases.txt:2: a deck outside a stage"},
      {"case 1 suspects 1 goal 5\n stage 0\n  deck 4 clu\n", "cases.txt:3: unknown word 'clu' after a deck"},
      {"case 1 suspects 1 goal 5\n stage 0\n  deck 4 unlock\n", "cases.txt:3: 'unlock' names no stage"},
      {"case 1 suspects 1 goal 5\n stage 0\n  deck 4 unlock 2 clue\n", "cases.txt:3: unlock: 'clue' is not a number"},
      {"case 1 suspects 1 goal 5\n stage 0\n  deck 4 clue clue\n", "cases.txt:3: 'clue' given twice"},
      {"level 1\n", "cases.txt:1: unknown line 'level'"},
  };
  // Each row is read alone, and its error must begin with the file name given and the 1-based line
  // number.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    try {
      parseCaseSource(row.source, "cases.txt");
      // Reached only if the reader took a line it should have refused.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      // The message is matched as a substring, so the reader may add more text around it.
      EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
    }
  }
}

// This header's goal of 100 fits no scene count under the goal rule, and refusal returns one
// message text. So the message each row expects must still appear in that text despite the wrong
// goal.
TEST(CaseChecks, BrokenSourcesAreRefusedNamingCaseStageAndDeck) {
  const std::string stage0 = "case 1 suspects 2 goal 100\n  stage 0\n";
  const struct {
    const char* what;
    std::string source;
    std::string message;
  } rows[] = {
      {"id outside", kGoodCase + "case 3 suspects 1 goal 5\n stage 0\n  deck 5 clue\n" + kCaseTwo,
       "case 3: id outside 1 to 2"},
      {"id zero", "case 0 suspects 1 goal 5\n stage 0\n  deck 5 clue\n" + kGoodCase + kCaseTwo,
       "case 0: id outside 1 to 2"},
      {"id twice", kGoodCase + kGoodCase + kCaseTwo, "case 1: appears twice"},
      {"id missing", kGoodCase, "case 2 is missing"},
      {"no suspects", "case 2 suspects 0 goal 50\n stage 0\n  deck 5\n" + kGoodCase, "case 2: 0 suspects, outside 1 to 6"},
      {"seven suspects", "case 2 suspects 7 goal 50\n stage 0\n" + manyDecks(1, 13, " clue"),
       "case 2: 7 suspects, outside 1 to 6"},
      {"clue missing", stage0 + "    deck 1 clue\n    deck 2 clue\n" + kCaseTwo, "case 1: 2 scenes with a clue, 2 suspects need 3"},
      {"clue too many", kCaseTwo + "case 1 suspects 1 goal 9\n stage 0\n  deck 1 clue\n  deck 2 clue\n",
       "case 1: 2 scenes with a clue, 1 suspects need 1"},
      {"stage id 8", kGoodCase + "  stage 8\n    deck 9\n" + kCaseTwo, "case 1, stage 8: stage id outside 0 to 7"},
      {"stage id -1", kGoodCase + "  stage -1\n    deck 9\n" + kCaseTwo, "case 1, stage -1: stage id outside 0 to 7"},
      {"stage twice", kGoodCase + "  stage 2\n    deck 9\n" + kCaseTwo, "case 1, stage 2: appears twice"},
      {"no stage 0", "case 1 suspects 1 goal 9\n stage 1\n  deck 1 clue\n" + kCaseTwo, "case 1: has no stage 0"},
      {"empty stage 0", kCaseTwo + "case 1 suspects 1 goal 9\n stage 0\n stage 1\n  deck 1 clue\n",
       "case 1, stage 0: holds no deck"},
      {"no layout", stage0 + "    deck 1 clue\n    deck 999 clue\n    deck 3 clue\n" + kCaseTwo,
       "case 1, stage 0, deck 999: names no card layout"},
      {"deck twice", stage0 + "    deck 1 clue\n    deck 2 clue\n    deck 1 clue\n" + kCaseTwo,
       "case 1, stage 0, deck 1: appears twice in the stage"},
      {"unlock missing stage", stage0 + "    deck 1 clue unlock 5\n    deck 2 clue\n    deck 3 clue\n" + kCaseTwo,
       "case 1, stage 0, deck 1: unlocks stage 5, which the case lacks"},
      {"unlock stage 0", kCaseTwo + "case 1 suspects 1 goal 9\n stage 0\n  deck 1 clue unlock 1\n stage 1\n  deck 2 unlock 0\n",
       "case 1, stage 1, deck 2: unlocks stage 0, which is open from the start"},
      {"unlock own stage", kCaseTwo + "case 1 suspects 1 goal 9\n stage 0\n  deck 1 clue unlock 1\n stage 1\n  deck 2 unlock 1\n",
       "case 1, stage 1, deck 2: unlocks its own stage"},
      {"unlock twice in one scene", kCaseTwo + "case 1 suspects 1 goal 9\n stage 0\n  deck 1 clue unlock 1 1\n stage 1\n  deck 2\n",
       "case 1, stage 0, deck 1: unlocks stage 1 twice"},
      {"stage opened twice", kCaseTwo + "case 1 suspects 1 goal 9\n stage 0\n  deck 1 clue unlock 1\n  deck 2 unlock 1\n stage 1\n  deck 2\n",
       "case 1, stage 0, deck 2: unlocks stage 1, which deck 1 unlocks already"},
      {"stage unreachable", kGoodCase + "  stage 3\n    deck 9\n" + kCaseTwo, "case 1, stage 3: cannot be reached from stage 0"},
      {"stages opening each other only", kCaseTwo + "case 1 suspects 1 goal 9\n stage 0\n  deck 1 clue\n stage 1\n  deck 2 unlock 2\n stage 2\n  deck 3 unlock 1\n",
       "case 1, stage 1: cannot be reached from stage 0"},
      {"opens seven scenes", kCaseTwo + "case 1 suspects 1 goal 9\n stage 0\n  deck 1 clue unlock 1\n stage 1\n" + manyDecks(1, 7),
       "case 1, stage 0, deck 1: opens 7 scenes, more than 6"},
      {"opens seven over two stages", kCaseTwo + "case 1 suspects 1 goal 9\n stage 0\n  deck 1 clue unlock 1 2\n stage 1\n" +
                                          manyDecks(1, 4) + " stage 2\n" + manyDecks(1, 3),
       "case 1, stage 0, deck 1: opens 7 scenes, more than 6"},
      {"118 scenes", kCaseTwo + "case 1 suspects 1 goal 9\n stage 0\n" + manyDecks(1, 118, " clue"),
       "case 1: 118 scenes, more than the 117 map spots"},
  };
  // Every row must be refused, with a message naming the case and, where they are at fault, the
  // stage and deck.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string message = refusal(row.source);
    EXPECT_NE(message.find(row.message), std::string::npos) << message;
  }
  // The edges that pass: six scenes opened at once, 117 scenes in a case.
  EXPECT_EQ(refusal(kCaseTwo + "case 1 suspects 1 goal 2250\n stage 0\n  deck 1 clue unlock 1\n stage 1\n" + manyDecks(2, 7)), "");
  // One deck plus decks 2 to 117 gives exactly 117 scenes, the largest count the map spots allow.
  EXPECT_EQ(refusal(kCaseTwo + "case 1 suspects 1 goal 32000\n stage 0\n  deck 1 clue\n" + manyDecks(2, 117)), "");
}

// The goal rule: three fifths of the scenes rounded up, at the cash per scene, rounded down to 50.
TEST(CaseChecks, AGoalOffTheRuleIsRefusedByOneStep) {
  // Case 1 is a single stage holding the given number of scenes, with a clue on deck 1 only, which
  // is enough for one suspect.
  const struct {
    int scenes;
    int cashPerScene;
    int goal;
  } rows[] = {
      {1, 451, 450},     // one scene is asked for whole
      {5, 451, 1350},    // three fifths of five is three
      {6, 451, 1800},    // 3.6 rounds up to four scenes
      {7, 451, 2250},    // five scenes, 2255 rounded down
      {40, 451, 10800},  // 24 scenes, 10824 rounded down
      {5, 500, 1500},    // the rule's cash per scene is the rules' own
      {4, 60, 150},      // 180 rounded down, not to the nearest
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("scenes " + std::to_string(row.scenes) + " at " + std::to_string(row.cashPerScene));
    // The goal function is checked directly. For example, 40 scenes: three fifths is 24, times 451
    // is 10824, which rounds down to 10800.
    EXPECT_EQ(caseGoalFor(row.scenes, row.cashPerScene), row.goal);
    // Changing the cash per scene also changes case 2's goal, so case 2 is rebuilt with the goal
    // the rule gives for its single scene, and only case 1 can be at fault.
    tCaseRules rules = testRules();
    rules.cashPerScene = row.cashPerScene;
    const std::string ownCaseTwo =
        "case 2 suspects 1 goal " + std::to_string(caseGoalFor(1, row.cashPerScene)) + "\n stage 0\n  deck 5 clue\n";
    const auto caseOne = [&](int goal) {
      return ownCaseTwo + "case 1 suspects 1 goal " + std::to_string(goal) + "\n stage 0\n" +
             manyDecks(1, row.scenes, " clue");
    };
    // The exact goal passes.
    EXPECT_EQ(refusal(caseOne(row.goal), rules), "");
    // One step of 50 on either side is refused, so the check is exact equality with the rule. The
    // message names the given goal, the rule's goal and the scene count.
    for (int off : {-50, 50}) {
      const std::string message = refusal(caseOne(row.goal + off), rules);
      EXPECT_NE(message.find("case 1: goal " + std::to_string(row.goal + off) + ", the goal rule gives " +
                             std::to_string(row.goal) + " for " + std::to_string(row.scenes) + " scenes"),
                std::string::npos)
          << message;
    }
  }
}

// Case 1 uses layout 1 in stage 0 and again in stage 2, which gives four scenes. Only five layouts
// exist, so a layout is free for every scene. The same deck in different stages is not an "appears
// twice in the stage" error, so only the reuse rule can refuse it.
TEST(CaseChecks, ACaseTakesNoLayoutTwiceWhileOthersLieUnused) {
  tCaseRules rules = testRules();
  rules.layoutIds = {1, 2, 3, 4, 5};
  const std::string twice = "case 1 suspects 2 goal 1350\n"
                            "  stage 0\n    deck 1 clue unlock 1\n    deck 2 clue\n"
                            "  stage 1\n    deck 3 clue unlock 2\n"
                            "  stage 2\n    deck 1\n"
                            "case 2 suspects 1 goal 450\n  stage 0\n    deck 2 clue\n";
  // The message names the later stage and deck, the stage where the layout was first used, and
  // both counts.
  EXPECT_NE(refusal(twice, rules).find("case 1, stage 2, deck 1: takes the layout of stage 0 again, with 5 layouts for 4 scenes"),
            std::string::npos)
      << refusal(twice, rules);
  // With as many scenes as layouts, or more, some layout must come again.
  rules.layoutIds = {1, 2, 3, 4};
  // With four layouts for four scenes, the reuse is accepted.
  EXPECT_EQ(refusal(twice, rules), "");
  rules.layoutIds = {1, 2, 3};
  EXPECT_EQ(refusal(twice, rules), "");
}

// A trait count below the suspect count is refused, and a count equal to it passes, so suspects
// may go up to the trait count.
TEST(CaseChecks, SuspectsMayNotOutnumberTheLocaleTraits) {
  tCaseRules rules = testRules();
  rules.traitCount = 1;
  EXPECT_NE(refusal(kGoodCase + kCaseTwo, rules).find("case 1: 2 suspects, more than the 1 traits"), std::string::npos);
  rules.traitCount = 2;
  EXPECT_EQ(refusal(kGoodCase + kCaseTwo, rules), "");
}

// Each case is written as a level element. A clue deck carries a clue child set to 1, and each
// unlock is a child naming the stage. Deck 4 has neither, and the exact match shows its element is
// written empty.
TEST(CaseXml, WritesTheElementsTheGameReads) {
  const std::string xml = crimesXml(parseCaseSource(kGoodCase, "cases.txt"));
  EXPECT_NE(xml.find("<crimes>"), std::string::npos);
  EXPECT_NE(xml.find("<level id=\"1\" suspects=\"2\" goal=\"1350\">"), std::string::npos);
  EXPECT_NE(xml.find("<stage id=\"2\">"), std::string::npos);
  EXPECT_NE(xml.find("<deck id=\"1\"><clue>1</clue><unlock>1</unlock></deck>"), std::string::npos);
  EXPECT_NE(xml.find("<deck id=\"4\"></deck>"), std::string::npos);
}

// If building the file from the source folder throws, the test fails. Otherwise every case's level
// element is counted.
TEST(CaseXml, TheShippedSourcePassesItsChecks) {
  const std::string xml = buildCrimesFile(QUARRENDEL_SOURCE_DIR "/tools/assetgen");
  std::size_t levels = 0;
  // The search text ends in a space, so only level elements with attributes are counted, not a
  // wrapping element whose name merely starts with level.
  for (std::size_t at = xml.find("<level "); at != std::string::npos; at = xml.find("<level ", at + 1)) ++levels;
  EXPECT_EQ(levels, 52u);
}

}  // namespace

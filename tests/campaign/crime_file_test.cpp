// Reading the case file: element names, numbers, clues and unlocks, repeated ids, the key
// order of cases and stages, and the checks that stop the game on a case it cannot run.
#include <gtest/gtest.h>

#include <functional>

#include "campaign/crime_scenes.h"
#include "crimes_fixture.h"
#include "shell/locale.h"

namespace {

using ::testing::ExitedWithCode;

// Keys in the stage's own iteration order. Because the keys are strings, deck 100 comes before 12
// and 5.
std::vector<std::string> keysOf(const tCrimeLevel::tStage& stage) {
  std::vector<std::string> keys;
  for (const auto& [key, scene] : stage) keys.push_back(key);
  return keys;
}

TEST(CrimeFile, ElementNamesMatchExactlyButClueAndUnlockIgnoreCase) {
  // Element names match exactly, so Deck 3, the STAGE element and Level 2 are skipped. Inside deck
  // 2, CLUE and UNLOCK match in any case: the clue read last (0) wins over CLUE 1, both unlocks
  // are kept in order, and hint is ignored. That leaves deck 1 as the single clue one suspect
  // needs.
  const std::string xml = crimesXml(
      levelXml(1, 1,
               stageXml(0, deckXml(1, "1") + "<deck id=\"2\"><CLUE>1</CLUE><Unlock>1</Unlock><clue>0</clue>"
                                             "<hint>7</hint><UNLOCK>2</UNLOCK></deck>" +
                               "<Deck id=\"3\"><clue>1</clue></Deck>") +
                   "<STAGE id=\"1\">" + deckXml(4, "1") + "</STAGE>" + stageXml(1, deckXml(5))) +
      "<Level id=\"2\" suspects=\"1\" goal=\"5\">" + stageXml(0, deckXml(1, "1")) + "</Level>");
  tCrimeScenes scenes(xml);
  ASSERT_EQ(scenes.levels.size(), 1u);
  const tCrimeLevelPtr level = scenes.findLevel(1);
  ASSERT_TRUE(level);
  EXPECT_EQ(keysOf(*level->stage(0)), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(keysOf(*level->stage(1)), (std::vector<std::string>{"5"}));
  const tCrimeScenePtr second = level->findScene(0, 2);
  EXPECT_EQ(second->levelScene.hasClue, 0);
  ASSERT_TRUE(second->levelScene.stageUnlock);
  EXPECT_EQ(*second->levelScene.stageUnlock, (std::vector<std::string>{"1", "2"}));
  // A deck with no unlock element has no unlock list at all, not an empty one.
  EXPECT_FALSE(level->findScene(0, 1)->levelScene.stageUnlock);
}

TEST(CrimeFile, ClueTextKeepsItsLowEightBits) {
  struct Case {
    const char* clue;  // nullptr: no clue element
    int hasClue;
  };
  // Leading spaces are skipped and trailing text ignored, so "  3 lives" gives 3. "$ff" reads as
  // hex 255, "-1" keeps its low byte 255, "257" gives 1, while "256" and "abc" give 0.
  for (const Case c : {Case{"256", 0}, Case{"0", 0}, Case{nullptr, 0}, Case{"abc", 0}, Case{"1", 1},
                       Case{"257", 1}, Case{"  3 lives", 3}, Case{"$ff", 255}, Case{"-1", 255}}) {
    SCOPED_TRACE(c.clue ? c.clue : "(none)");
    // One suspect needs exactly one clue scene: deck 2 holds it when deck 1's text gives none.
    std::string decks = deckXml(1, c.clue ? c.clue : "");
    if (c.hasClue == 0) decks += deckXml(2, "1");
    tCrimeScenes scenes(crimesXml(levelXml(1, 1, stageXml(0, decks))));
    EXPECT_EQ(scenes.findScene(1, 0, 1)->levelScene.hasClue, c.hasClue);
  }
}

TEST(CrimeFile, ScenesKnowWhereTheyWereReadAndOnlyStageZeroStartsOpen) {
  // The id " 7" parses as 7 and the goal "250 dollars" as 250, the same leading-number reading the
  // clues use.
  tCrimeScenes scenes(crimesXml(
      "<level id=\" 7\" suspects=\"2\" goal=\"250 dollars\">" +
      stageXml(0, deckXml(4, "1", {"3"}) + deckXml(9)) + stageXml(3, deckXml(4, "1") + deckXml(8, "1")) + "</level>"));
  const tCrimeLevelPtr level = scenes.findLevel(7);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->numSuspects, 2);
  EXPECT_EQ(level->goalMoney, 250);
  // Stages are slots 0 to 7, and only the ones read exist; 8 and -1 are refused in the validation
  // test.
  for (int slot : {1, 2, 4, 5, 6, 7}) EXPECT_EQ(level->stage(slot), nullptr) << slot;
  const tCrimeScenePtr open = level->findScene(0, 4);
  const tCrimeScenePtr closed = level->findScene(3, 4);
  ASSERT_TRUE(open && closed);
  // Deck 4 in stage 0 and deck 4 in stage 3 are separate scenes, kept apart by their stage.
  EXPECT_NE(open, closed);
  EXPECT_EQ(open->isClickable, 1);
  EXPECT_EQ(closed->isClickable, 0);
  EXPECT_EQ(closed->parentLevel, 7);
  EXPECT_EQ(closed->parentStage, 3);
  EXPECT_EQ(closed->levelScene.mapNodeID, 0);
  EXPECT_EQ(closed->isComplete, 0);
}

TEST(CrimeFile, RepeatedIdsMergeStagesAndKeepTheLastLevelAndDeck) {
  // The second level 1 replaces the first, so its suspect count of 1 stands and deck 1 disappears.
  // Its two stage-0 elements merge, and of the two deck 5s the later one, unlocking 4, is kept.
  tCrimeScenes scenes(crimesXml(levelXml(1, 3, stageXml(0, deckXml(1, "1"))) +
                                levelXml(1, 1, stageXml(0, deckXml(2, "1", {"1"}) + deckXml(5)) +
                                                   stageXml(0, deckXml(3) + deckXml(5, "", {"4"})))));
  const tCrimeLevelPtr level = scenes.findLevel(1);
  EXPECT_EQ(level->numSuspects, 1);
  EXPECT_EQ(keysOf(*level->stage(0)), (std::vector<std::string>{"2", "3", "5"}));
  EXPECT_EQ(*level->findScene(0, 5)->levelScene.stageUnlock, (std::vector<std::string>{"4"}));
}

TEST(CrimeFile, ScenesOfAStageWalkInDeckTextOrder) {
  tCrimeScenes scenes(crimesXml(levelXml(1, 2, stageXml(0, deckXml(5, "1") + deckXml(12, "1") + deckXml(100, "1")))));
  EXPECT_EQ(keysOf(*scenes.findLevel(1)->stage(0)), (std::vector<std::string>{"100", "12", "5"}));
}

TEST(CrimeFile, ARootOtherThanCrimesReadsNoCase) {
  for (const char* root : {"Crimes", "cases"}) {
    // Only the exact root "crimes" is read. Other roots, and an empty crimes element, give no
    // levels without ending the game here; checkCampaign is what refuses them.
    tCrimeScenes scenes(std::string("<") + root + ">" + plainLevelXml(1) + "</" + root + ">");
    EXPECT_TRUE(scenes.levels.empty()) << root;
  }
  EXPECT_TRUE(tCrimeScenes("<crimes/>").levels.empty());
}

TEST(CrimeFile, TheGameBuildsItFromTheCaseTextReadAtStartUp) {
  const std::string saved = crimesText;
  // The default constructor reads the global crimesText, so the text is restored right after
  // construction and later tests see the original.
  crimesText = crimesXml(plainLevelXml(3) + plainLevelXml(30));
  tCrimeScenes scenes;
  crimesText = saved;
  EXPECT_EQ(scenes.levels.size(), 2u);
  EXPECT_FALSE(scenes.clickableScenes);
  EXPECT_EQ(scenes.clickableSceneCount, 0);
  EXPECT_FALSE(scenes.crimeSceneOver);
  EXPECT_FALSE(scenes.nodeOver);
}

TEST(CrimeFileDeathTest, TextThatDoesNotParseEndsTheGameNamingTheFile) {
  const char* said = "^Could not open crimes file\nThe case file zip::data/data.bin//crimes/crimes.xml does not parse";
  // Unclosed or empty text ends the game with code 255 and names the archive path of the case
  // file.
  EXPECT_EXIT(tCrimeScenes("<crimes><level id=\"1\">"), ExitedWithCode(255), said);
  EXPECT_EXIT(tCrimeScenes(""), ExitedWithCode(255), said);
}

// Cases 1 to 20, all playable but the listed ones, which get one clue scene too many.
std::string twentyCasesBreaking(std::initializer_list<int> broken) {
  std::string levels;
  for (int id = 1; id <= 20; ++id) {
    std::string stage = plainLevelXml(id, 2);
    if (std::find(broken.begin(), broken.end(), id) != broken.end())
      stage = levelXml(id, 2, stageXml(0, deckXml(1, "1") + deckXml(2, "1") + deckXml(3, "1") + deckXml(4, "1")));
    levels += stage;
  }
  return crimesXml(levels);
}

TEST(CrimeFileDeathTest, CasesAreCheckedInKeyOrderAndTheFirstFailureIsNamed) {
  // Cases are checked in the order of their string keys ("1", "10" ... "19", "2", "20"), so 19 is
  // named before 2. With 2 and 20, "2" comes first; with 3 and 10, "10" comes first.
  EXPECT_EXIT(tCrimeScenes(twentyCasesBreaking({2, 19})), ExitedWithCode(255),
              "^Error validating data for level 19\nThe case file zip::data/data.bin//crimes/crimes.xml cannot run "
              "case 19: 4 scenes hold a clue where 2 suspects need 3\n$");
  EXPECT_EXIT(tCrimeScenes(twentyCasesBreaking({2, 20})), ExitedWithCode(255),
              "^Error validating data for level 2\n.* case 2: ");
  EXPECT_EXIT(tCrimeScenes(twentyCasesBreaking({3, 10})), ExitedWithCode(255),
              "^Error validating data for level 10\n.* case 10: ");
  tCrimeScenes allGood(twentyCasesBreaking({}));
  EXPECT_EQ(allGood.levels.size(), 20u);
}

TEST(CrimeFileDeathTest, ThreeSuspectsNeedExactlyFiveClueScenes) {
  auto caseWithClues = [](int clues) {
    std::string decks;
    // Decks with the text "0" hold no clue, so only the first `clues` decks count.
    for (int d = 1; d <= 6; ++d) decks += deckXml(d, d <= clues ? "1" : "0");
    // Case 4 sorts before case 5, which is playable.
    return crimesXml(levelXml(4, 3, stageXml(0, decks)) + plainLevelXml(5, 1));
  };
  // Three suspects need 2 x 3 - 1 = 5 clue scenes; 4 or 6 fail.
  EXPECT_EQ(tCrimeScenes(caseWithClues(5)).levels.size(), 2u);
  EXPECT_EXIT(tCrimeScenes(caseWithClues(4)), ExitedWithCode(255), "Error validating data for level 4");
  EXPECT_EXIT(tCrimeScenes(caseWithClues(6)), ExitedWithCode(255), "Error validating data for level 4");
}

// A case of `scenes` scenes over stages 0 and 1, one of them with the one clue of one suspect.
std::string caseOfScenes(int id, int scenes) {
  std::string first, second;
  // Decks 1 to 60 go to stage 0 and the rest to stage 1. Only deck 1 holds a clue, which is the
  // one clue a single suspect needs.
  for (int d = 1; d <= scenes; ++d) (d <= 60 ? first : second) += deckXml(d, d == 1 ? "1" : "");
  return levelXml(id, 1, stageXml(0, first) + stageXml(1, second));
}

TEST(CrimeFileDeathTest, CasesTheGameCannotRunAreRefused) {
  struct Case {
    const char* name;
    std::string level;
    const char* why;
  };
  std::string sevenSuspects;
  // 13 = 2 x 7 - 1 clue decks, exactly what seven suspects need.
  for (int d = 1; d <= 13; ++d) sevenSuspects += deckXml(d, "1");
  const Case refused[] = {
      {"stage 8", levelXml(3, 1, stageXml(0, deckXml(1, "1")) + stageXml(8, deckXml(2))), "a stage id lies outside"},
      {"stage -1", levelXml(3, 1, stageXml(0, deckXml(1, "1")) + stageXml(-1, deckXml(2))), "a stage id lies outside"},
      {"no suspects", levelXml(3, 0, stageXml(0, deckXml(1))), "0 suspects, where a case has 1 to 7"},
      {"negative suspects", levelXml(3, -1, stageXml(0, deckXml(1))), "-1 suspects"},
      {"eight suspects", levelXml(3, 8, stageXml(0, sevenSuspects + deckXml(14, "1") + deckXml(15, "1"))),
       "8 suspects"},
      {"118 scenes", caseOfScenes(3, 118), "118 scenes, more than the 117 map spots"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    // Case 3 sits between playable cases 1 and 4; the check passes case 1 and stops on case 3,
    // naming it.
    EXPECT_EXIT(tCrimeScenes(crimesXml(plainLevelXml(1) + c.level + plainLevelXml(4))), ExitedWithCode(255),
                std::string("^Error validating data for level 3\nThe case file zip::data/data.bin//crimes/crimes.xml "
                            "cannot run case 3: ") +
                    c.why);
  }
  // The upper bounds themselves are accepted: 7 suspects and 117 scenes.
  EXPECT_EQ(tCrimeScenes(crimesXml(levelXml(3, 7, stageXml(0, sevenSuspects)))).levels.size(), 1u);
  EXPECT_EQ(tCrimeScenes(crimesXml(caseOfScenes(3, 117))).findLevel(3)->sceneCount(), 117);
}

// The start-up's check that the campaign can be played through, over a case file that every
// reader accepts.
std::string campaignXml(const std::function<std::string(int id)>& levelOf) {
  std::string levels;
  // Cases 1 to 52 in order, each built by levelOf; an empty string leaves that case out.
  for (int id = 1; id <= 52; ++id) levels += levelOf(id);
  return crimesXml(levels);
}

TEST(CrimeFileDeathTest, AStartThatCannotPlayThroughTheCampaignEndsNamingTheFileAndCase) {
  struct Case {
    const char* name;
    std::string text;
    const char* said;
  };
  auto replacing = [](int broken, std::string level) {
    return campaignXml([=](int id) { return id == broken ? level : plainLevelXml(id); });
  };
  const std::string file = "The case file zip::data/data.bin//crimes/crimes.xml ";
  const Case refused[] = {
      {"wrong root", "<cases>" + plainLevelXml(1) + "</cases>", "^Could not open crimes file\n.*root element \"cases\""},
      {"lower-case root only in name", "<Crimes/>", "^Could not open crimes file\n.*root element \"Crimes\""},
      {"no case", "<crimes><case id=\"1\"/></crimes>", "^The case file holds no case\n"},
      {"case 17 missing", campaignXml([](int id) { return id == 17 ? std::string() : plainLevelXml(id); }),
       "^The case file holds no case 17\n.*every case from 1 to 52"},
      {"case 52 missing", campaignXml([](int id) { return id == 52 ? plainLevelXml(53) : plainLevelXml(id); }),
       "^The case file holds no case 52\n"},
      {"no stage 0", replacing(9, levelXml(9, 1, stageXml(1, deckXml(1, "1")))),
       "^Error validating data for level 9\n.*cannot run case 9: no scene in stage 0"},
      {"empty stage 0", replacing(9, levelXml(9, 1, stageXml(0, "") + stageXml(1, deckXml(1, "1")))),
       "^Error validating data for level 9\n.*cannot run case 9: no scene in stage 0"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    // Each refused text is run twice, once matched against its own message and once against the
    // file path in the message.
    EXPECT_EXIT(tCrimeScenes(c.text).checkCampaign(), ExitedWithCode(255), c.said);
    EXPECT_EXIT(tCrimeScenes(c.text).checkCampaign(), ExitedWithCode(255), file);
  }
}

TEST(CrimeFile, ACampaignOfAllFiftyTwoCasesPassesTheStartUpCheckWhateverElseItHolds) {
  // Cases past 52, stray elements, stages that open later, cases in any order and scenes whose
  // layout no archive holds (played on an empty table) are all the format allows; each case
  // needs only one opening scene.
  std::string levels = plainLevelXml(60) + "<note>any</note>";
  // Cases are written from 52 down to 1, with stage 3 before stage 0 and deck ids no layout uses.
  // The three clue decks match the 2 x 2 - 1 clues two suspects need.
  for (int id = 52; id >= 1; --id)
    levels += levelXml(id, 2, stageXml(3, deckXml(7, "1") + deckXml(8, "1")) + stageXml(0, deckXml(90000 + id, "1")));
  const tCrimeScenes scenes(crimesXml(levels));
  // Returns normally; the extra case 60 and the note element do not stop it.
  scenes.checkCampaign();
  // Two scenes from stage 3 and one from stage 0.
  EXPECT_EQ(scenes.findLevel(52)->sceneCount(), 3);
}

}  // namespace

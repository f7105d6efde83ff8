// Opening and continuing a case: a new case's suspects, clues and cash goal; the start-up
// check of the locale's lists; and a case saved and continued through the player's real
// files, including a stale clue cache and saves that no longer fit the game's data.
#include <filesystem>
#include <fstream>
#include <stdlib.h>

#include "campaign/apply_level_result.h"
#include "campaign/crime_handler_link.h"
#include "campaign/crime_scenes.h"
#include "cardplay/level_links.h"
#include "crimes_fixture.h"
#include "people_fixture.h"
#include "profiles/data_folder.h"
#include "profiles/file_store.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "profiles/saved_campaign.h"
#include "shell/body_text.h"
#include "shell/locale.h"

namespace fs = std::filesystem;

namespace {

void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Cases 1 to 15 with 1 to 7 suspects and a goal of 1000.
std::string caseFile() {
  std::string levels;
  for (int id = 1; id <= 15; ++id) {
    std::string decks;
    const int suspects = 1 + id % 7;
    for (int d = 1; d <= 2 * suspects - 1; ++d) decks += deckXml(d, "1");
    levels += levelXml(id, suspects, stageXml(0, decks), 1000);
  }
  return crimesXml(levels);
}

class Investigation : public tPeopleTest {
 protected:
  void SetUp() override {
    tPeopleTest::SetUp();
    if (const char* old = getenv("XDG_DATA_HOME")) savedDataHome_ = old;
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    setupDataFolder();
    gamePrefs = std::make_shared<tGamePrefs>();
    playerIndex = std::make_shared<tPlayerIndex>();
    tPlayerProfile::campaign = std::make_shared<tInvestigationLink>();
    tCrimehandler::clearCurrentMapNode = [this] { ++mapNodesCleared; };
    crimesText = caseFile();
    crimeScenes = std::make_shared<tCrimeScenes>();
    code = playerIndex->addPlayerToIndex(u"Ann");
    currentPlayer->filename = code;
    currentPlayer->currentDay = 9;
    currentPlayer->currentLevel = 3;
  }
  void TearDown() override {
    tPlayerProfile::campaign.reset();
    tCrimehandler::clearCurrentMapNode = nullptr;
    crimeScenes.reset();
    crimesText.clear();
    gamePrefs.reset();
    playerIndex.reset();
    userDataPath.clear();
    if (savedDataHome_.empty())
      unsetenv("XDG_DATA_HOME");
    else
      setenv("XDG_DATA_HOME", savedDataHome_.c_str(), 1);
    tPeopleTest::TearDown();
  }

  fs::path savedCampaign() const { return fs::path(playersFolderPath()) / code; }

  // The case in progress as the player leaves it: saved with a game in progress.
  void saveCase() {
    currentPlayer->hasSavedGame = 1;
    currentPlayer->savePlayer();
  }

  // A new run of the game: fresh case handler and profile, then the front end's continue.
  bool restartAndContinue() {
    useLocale(standardLocale());
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->setCurrentPlayer(code);
    return continueGame();
  }
  bool continueGame() {
    currentPlayer->loadPlayer();
    return crimeHandler->resumeInvestigation();
  }

  std::string code;
  int mapNodesCleared = 0;

 private:
  std::string savedDataHome_;
};

}  // namespace

TEST_F(Investigation, ANewCaseDrawsItsPeopleCluesAndGoal) {
  for (std::uint8_t resetCash : {0, 1}) {
    currentPlayer->cash = 1234;
    currentPlayer->currentCrimeID = 1;
    currentPlayer->clues = {std::make_shared<tClue>()};
    const auto before = crimeScenes;
    const std::size_t poolBefore = crimeHandler->characterPool->List.size();
    crimeHandler->startNewInvestigation(resetCash);
    EXPECT_NE(crimeScenes, before) << "the case structure is built afresh";
    EXPECT_EQ(crimeHandler->characterPool->List.size(), poolBefore + 200);
    ASSERT_EQ(crimeHandler->suspects->List.size(), 4u);  // case 3 has 1 + 3 % 7 suspects
    EXPECT_EQ(crimeHandler->clueCache->clueCount, 7);
    EXPECT_TRUE(currentPlayer->clues.empty());
    EXPECT_EQ(currentPlayer->cash, resetCash ? 0 : 1234);
    EXPECT_EQ(currentPlayer->_cashString, resetCash ? "0" : "1,234");
    EXPECT_EQ(currentPlayer->requiredCash, 1000);
    EXPECT_EQ(currentPlayer->_requiredCashString, "1,000");
    EXPECT_NE(currentPlayer->currentCrimeID, 1);
    EXPECT_EQ(crimeHandler->currentCrimeName(), crimeHandler->crimenames->array[std::size_t(currentPlayer->currentCrimeID)]);
    EXPECT_EQ(currentPlayer->investigationStartDay, 9);
  }
  EXPECT_EQ(mapNodesCleared, 2);
}

// A man and a woman may share both name indices. A continued case finds the suspect a held clue
// names by the indices and the trait, so her clue still names her although he comes first.
TEST_F(Investigation, AContinuedClueOfAWomanWithAMansNameIndicesNamesHer) {
  crimeHandler->startNewInvestigation(1);
  auto& list = crimeHandler->suspects->List;
  ASSERT_GE(list.size(), 2u);
  tCharacterProfile& man = *list[0];
  tCharacterProfile& woman = *list[1];
  man.gender = 1;
  woman.gender = 0;
  man._idxFirstname = woman._idxFirstname = 0;
  man._idxSurname = woman._idxSurname = 0;
  const int herTrait = woman.traitID;
  crimeHandler->clueCache = std::make_shared<tClueCache>();
  crimeHandler->clueCache->cacheClues();
  currentPlayer->clearClues();
  while (crimeHandler->clueCache->clueCount > 0) crimeHandler->clueCache->awardClueToPlayer();
  saveCase();

  ASSERT_TRUE(restartAndContinue());
  const tCharacterPool& pool = *crimeHandler->characterPool;
  ASSERT_NE(pool.firstnamesMale[0], pool.firstnamesFemale[0]);
  int found = 0;
  for (const auto& clue : currentPlayer->clues) {
    if (clue->about != 2 || clue->_idxFirstname != 0 || clue->_idxSurname != 0) continue;
    const std::u16string& first = clue->traitID == herTrait ? pool.firstnamesFemale[0] : pool.firstnamesMale[0];
    EXPECT_EQ(clue->txt.substr(0, first.size() + 1), first + u" ") << "trait " << clue->traitID;
    ++found;
  }
  EXPECT_EQ(found, 2) << "his clue and hers";
}

TEST_F(Investigation, TheHardCashGoalAtTheLevelsWhereItsFactorChanges) {
  currentPlayer->difficultyLevel = 1;
  for (auto [level, goal] : {std::pair{4, 4000}, {5, 3000}, {9, 3000}, {10, 2000}, {14, 2000}, {15, 1000}}) {
    currentPlayer->currentLevel = level;
    crimeHandler->startNewInvestigation(1);
    EXPECT_EQ(currentPlayer->requiredCash, goal) << level;
  }
}

TEST_F(Investigation, ACaseThatTheCaseFileLacksEndsTheGameNamingIt) {
  currentPlayer->currentLevel = 40;
  EXPECT_EXIT(crimeHandler->startNewInvestigation(1), testing::ExitedWithCode(255),
              "^The case file holds no case 40\nThe case file zip::data/data.bin//crimes/crimes.xml has no case 40");
}

TEST_F(Investigation, ListsTooShortForTheCasesEndTheGameNamingTheSection) {
  crimeHandler->checkListsFitCases(*crimeScenes);  // the standard lists fit
  const std::string names = R"(<firstnames_female><n>A</n></firstnames_female><firstnames_male><n>B</n></firstnames_male>
    <surnames><n>C</n></surnames><crimes><c>theft</c></crimes>)";
  std::string traits = "<clues>";
  for (int i = 0; i < 6; ++i) traits += "<t><clue1>a</clue1><clue2>b</clue2></t>";
  traits += "</clues>";
  const std::pair<std::string, std::string> cases[] = {
      {localeWith(names), "\"clues\" is empty\nThe locale file [^ ]+ has no entry in \"clues\""},
      {localeWith(names + traits), "\"clues\" holds 6 traits, fewer than the 7 suspects of case 13\nThe locale file "},
      {localeWith(traits), "\"firstnames_female\" is empty\nThe locale file "},
      {localeWith(R"(<firstnames_female><n>A</n></firstnames_female><firstnames_male><n>B</n></firstnames_male>
         <surnames><n>C</n></surnames>)" + traits), "\"crimes\" is empty\nThe locale file "},
  };
  for (const auto& [xml, message] : cases) {
    useLocale(xml);
    EXPECT_EXIT(crimeHandler->checkListsFitCases(*crimeScenes), testing::ExitedWithCode(255), message);
  }
}

TEST_F(Investigation, AContinuedCaseHasTheSameSuspectsCulpritAndClues) {
  crimeHandler->startNewInvestigation(1);
  crimeHandler->clueCache->awardClueToPlayer();
  crimeHandler->clueCache->awardClueToPlayer();
  crimeHandler->suspects->List[1]->Status = 2;
  saveCase();
  const auto suspects = crimeHandler->suspects->List;
  const auto culprit = crimeHandler->killer->killer;
  const auto held = currentPlayer->clues;
  const auto cached = crimeHandler->clueCache->cache;

  ASSERT_TRUE(restartAndContinue());
  EXPECT_EQ(currentPlayer->hasSavedGame, 1);
  const auto& resumed = crimeHandler->suspects->List;
  ASSERT_EQ(resumed.size(), suspects.size());
  for (std::size_t i = 0; i < suspects.size(); ++i) {
    const tCharacterProfile& before = *suspects[i];
    const tCharacterProfile& after = *resumed[i];
    EXPECT_EQ(static_cast<const tCharacterRecord&>(after), static_cast<const tCharacterRecord&>(before));
    EXPECT_EQ(after.firstname, before.firstname);
    EXPECT_EQ(after.surname, before.surname);
    ASSERT_TRUE(after.image && after.suspectText);
    EXPECT_EQ(after.suspectText->notifyBox->fullText, before.suspectText->notifyBox->fullText);
    for (int y = 0; y < 128; y += 3)
      for (int x = 0; x < 128; x += 3) ASSERT_EQ(after.image->frame(0).ReadPixel(x, y), before.image->frame(0).ReadPixel(x, y));
  }
  EXPECT_EQ(resumed[1]->Status, 2);
  const tCharacterProfile& killer = *crimeHandler->killer->killer;
  EXPECT_EQ(killer._idxFirstname, culprit->_idxFirstname);
  EXPECT_EQ(killer._idxSurname, culprit->_idxSurname);
  EXPECT_EQ(killer.gender, culprit->gender);
  EXPECT_EQ(killer.features, culprit->features);
  EXPECT_TRUE(killer.image);
  EXPECT_TRUE(crimeHandler->killer->traits.empty()) << "the culprit's trait map only serves the set-up";
  ASSERT_EQ(currentPlayer->clues.size(), held.size());
  for (std::size_t i = 0; i < held.size(); ++i) {
    EXPECT_EQ(currentPlayer->clues[i]->txt, held[i]->txt);
    EXPECT_EQ(currentPlayer->clues[i]->traitID, held[i]->traitID);
  }
  ASSERT_EQ(crimeHandler->clueCache->clueCount, int(cached.size()));
  for (std::size_t i = 0; i < cached.size(); ++i) EXPECT_EQ(crimeHandler->clueCache->cache[i]->txt, cached[i]->txt);
  EXPECT_EQ(currentPlayer->requiredCash, 1000);
  EXPECT_FALSE(currentPlayer->savedSuspects || currentPlayer->savedClueCache || currentPlayer->savedKiller ||
               currentPlayer->savedKillerTraits);
}

TEST_F(Investigation, AContinueAfterEveryClueWasHandedOutBringsNoOldCacheBack) {
  crimeHandler->startNewInvestigation(1);
  saveCase();
  ASSERT_TRUE(continueGame());
  const int clues = crimeHandler->clueCache->clueCount;
  ASSERT_EQ(clues, 7);
  for (int i = 0; i < clues; ++i) crimeHandler->clueCache->awardClueToPlayer();
  saveCase();
  // The player leaves for the front end and continues in the same run.
  ASSERT_TRUE(continueGame());
  EXPECT_EQ(crimeHandler->clueCache->clueCount, 0);
  EXPECT_TRUE(crimeHandler->clueCache->cache.empty());
  crimeHandler->clueCache->awardClueToPlayer();
  EXPECT_EQ(currentPlayer->clueCount, 7);
  int culpritClues = 0;
  for (const auto& c : currentPlayer->clues) culpritClues += c->about == 1;
  EXPECT_EQ(culpritClues, 3);
}

TEST_F(Investigation, ASaveThatNoLongerFitsTheGameIsSetAsideAndNotContinued) {
  const std::string fewerNames = R"(<firstnames_female><n>Ada</n></firstnames_female>
    <firstnames_male><n>Abe</n></firstnames_male><surnames><n>Ames</n></surnames>)";
  struct tDamage {
    const char* what;
    std::function<void()> beforeSave;
    std::string localeOnContinue;
  };
  const tDamage damages[] = {
      {"name index", [] {}, localeWith(fewerNames + "<clues><t/><t/><t/><t/><t/><t/><t/><t/><t/></clues>")},
      {"trait id", [] {}, localeWith(R"(<firstnames_female><n>Ada</n><n>Bea</n><n>Cora</n><n>Dot</n><n>Edie</n><n>Fay</n>
         </firstnames_female><firstnames_male><n>Abe</n><n>Bert</n><n>Cyril</n><n>Dan</n><n>Ed</n><n>Fred</n></firstnames_male>
         <surnames><n>Ames</n><n>Bell</n><n>Cole</n><n>Dyer</n><n>Eade</n><n>Frost</n><n>Gale</n><n>Hart</n></surnames>
         <clues><t/></clues>)")},
      {"suspect clue without its suspect", [] { crimeHandler->clueCache->cache.back()->traitID += 1; }, ""},
      {"no culprit", [] { crimeHandler->killer->killer.reset(); }, ""},
  };
  for (const tDamage& damage : damages) {
    SCOPED_TRACE(damage.what);
    useLocale(standardLocale());
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->filename = code;
    currentPlayer->currentLevel = 3;
    crimeHandler->startNewInvestigation(1);
    crimeHandler->clueCache->awardClueToPlayer();
    damage.beforeSave();
    saveCase();
    if (!damage.localeOnContinue.empty()) useLocale(damage.localeOnContinue);
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->setCurrentPlayer(code);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(continueGame());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("does not fit"), std::string::npos);
    EXPECT_EQ(currentPlayer->hasSavedGame, 0);
    EXPECT_FALSE(fs::exists(savedCampaign()));
    EXPECT_TRUE(fs::exists(savedCampaign().string() + ".damaged-1"));
    fs::remove(savedCampaign().string() + ".damaged-1");
    EXPECT_TRUE(crimeHandler->suspects->List.empty());
    EXPECT_TRUE(currentPlayer->clues.empty());
    EXPECT_FALSE(currentPlayer->savedSuspects || currentPlayer->savedKiller);
  }
}

// Case 3 with two suspects in two stages: deck 2 holds no clue and opens stage 1.
std::string stagedCaseFile(int lastDeck = 6) {
  const std::string stages = stageXml(0, deckXml(1, "1") + deckXml(2, "", {"1"})) +
                             stageXml(1, deckXml(5, "1") + deckXml(lastDeck, "1"));
  return crimesXml(levelXml(3, 2, stages, 1000));
}

// The open and completed scenes of a save against the case file it is continued with: what the
// case lacks, and a case whose open scenes cannot hand out the clues left, is never continued.
TEST_F(Investigation, ASaveWhoseScenesTheCaseCannotPlayIsSetAside) {
  struct tSceneDamage {
    const char* what;
    std::function<void(tSavedCampaign&)> damage;
    bool continues;
    std::string caseFileOnContinue = stagedCaseFile();
  };
  const tSceneDamage damages[] = {
      {"as saved", [](tSavedCampaign&) {}, true},
      {"an open scene's deck the case lacks", [](tSavedCampaign& s) { s.savedNodes[0].deckID = 9; }, false},
      {"an open scene of another case", [](tSavedCampaign& s) { s.savedNodes[0].level = 4; }, false},
      {"a completed scene of the case that the case lacks", [](tSavedCampaign& s) { s.completedLevels[0].scene = 7; },
       false},
      {"a later case file that renumbers an open scene", [](tSavedCampaign&) {}, false, stagedCaseFile(7)},
      {"only a completed scene open, clues left", [](tSavedCampaign& s) { s.savedNodes = {{3, 0, 2, 40}}; }, false},
      {"clue scenes completed that the clues left need",
       [](tSavedCampaign& s) {
         s.completedLevels.push_back({3, 1, 5});
         s.completedLevels.push_back({3, 1, 6});
       },
       false},
      // The first map shows the saved open scenes only; the next shows the stage again.
      {"an open scene left out of the saved list", [](tSavedCampaign& s) { s.savedNodes.resize(1); }, true},
      {"a completed scene of an earlier case the case file lacks",
       [](tSavedCampaign& s) { s.completedLevels.push_back({2, 0, 77}); }, true},
      {"a completed scene that its stage's reopening made clickable again",
       [](tSavedCampaign& s) { s.savedNodes.push_back({3, 0, 2, 40}); }, true},
      {"every clue handed out and nothing open",
       [](tSavedCampaign& s) {
         s.clues.insert(s.clues.end(), s.clueCache.begin(), s.clueCache.end());
         s.clueCache.clear();
         s.savedNodes.clear();
       },
       true},
  };
  for (const tSceneDamage& damage : damages) {
    SCOPED_TRACE(damage.what);
    crimesText = stagedCaseFile();
    useLocale(standardLocale());
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->filename = code;
    currentPlayer->currentLevel = 3;
    crimeHandler->startNewInvestigation(1);
    ASSERT_EQ(crimeHandler->clueCache->clueCount, 3);
    // Deck 2 played: stage 1 opens.
    const tCrimeScenePtr played = crimeScenes->findScene(3, 0, 2);
    played->isComplete = 1;
    played->isClickable = 0;
    crimeScenes->openStages(3, *played->levelScene.stageUnlock, true);
    currentPlayer->addCompletedLevel(3, 0, 2);
    saveCase();
    std::optional<tSavedCampaign> saved = decodeSavedCampaign(readWholeFile(savedCampaign()).bytes);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->savedNodes.size(), 3u);
    damage.damage(*saved);
    writeBytes(savedCampaign(), encodeSavedCampaign(*saved));

    crimesText = damage.caseFileOnContinue;
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->setCurrentPlayer(code);
    testing::internal::CaptureStderr();
    const bool continued = continueGame();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(continued, damage.continues) << said;
    EXPECT_EQ(fs::exists(savedCampaign().string() + ".damaged-1"), !damage.continues);
    if (!damage.continues) {
      EXPECT_NE(said.find("does not fit"), std::string::npos) << said;
      EXPECT_EQ(currentPlayer->hasSavedGame, 0);
      fs::remove(savedCampaign().string() + ".damaged-1");
    }
  }
}

// The player record and the saved campaign of consecutive saves, put together in every pairing:
// a save cut short between its two files leaves a record of one save beside a campaign of
// another. Only the two files of one save continue; any other pair is set aside whole, never
// continued into a case that does not match its record.
TEST_F(Investigation, OnlyARecordAndACampaignOfTheSameSaveContinue) {
  struct tSave {
    const char* what;
    std::vector<std::uint8_t> record, campaign;
    int level;
    std::uint8_t hasSavedGame;
  };
  std::vector<tSave> saves;
  const fs::path recordPath = savedCampaign().string() + ".prefs";
  auto keep = [&](const char* what) {
    saves.push_back({what, readWholeFile(recordPath).bytes, readWholeFile(savedCampaign()).bytes,
                     currentPlayer->currentLevel, currentPlayer->hasSavedGame});
  };
  tLevelResultInputs inputs;
  inputs.awardClueToPlayer = [] { crimeHandler->clueCache->awardClueToPlayer(); };
  inputs.mapSpots = [](int) { return std::optional<tMapSpot>(tMapSpot{}); };
  auto play = [&](int deck) {
    applyLevelResult(*crimeScenes->findScene(currentPlayer->currentLevel, 0, deck), LEVEL_COMPLETE, inputs);
  };
  auto nextCase = [&] {
    currentPlayer->currentLevel += 1;
    currentPlayer->getNewRandomSeed();
    currentPlayer->clearClues();
    crimeHandler->startNewInvestigation(1);
    currentPlayer->savePlayer();
  };
  currentPlayer->Reset();
  crimeHandler->startNewInvestigation(1);
  keep("new game");
  play(1);
  keep("case 1, first scene");
  play(2);
  currentPlayer->showHelp ^= 1;
  currentPlayer->savePlayerPrefs();  // a setting changed on the options page
  keep("case 1, second scene");
  nextCase();
  keep("case 2 opened");
  play(1);
  keep("case 2, first scene");
  nextCase();
  keep("case 3 opened");

  for (std::size_t r = 0; r < saves.size(); ++r) {
    for (std::size_t c = 0; c < saves.size(); ++c) {
      SCOPED_TRACE(std::string("record of ") + saves[r].what + ", campaign of " + saves[c].what);
      for (const fs::path& leftover : {fs::path(savedCampaign().string() + ".damaged-1"), savedCampaign()})
        fs::remove(leftover);
      writeBytes(recordPath, saves[r].record);
      writeBytes(savedCampaign(), saves[c].campaign);
      testing::internal::CaptureStderr();
      currentPlayer = std::make_shared<tPlayerProfile>();
      currentPlayer->setCurrentPlayer(code);
      const bool continued = continueGame();
      const std::string said = testing::internal::GetCapturedStderr();
      const bool setAside = fs::exists(savedCampaign().string() + ".damaged-1");
      if (!saves[r].hasSavedGame) {
        EXPECT_FALSE(continued);
        EXPECT_FALSE(setAside) << "a record without a campaign in progress does not read the campaign";
      } else if (r == c) {
        EXPECT_TRUE(continued) << said;
        EXPECT_FALSE(setAside);
        EXPECT_EQ(currentPlayer->currentLevel, saves[r].level);
      } else {
        EXPECT_FALSE(continued);
        EXPECT_TRUE(setAside);
        EXPECT_EQ(currentPlayer->hasSavedGame, 0);
        EXPECT_NE(said.find("kept as"), std::string::npos) << said;
      }
    }
  }
}

TEST_F(Investigation, ADamagedSaveThatCannotBeReadIsNotContinued) {
  crimeHandler->startNewInvestigation(1);
  saveCase();
  std::ofstream(savedCampaign(), std::ios::binary | std::ios::trunc) << "not a saved game";
  currentPlayer = std::make_shared<tPlayerProfile>();
  currentPlayer->setCurrentPlayer(code);
  EXPECT_FALSE(continueGame());
  EXPECT_EQ(currentPlayer->hasSavedGame, 0);
  EXPECT_TRUE(crimeHandler->suspects->List.empty());
  EXPECT_FALSE(crimeHandler->killer);
}

// Opening and continuing a case: a new case's suspects, clues and cash goal; the start-up
// check of the locale's lists; and a case saved and continued through the player's real
// files, including a stale clue cache and saves that no longer fit the game's data.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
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

  // What a save carries around its open case, and what starting that case again must keep.
  struct tCareer {
    int level, day, cash, rank;
    std::int64_t awards;
    bool operator==(const tCareer&) const = default;
  };
  static tCareer careerOf(const tPlayerProfile& p) {
    return {p.currentLevel, p.currentDay, p.cash, p.rank, p.awards};
  }
  static void giveCareer() {
    currentPlayer->currentDay = 30;
    currentPlayer->cash = 3434;
    currentPlayer->rank = 2;
    currentPlayer->awards = 0x801;
  }

  // A new run of the game's people; the case handler and its portrait sheets are only made again
  // for another locale, as they are the slow part.
  void startRun(const std::string& localeXml) {
    if (localeXml == runLocale_) {
      crimeHandler->characterPool = std::make_shared<tCharacterPool>(locale->xmldoc.get());
      return;
    }
    useLocale(localeXml);
    runLocale_ = localeXml;
  }

  // A new run of the game continues from the player's files; what it said on standard error.
  std::string continueFromFiles(bool& continued, const std::string& localeXml = standardLocale()) {
    startRun(localeXml);
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->setCurrentPlayer(code);
    testing::internal::CaptureStderr();
    continued = continueGame();
    return testing::internal::GetCapturedStderr();
  }

  // The continued case was started again as closing it does: new people and clues for the same
  // case, the career kept, one line saying why, and the new case saved so it continues as is.
  void expectStartedAgain(const tCareer& career, const std::string& said, const std::string& localeXml) {
    EXPECT_NE(said.find("cannot be played on"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(careerOf(*currentPlayer) == career);
    EXPECT_EQ(currentPlayer->hasSavedGame, 1);
    EXPECT_EQ(currentPlayer->investigationStartDay, currentPlayer->currentDay) << "the newspaper opens the new case";
    EXPECT_FALSE(fs::exists(savedCampaign().string() + ".damaged-1"));
    const int suspects = crimeScenes->findLevel(career.level)->numSuspects;
    ASSERT_EQ(crimeHandler->suspects->List.size(), std::size_t(suspects));
    for (const auto& suspect : crimeHandler->suspects->List) EXPECT_EQ(suspect->Status, 1);
    EXPECT_EQ(crimeHandler->clueCache->clueCount, 2 * suspects - 1);
    EXPECT_TRUE(currentPlayer->clues.empty());
    EXPECT_FALSE(currentPlayer->savedNodes) << "no open scene of the old case comes back";
    EXPECT_FALSE(currentPlayer->savedSuspects || currentPlayer->savedKiller || currentPlayer->savedClueCache);
    std::vector<tCharacterRecord> started;
    for (const auto& suspect : crimeHandler->suspects->List) started.push_back(*suspect);

    bool again = false;
    const std::string saidAgain = continueFromFiles(again, localeXml);
    EXPECT_TRUE(again);
    EXPECT_EQ(saidAgain, "");
    EXPECT_TRUE(careerOf(*currentPlayer) == career);
    std::vector<tCharacterRecord> continued;
    for (const auto& suspect : crimeHandler->suspects->List) continued.push_back(*suspect);
    EXPECT_EQ(continued, started);
  }

  std::string code;
  int mapNodesCleared = 0;

 private:
  std::string savedDataHome_;
  std::string runLocale_;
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
    ASSERT_TRUE(after.image);
    EXPECT_EQ(describeSuspect(after, *crimeHandler->traits)->notifyBox->fullText,
              describeSuspect(before, *crimeHandler->traits)->notifyBox->fullText);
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

TEST_F(Investigation, ASaveThatNoLongerFitsTheGameStartsItsCaseAgainWithTheCareerKept) {
  const std::string fewerNames = localeWith(R"(<firstnames_female><n>Ada</n></firstnames_female>
    <firstnames_male><n>Abe</n></firstnames_male><surnames><n>Ames</n></surnames>
    <clues><t/><t/><t/><t/><t/><t/><t/><t/><t/></clues><crimes><c>theft</c></crimes>)");
  struct tDamage {
    const char* what;
    std::function<void()> beforeSave;
    std::string localeOnContinue = standardLocale();
  };
  const tDamage damages[] = {
      {"name index", [] {}, fewerNames},
      {"trait id", [] { crimeHandler->suspects->List.front()->traitID = 1000; }},
      {"suspect clue without its suspect", [] { crimeHandler->clueCache->cache.back()->traitID += 1; }},
      {"no culprit", [] { crimeHandler->killer->killer.reset(); }},
  };
  for (const tDamage& damage : damages) {
    SCOPED_TRACE(damage.what);
    startRun(standardLocale());
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->filename = code;
    currentPlayer->currentLevel = 3;
    giveCareer();
    crimeHandler->startNewInvestigation(1);
    currentPlayer->cash = 3434;
    crimeHandler->clueCache->awardClueToPlayer();
    damage.beforeSave();
    saveCase();
    const tCareer career = careerOf(*currentPlayer);
    bool continued = false;
    const std::string said = continueFromFiles(continued, damage.localeOnContinue);
    EXPECT_TRUE(continued);
    expectStartedAgain(career, said, damage.localeOnContinue);
  }
}

// Without its case in the case file there is no case to start again: the saved campaign is kept
// aside, saying why, and the front end offers no game to continue.
TEST_F(Investigation, ASaveWhoseCaseTheCaseFileLacksIsSetAsideSayingSo) {
  crimeHandler->startNewInvestigation(1);
  saveCase();
  crimesText = crimesXml(plainLevelXml(1, 2) + plainLevelXml(2, 2));
  bool continued = true;
  const std::string said = continueFromFiles(continued);
  EXPECT_FALSE(continued);
  EXPECT_NE(said.find("its case number 3 is not in the case file"), std::string::npos) << said;
  EXPECT_EQ(currentPlayer->hasSavedGame, 0);
  EXPECT_TRUE(fs::exists(savedCampaign().string() + ".damaged-1"));
  EXPECT_TRUE(crimeHandler->suspects->List.empty());
}

// A record whose saved-game byte is neither 0 nor 1 leaves the saved campaign unread: the case
// is not started again over it, so the career the campaign holds is never written over.
// Loading and the continue read the saved-game byte alike: any value but 0 continues the campaign
// that loading read, as it was saved, and nothing is started again over it.
TEST_F(Investigation, ASavedGameByteOtherThanOneContinuesTheCampaignLoadingRead) {
  crimeHandler->startNewInvestigation(1);
  giveCareer();
  saveCase();
  const fs::path recordPath = savedCampaign().string() + ".prefs";
  std::vector<std::uint8_t> record = readWholeFile(recordPath).bytes;
  const std::vector<std::uint8_t> campaign = readWholeFile(savedCampaign()).bytes;
  ASSERT_FALSE(record.empty());
  record[0] = 2;
  writeBytes(recordPath, record);
  bool continued = false;
  continueFromFiles(continued);
  EXPECT_TRUE(continued);
  EXPECT_EQ(readWholeFile(savedCampaign()).bytes, campaign);
}

// Case 3 with two suspects in two stages: deck 2 holds no clue and opens stage 1.
std::string stagedCaseFile(int lastDeck = 6) {
  const std::string stages = stageXml(0, deckXml(1, "1") + deckXml(2, "", {"1"})) +
                             stageXml(1, deckXml(5, "1") + deckXml(lastDeck, "1"));
  return crimesXml(levelXml(3, 2, stages, 1000));
}

// The open and completed scenes of a save against the case file it is continued with: a case
// that lacks them, or whose open scenes cannot hand out the clues left, starts again.
TEST_F(Investigation, ASaveWhoseScenesTheCaseCannotPlayStartsItsCaseAgain) {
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
    startRun(standardLocale());
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->filename = code;
    currentPlayer->currentLevel = 3;
    giveCareer();
    crimeHandler->startNewInvestigation(1);
    currentPlayer->cash = 3434;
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

    const tCareer career = careerOf(*currentPlayer);
    crimesText = damage.caseFileOnContinue;
    bool continued = false;
    const std::string said = continueFromFiles(continued);
    EXPECT_TRUE(continued) << said;
    if (damage.continues) {
      EXPECT_EQ(said, "");
      EXPECT_EQ(crimeHandler->clueCache->clueCount + currentPlayer->clueCount, 3);
      EXPECT_EQ(currentPlayer->completedLevels, saved->completedLevels);
    } else {
      expectStartedAgain(career, said, standardLocale());
      for (const tCompletedLevel& record : currentPlayer->completedLevels)
        EXPECT_NE(record.level, 3) << "no scene of the new case is played yet";
    }
  }
}

// Case 3's four suspects as saved, the culprit among them, and their clues: every clue is still
// to find, each suspect clue before the culprit clue about the same suspect.
struct tSavedPeople {
  tSavedCampaign& s;

  std::size_t culprit() const {
    for (std::size_t i = 0; i < s.suspects.size(); ++i)
      if (s.suspects[i]._idxFirstname == s.killer->_idxFirstname && s.suspects[i]._idxSurname == s.killer->_idxSurname &&
          s.suspects[i].features == s.killer->features)
        return i;
    return s.suspects.size();
  }
  // The k-th suspect other than the culprit.
  tCharacterProfile& other(int k) const {
    for (std::size_t i = 0; i < s.suspects.size(); ++i)
      if (i != culprit() && k-- == 0) return s.suspects[i];
    throw std::out_of_range("no such suspect");
  }
  std::vector<tClue>::iterator clueAbout(int about, int traitID) const {
    return std::find_if(s.clueCache.begin(), s.clueCache.end(),
                        [&](const tClue& c) { return c.about == about && c.traitID == traitID; });
  }
  // A trait of the table that no suspect has.
  int unusedTrait() const {
    for (int t = 0;; ++t)
      if (std::none_of(s.suspects.begin(), s.suspects.end(), [t](const tCharacterProfile& p) { return p.traitID == t; }))
        return t;
  }
  void holdCulpritClueAbout(int k) const {
    auto clue = clueAbout(1, other(k).traitID);
    s.clues.push_back(*clue);
    s.clueCache.erase(clue);
  }
  // One more suspect with a trait of its own, its clue and the culprit clue that rules it out.
  void addSuspect() const {
    tCharacterProfile added = other(0);
    added.traitID = unusedTrait();
    s.suspects.push_back(added);
    s.clues.push_back({u"", 2, added.traitID, added.traitSide, 0, added._idxFirstname, added._idxSurname});
    s.clues.push_back({u"", 1, added.traitID, 3 - added.traitSide, 0, 0, 0});
  }
};

// The police computer charges the one suspect its clues leave in the running. A save whose clues,
// held or still to find, can never bring it there starts its case again; one that still can goes
// on as it was.
TEST_F(Investigation, ASaveWhoseCluesCannotLeadToTheWarrantStartsItsCaseAgain) {
  struct tClueDamage {
    const char* what;
    std::function<void(const tSavedPeople&)> damage;
    bool continues;
  };
  const tClueDamage damages[] = {
      {"as saved", [](const tSavedPeople&) {}, true},
      {"a held culprit clue about a trait no suspect has",
       [](const tSavedPeople& p) {
         p.holdCulpritClueAbout(0);
         p.s.clues.back().traitID = p.unusedTrait();
       },
       false},
      {"a culprit clue to find about a trait no suspect has",
       [](const tSavedPeople& p) { p.clueAbout(1, p.other(1).traitID)->traitID = p.unusedTrait(); }, false},
      {"a culprit clue about the culprit's own trait",
       [](const tSavedPeople& p) { p.clueAbout(1, p.other(1).traitID)->traitID = p.s.suspects[p.culprit()].traitID; },
       false},
      {"every suspect ruled out",
       [](const tSavedPeople& p) {
         for (auto& suspect : p.s.suspects) suspect.Status = 2;
       },
       false},
      {"the culprit ruled out", [](const tSavedPeople& p) { p.s.suspects[p.culprit()].Status = 2; }, false},
      {"two identical suspects",
       [](const tSavedPeople& p) {
         p.s.clueCache.erase(p.clueAbout(1, p.other(1).traitID));
         p.s.clueCache.erase(p.clueAbout(2, p.other(1).traitID));
         p.other(1) = p.other(0);
       },
       false},
      {"two culprit clues about one suspect",
       [](const tSavedPeople& p) { p.clueAbout(1, p.other(1).traitID)->traitID = p.other(0).traitID; }, false},
      {"a suspect no culprit clue rules out",
       [](const tSavedPeople& p) { p.s.clueCache.erase(p.clueAbout(1, p.other(2).traitID)); }, false},
      {"a suspect in the running whose clue is nowhere",
       [](const tSavedPeople& p) { p.s.clueCache.erase(p.clueAbout(2, p.other(2).traitID)); }, false},
      {"a ruled-out suspect whose clue is nowhere, its culprit clue held",
       [](const tSavedPeople& p) {
         p.holdCulpritClueAbout(2);
         p.other(2).Status = 2;
         p.s.clueCache.erase(p.clueAbout(2, p.other(2).traitID));
       },
       true},
      // The computer matches a culprit clue to a suspect by the trait alone.
      {"a culprit clue with the side flipped",
       [](const tSavedPeople& p) {
         auto clue = p.clueAbout(1, p.other(0).traitID);
         clue->traitSide = 3 - clue->traitSide;
       },
       true},
      {"seven suspects, six culprit clues: every row in use",
       [](const tSavedPeople& p) {
         for (int i = 0; i < 3; ++i) p.addSuspect();
       },
       true},
      {"eight suspects, seven culprit clues: one more than the rows",
       [](const tSavedPeople& p) {
         for (int i = 0; i < 4; ++i) p.addSuspect();
       },
       false},
  };
  for (const tClueDamage& damage : damages) {
    SCOPED_TRACE(damage.what);
    startRun(standardLocale());
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->filename = code;
    currentPlayer->currentLevel = 3;
    giveCareer();
    crimeHandler->startNewInvestigation(1);
    currentPlayer->cash = 3434;
    saveCase();
    std::optional<tSavedCampaign> saved = decodeSavedCampaign(readWholeFile(savedCampaign()).bytes);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->suspects.size(), 4u);
    const tSavedPeople people{*saved};
    ASSERT_LT(people.culprit(), saved->suspects.size());
    damage.damage(people);
    writeBytes(savedCampaign(), encodeSavedCampaign(*saved));
    const tCareer career = careerOf(*currentPlayer);

    bool continued = false;
    const std::string said = continueFromFiles(continued);
    EXPECT_TRUE(continued) << said;
    if (damage.continues) {
      EXPECT_EQ(said, "");
      ASSERT_EQ(crimeHandler->suspects->List.size(), saved->suspects.size());
      for (std::size_t i = 0; i < saved->suspects.size(); ++i)
        EXPECT_EQ(static_cast<const tCharacterRecord&>(*crimeHandler->suspects->List[i]),
                  static_cast<const tCharacterRecord&>(saved->suspects[i]));
      EXPECT_EQ(currentPlayer->clueCount, int(saved->clues.size()));
      EXPECT_TRUE(careerOf(*currentPlayer) == career);
    } else {
      expectStartedAgain(career, said, standardLocale());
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

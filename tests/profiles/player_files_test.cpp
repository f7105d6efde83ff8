// Selecting a player and saving and loading the player's two files through the profile,
// including damaged and missing files.
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "profile_links_fakes.h"
#include "profile_test_support.h"
#include "profiles/file_store.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "profiles/saved_campaign.h"
#include "saved_bytes.h"

namespace fs = std::filesystem;

namespace {

// Derives each field from n so that persons differ; hair style n % 7 stays below the 7 the decoder
// refuses.
std::shared_ptr<tCharacterProfile> person(int n, const std::u16string& height) {
  auto p = std::make_shared<tCharacterProfile>();
  p->_idxFirstname = n;
  p->_idxSurname = n + 100;
  p->age = 20 + n;
  p->Height = height;
  p->gender = n % 2;
  p->Status = 1;
  p->traitID = n + 3;
  p->traitSide = 2;
  p->features.hairStyle = n % 7;
  p->features.eyeStyle = 4;
  return p;
}

// Sets the text and isNew so the load test can show that neither survives a save.
std::shared_ptr<tClue> clueAbout(int about, int trait, int side) {
  auto c = std::make_shared<tClue>();
  c->about = about;
  c->traitID = trait;
  c->traitSide = side;
  c->txt = u"shown on the computer";
  c->isNew = 1;
  return c;
}

// Each test starts with fresh globals and a fake campaign installed as the static
// tPlayerProfile::campaign. It also gets a card-back loader that only counts its calls, and one
// indexed player whose code names both of that player's files.
class PlayerFiles : public tDataFolderTest {
 protected:
  void SetUp() override {
    tDataFolderTest::SetUp();
    createProfileGlobals();
    campaign = std::make_shared<tFixedCampaign>();
    tPlayerProfile::campaign = campaign;
    // The lambda holds a raw pointer, and the fixture's campaign member keeps the object alive for
    // the whole test. The static hook is set again in every SetUp.
    tPlayerProfile::loadChosenCardBacks = [c = campaign.get()](int) { ++c->cardBacksLoaded; };
    code = playerIndex->addPlayerToIndex(u"Ann");
  }

  // The record is the code plus ".prefs", and the saved campaign is the bare code. Pending and
  // set-aside files add ".next" and ".damaged-1" to these names in the tests below.
  fs::path recordPath() const { return playersFolder() / (code + ".prefs"); }
  fs::path campaignPath() const { return playersFolder() / code; }

  // Damages the player's record, then selects the player and starts a new game, as the menus
  // do; returns what was said on standard error.
  std::string refuseTheRecordAndStartANewGame() {
    // Four bytes are fewer than the 27 a record needs, so loading refuses the record.
    writeBytes(recordPath(), {1, 1, 2, 3});
    // A fresh global profile keeps anything loaded earlier out of the selection. Reset then starts
    // the new game, whose save follows.
    currentPlayer = std::make_shared<tPlayerProfile>();
    testing::internal::CaptureStderr();
    currentPlayer->setCurrentPlayer(code);
    currentPlayer->Reset();
    return testing::internal::GetCapturedStderr();
  }

  // A player in the middle of case 7, with something in every list.
  void fillCampaign(tPlayerProfile& p) {
    // These fields are stored from the profile itself. Scenes, suspects, clue cache and culprit
    // are taken from the fake campaign's open case at save time. The text sets hold each value as
    // both key and value.
    p.filename = code;
    p.hasSavedGame = 1;
    p.showHelp = 1;
    p.randomSeed = 4242;
    p.currentLevel = 7;
    p.currentDay = 19;
    p.currentCrimeID = 3;
    p.cash = 2500;
    p.cardColor = 5;
    p.confirmContinue = 0;
    p.rank = 3;
    p.rankProgress = 61.5f;
    p.difficultyLevel = 1;
    p.investigationStartDay = 17;
    p.awards = (std::int64_t(1) << 12) | 5;
    p.firedHelpEvents = {{"2", "2"}, {"10", "10"}, {"301", "301"}};
    p.powerUpActive = {1, 1, 0, 0, 0};
    p.powerUpProgress = {0, 0, 0, 0, 0};
    p.powerUpNum = {2, 1, 0, 0, 0};
    p.hasGun = 1;
    p.bullets = {{"2", "2"}, {"13", "13"}, {"9", "9"}};
    p.completedLevels = {{7, 0, 70}, {7, 0, 71}};
    p.clues = {clueAbout(1, 5, 2), clueAbout(2, 4, 2)};
    p.clueCount = 2;
    campaign->open.clickableScenes = {{7, 1, 12, 30}, {7, 1, 9, 31}};
    campaign->open.suspects = {person(1, u"1.80"), person(2, u"")};
    campaign->open.clueCache = {clueAbout(1, 8, 1)};
    campaign->open.killer = person(2, u"1.66");
    campaign->open.killerTraits = {{"10", "1"}, {"4", "2"}};
  }

  std::shared_ptr<tFixedCampaign> campaign;
  std::string code;
};

}  // namespace

TEST_F(PlayerFiles, ANewPlayerWithoutACampaignHasARecordAndAnEmptySavedCampaign) {
  tPlayerProfile& p = *currentPlayer;
  p.filename = code;
  p.showHelp = 1;
  p.cardColor = 1;
  p.savePlayer();
  ASSERT_TRUE(p.saveMark);
  // With no campaign the record holds: no saved game, help on, five zero integers and card color
  // 1, gameCompleted 0 and confirmContinue 1. The 12-byte mark of this save comes last.
  EXPECT_EQ(readBytes(recordPath()),
            tBytes().u8(0).u8(1).ints({0, 0, 0, 0, 0, 1}).u8(0).u8(1).gameMark(p.saveMark->game, 1).b);
  EXPECT_TRUE(fs::exists(campaignPath()));
  EXPECT_TRUE(readBytes(campaignPath()).empty());

  // Bullets and rank are set before loading, to show which fields the record load resets and which
  // it leaves alone.
  tPlayerProfile fresh;
  fresh.bullets = {{"5", "5"}};
  fresh.rank = 4;
  fresh.setCurrentPlayer(code);
  EXPECT_EQ(fresh.name, u"Ann");
  EXPECT_EQ(fresh.showHelp, 1);
  EXPECT_EQ(fresh.cardColor, 1);
  EXPECT_EQ(fresh.rank, 4);  // the campaign is not read
  EXPECT_TRUE(fresh.bullets.empty());
}

TEST_F(PlayerFiles, SaveThenLoadGivesBackEveryStoredField) {
  fillCampaign(*currentPlayer);
  currentPlayer->savePlayer();
  // Saving asks the fake campaign for the open case of the current level, 7.
  EXPECT_EQ(campaign->askedForLevel, 7);

  tPlayerProfile loaded;
  // requiredCash is set before loading; the load formats it with a thousands separator into
  // _requiredCashString, so 12000 becomes "12,000".
  loaded.requiredCash = 12000;
  loaded.setCurrentPlayer(code);
  const tPlayerProfile& saved = *currentPlayer;
  EXPECT_EQ(loaded.filename, code);
  EXPECT_EQ(loaded.name, u"Ann");
  // Selecting a player also records it as last used and builds the case structures once. With card
  // color 5 it also loads the card backs once.
  EXPECT_EQ(gamePrefs->player.lastUsedPlayerID, code);
  EXPECT_EQ(campaign->caseStructuresBuilt, 1);
  EXPECT_EQ(campaign->cardBacksLoaded, 1);

  EXPECT_EQ(loaded.hasSavedGame, 1);
  EXPECT_EQ(loaded.confirmContinue, 0);
  // Pointers to members let one loop compare every stored integer field and name that field in any
  // failure.
  const std::pair<const char*, int tPlayerProfile::*> storedInts[] = {
      {"randomSeed", &tPlayerProfile::randomSeed},
      {"currentLevel", &tPlayerProfile::currentLevel},
      {"currentDay", &tPlayerProfile::currentDay},
      {"currentCrimeID", &tPlayerProfile::currentCrimeID},
      {"cash", &tPlayerProfile::cash},
      {"cardColor", &tPlayerProfile::cardColor},
      {"rank", &tPlayerProfile::rank},
      {"difficultyLevel", &tPlayerProfile::difficultyLevel},
      {"investigationStartDay", &tPlayerProfile::investigationStartDay},
  };
  for (const auto& [name, field] : storedInts) EXPECT_EQ(loaded.*field, saved.*field) << name;
  EXPECT_EQ(loaded.showHelp, saved.showHelp);
  EXPECT_EQ(loaded.rankProgress, saved.rankProgress);
  EXPECT_EQ(loaded.awards, saved.awards);
  EXPECT_EQ(loaded.firedHelpEvents, saved.firedHelpEvents);
  EXPECT_EQ(loaded.powerUpActive, saved.powerUpActive);
  EXPECT_EQ(loaded.powerUpProgress, saved.powerUpProgress);
  EXPECT_EQ(loaded.powerUpNum, saved.powerUpNum);
  EXPECT_EQ(loaded.hasGun, 1);
  EXPECT_EQ(loaded.bullets, saved.bullets);
  EXPECT_EQ(loaded.completedLevels, saved.completedLevels);
  // Scenes are stored from the campaign's clickable scenes and come back as the profile's
  // savedNodes.
  EXPECT_EQ(loaded.savedNodes, campaign->open.clickableScenes);
  EXPECT_EQ(loaded._requiredCashString, "12,000");

  // Suspects come back whole, height text included, in the order they were saved.
  ASSERT_TRUE(loaded.savedSuspects);
  ASSERT_EQ(loaded.savedSuspects->size(), 2u);
  EXPECT_EQ(*(*loaded.savedSuspects)[0], *person(1, u"1.80"));
  EXPECT_EQ(*(*loaded.savedSuspects)[1], *person(2, u""));

  ASSERT_TRUE(loaded.savedClueCache);
  ASSERT_EQ(loaded.savedClueCache->size(), 1u);
  EXPECT_EQ((*loaded.savedClueCache)[0]->traitID, 8);

  // Clues come back without their text and with the constructed isNew.
  ASSERT_EQ(loaded.clueCount, 2);
  ASSERT_EQ(loaded.clues.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    tClue expected = *saved.clues[i];
    expected.txt.clear();
    expected.isNew = 0;
    EXPECT_EQ(*loaded.clues[i], expected);
  }

  // The culprit record keeps names, gender and face only.
  ASSERT_TRUE(loaded.savedKiller);
  tCharacterProfile culprit = *person(2, u"1.66");
  EXPECT_EQ(loaded.savedKiller->_idxFirstname, culprit._idxFirstname);
  EXPECT_EQ(loaded.savedKiller->_idxSurname, culprit._idxSurname);
  EXPECT_EQ(loaded.savedKiller->gender, culprit.gender);
  EXPECT_EQ(loaded.savedKiller->features, culprit.features);
  EXPECT_EQ(loaded.savedKiller->age, 0);
  EXPECT_EQ(loaded.savedKiller->Height, u"");
  // Culprit traits are a text map, so they compare as key and value pairs.
  EXPECT_EQ(loaded.savedKillerTraits, (std::map<std::string, std::string>{{"10", "1"}, {"4", "2"}}));
}

TEST_F(PlayerFiles, TextKeyedSetsAreWrittenInTextOrder) {
  fillCampaign(*currentPlayer);
  currentPlayer->savePlayer();
  const auto bytes = readBytes(campaignPath());
  const std::size_t fired = 1 + 4 + 4 + 4 + 8;
  // The fired count sits at byte 21, right after the fixed head. The bullets count comes after the
  // fired list (a count and three events, 4 × 4 bytes), the five 9-byte power-up slots and the gun
  // flag: 21 + 16 + 45 + 1 = 83.
  const std::size_t bulletsAt = fired + 4 * 4 + 45 + 1;
  ASSERT_GT(bytes.size(), bulletsAt + 16);
  auto slice = [&](std::size_t at, std::size_t n) {
    return std::vector<std::uint8_t>(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + n));
  };
  // The sets hold "2", "10" and "301", and "2", "13" and "9". Text order puts "10" before "2" and
  // "13" before "2", so the bytes are not in numeric order.
  EXPECT_EQ(slice(fired, 16), tBytes().ints({3, 10, 2, 301}).b);
  EXPECT_EQ(slice(bulletsAt, 16), tBytes().ints({3, 13, 2, 9}).b);
  // The culprit's traits come last before the save's mark, "10" before "4".
  EXPECT_EQ(slice(bytes.size() - 32, 20), tBytes().ints({2, 10, 1, 4, 2}).b);
  ASSERT_TRUE(currentPlayer->saveMark);
  // The campaign ends with the same 12-byte mark that the record carries.
  EXPECT_EQ(slice(bytes.size() - 12, 12), tBytes().gameMark(currentPlayer->saveMark->game, 1).b);
}

TEST_F(PlayerFiles, WithoutACampaignInProgressTheSavedCampaignIsEmpty) {
  fillCampaign(*currentPlayer);
  currentPlayer->hasSavedGame = 0;
  currentPlayer->savePlayer();
  // With hasSavedGame 0 the campaign file is written empty, and the record is its 28 bytes plus
  // the mark.
  EXPECT_TRUE(readBytes(campaignPath()).empty());
  EXPECT_EQ(readBytes(recordPath()).size(), 28u + 12u);
}

TEST_F(PlayerFiles, EmptySuspectsAndNoCulpritLeaveTheStagingFieldsAsTheyWereAnEmptyCacheIsEmpty) {
  fillCampaign(*currentPlayer);
  campaign->open.suspects.clear();
  campaign->open.clueCache.clear();
  campaign->open.killer.reset();
  currentPlayer->savePlayer();

  tPlayerProfile loaded;
  auto keptSuspects = std::vector<std::shared_ptr<tCharacterProfile>>{person(9, u"1.90")};
  // The loaded profile starts with staging fields already set, so the test can tell an untouched
  // field (same pointer, same map) from one the load replaced.
  loaded.savedSuspects = keptSuspects;
  loaded.savedClueCache = std::vector<std::shared_ptr<tClue>>{clueAbout(1, 4, 2)};
  auto keptKiller = person(9, u"1.90");
  loaded.savedKiller = keptKiller;
  loaded.savedKillerTraits = std::map<std::string, std::string>{{"1", "2"}};
  loaded.setCurrentPlayer(code);
  EXPECT_EQ(loaded.savedSuspects, keptSuspects);
  // An empty clue cache on disk replaces the kept cache with an empty list, unlike empty suspects
  // or a missing culprit.
  EXPECT_TRUE(loaded.savedClueCache && loaded.savedClueCache->empty());
  EXPECT_EQ(loaded.savedKiller, keptKiller);
  EXPECT_EQ(loaded.savedKillerTraits, (std::map<std::string, std::string>{{"1", "2"}}));
  // The two scenes of the saved case still load.
  EXPECT_EQ(loaded.savedNodes->size(), 2u);
}

TEST_F(PlayerFiles, ARecordOfTwentySevenBytesKeepsTheConfirmationSetting) {
  currentPlayer->filename = code;
  currentPlayer->cash = 77;
  // savePlayerPrefs writes the record alone; the test then drops the file's last byte.
  currentPlayer->savePlayerPrefs();
  auto bytes = readBytes(recordPath());
  bytes.pop_back();
  writeBytes(recordPath(), bytes);
  // Loading the shortened record restores cash but leaves confirmContinue at whatever the profile
  // held, checked for both 0 and 1.
  for (std::uint8_t before : {0, 1}) {
    tPlayerProfile p;
    p.filename = code;
    p.confirmContinue = before;
    p.loadPlayerPrefs();
    EXPECT_EQ(p.cash, 77);
    EXPECT_EQ(p.confirmContinue, before);
  }
}

TEST_F(PlayerFiles, ACodeTheIndexDoesNotHoldSelectsNobody) {
  // Whatever name was shown before, an unknown code leaves no player selected, no name and no
  // last-used ID.
  for (const std::u16string& shownBefore : {std::u16string(), std::u16string(u"Ann")}) {
    tPlayerProfile p;
    p.name = shownBefore;
    p.setCurrentPlayer(codeOf('E'));
    EXPECT_EQ(p.filename, "");
    EXPECT_EQ(p.name, u"");
    EXPECT_EQ(gamePrefs->player.lastUsedPlayerID, "");
  }
  // Nothing is built and no file is created: the players folder holds only the index.
  EXPECT_EQ(campaign->caseStructuresBuilt, 0);
  EXPECT_EQ(filesUnder(playersFolder()), (std::vector<std::string>{"index.idx"}));
}

TEST_F(PlayerFiles, CardBacksAreLoadedUnlessTheyAreRandom) {
  currentPlayer->filename = code;
  // Card color 9 never calls the card-back loader, while color 5 in the round-trip test calls it
  // once. The case structures are built either way.
  currentPlayer->cardColor = 9;
  currentPlayer->savePlayer();
  tPlayerProfile p;
  p.setCurrentPlayer(code);
  EXPECT_EQ(campaign->caseStructuresBuilt, 1);
  EXPECT_EQ(campaign->cardBacksLoaded, 0);
}

TEST_F(PlayerFiles, NoPlayerMeansNoFiles) {
  // With an empty filename, saving and loading do nothing on disk, even with hasSavedGame set.
  tPlayerProfile p;
  p.hasSavedGame = 1;
  p.savePlayer();
  p.loadPlayer();
  EXPECT_EQ(filesUnder(playersFolder()), (std::vector<std::string>{"index.idx"}));
}

TEST_F(PlayerFiles, ADamagedRecordIsKeptAsideAndChangesNothing) {
  writeBytes(recordPath(), {1, 1, 2, 3});
  tPlayerProfile p;
  p.filename = code;
  p.cash = 55;
  // The refusal is reported on standard error, which is captured only to keep the report quiet.
  testing::internal::CaptureStderr();
  p.loadPlayerPrefs();
  testing::internal::GetCapturedStderr();
  // A refused record changes no field: cash keeps 55, hasSavedGame stays 0, and the bytes survive
  // unchanged under ".damaged-1".
  EXPECT_EQ(p.cash, 55);
  EXPECT_EQ(p.hasSavedGame, 0);
  EXPECT_FALSE(fs::exists(recordPath()));
  EXPECT_EQ(readBytes(playersFolder() / (code + ".prefs.damaged-1")), (std::vector<std::uint8_t>{1, 1, 2, 3}));
}

// A record refused as damaged no longer names the campaign beside it, and the new game the
// player starts then saves over it: both the campaign and a pending one are kept first.
TEST_F(PlayerFiles, ARefusedRecordTakesNoCampaignWithIt) {
  fillCampaign(*currentPlayer);
  currentPlayer->savePlayer();
  const auto campaignBytes = readBytes(campaignPath());
  // A pending file holding the campaign's first 40 bytes, so that both a campaign and a pending
  // one stand beside the record that gets refused.
  const std::vector<std::uint8_t> pendingBytes(campaignBytes.begin(), campaignBytes.begin() + 40);
  writeBytes(playersFolder() / (code + ".next"), pendingBytes);
  const std::string said = refuseTheRecordAndStartANewGame();
  const fs::path keptCampaign = playersFolder() / (code + ".damaged-1");
  // Both are renamed aside before the new game's save can write over them. The message gives the
  // campaign's new path.
  EXPECT_EQ(readBytes(keptCampaign), campaignBytes) << said;
  EXPECT_EQ(readBytes(playersFolder() / (code + ".next.damaged-1")), pendingBytes) << said;
  EXPECT_EQ(readBytes(playersFolder() / (code + ".prefs.damaged-1")), (std::vector<std::uint8_t>{1, 1, 2, 3}));
  EXPECT_NE(said.find("it is kept as " + keptCampaign.string()), std::string::npos) << said;
  tPlayerProfile reloaded;
  reloaded.setCurrentPlayer(code);
  // The new game starts at level 1, so reading level 1 back shows that its save was written once
  // the old files were out of the way.
  EXPECT_EQ(reloaded.currentLevel, 1) << "the new game's save landed";
}

// A link left at the pending name beside a refused record holds no campaign: it goes aside as
// what it is, said in one line, not as a saved game kept for the record.
TEST_F(PlayerFiles, ALinkBesideARefusedRecordIsSaidOnceAndGoesAside) {
  fillCampaign(*currentPlayer);
  currentPlayer->savePlayer();
  const fs::path pending = playersFolder() / (code + ".next");
  // The link points at the campaign, so reading through it would find a valid campaign.
  fs::create_symlink(campaignPath(), pending);
  const std::string said = refuseTheRecordAndStartANewGame();
  std::vector<std::string> linesNamingIt;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);)
    if (line.find(pending.string()) != std::string::npos) linesNamingIt.push_back(line);
  ASSERT_EQ(linesNamingIt.size(), 1u) << said;
  EXPECT_NE(linesNamingIt[0].find("is not a regular file and holds no saved game"), std::string::npos) << said;
  // symlink_status does not follow links, so these checks see the moved link itself and the
  // campaign set aside as a regular file.
  EXPECT_EQ(fs::symlink_status(pending.string() + ".damaged-1").type(), fs::file_type::symlink) << said;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(playersFolder() / (code + ".damaged-1")))) << said;
}

// Under the pending name a save writes its newer campaign. Anything else found there, at the
// start or appearing while the game runs, goes aside with one line: the campaign is never read
// through a link nor replaced by one, and the next save lands.
TEST_F(PlayerFiles, AnythingButARegularFileAtThePendingNameGoesAsideAndTheNextSaveLands) {
  const fs::path pending = playersFolder() / (code + ".next");
  struct Case {
    const char* what;
    std::function<void()> make;
    fs::file_type kind;
  } cases[] = {
      {"a link to the campaign", [&] { fs::create_symlink(code, pending); }, fs::file_type::symlink},
      {"a link to nothing", [&] { fs::create_symlink("nowhere", pending); }, fs::file_type::symlink},
      {"a folder", [&] { fs::create_directory(pending); }, fs::file_type::directory},
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(pending.c_str(), 0600), 0); }, fs::file_type::fifo},
  };
  // Each kind is planted either before the player is selected or after, between loading and the
  // save.
  for (bool whilePlaying : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (whilePlaying ? ", made while playing" : ", found at the start"));
      // Everything but the index is removed each round, so set-aside names start again at
      // ".damaged-1" and no earlier file is found.
      for (const auto& entry : fs::directory_iterator(playersFolder()))
        if (entry.path().filename() != "index.idx") fs::remove_all(entry.path());
      currentPlayer = std::make_shared<tPlayerProfile>();
      fillCampaign(*currentPlayer);
      currentPlayer->savePlayer();
      tPlayerProfile p;
      if (!whilePlaying) c.make();
      testing::internal::CaptureStderr();
      p.setCurrentPlayer(code);
      if (whilePlaying) c.make();
      // The 2500 from fillCampaign plus 100 must read back as 2600, which proves that the save's
      // campaign and record landed together.
      p.cash += 100;
      p.savePlayer();
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_EQ(p.hasSavedGame, 1) << said;
      EXPECT_EQ(fs::symlink_status(pending.string() + ".damaged-1").type(), c.kind) << said;
      // Standard error holds one line in all, and that line names the pending path.
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_NE(said.find(pending.string()), std::string::npos) << said;
      EXPECT_FALSE(fs::exists(fs::symlink_status(pending))) << "the save's last move was made";
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(campaignPath())));
      tPlayerProfile reloaded;
      reloaded.setCurrentPlayer(code);
      EXPECT_EQ(reloaded.cash, 2600);
      EXPECT_EQ(reloaded.hasSavedGame, 1);
    }
  }
}

// A saved campaign that is a link is not read through, whatever it points at, and the next save
// replaces the link, never the file it points at.
TEST_F(PlayerFiles, ASavedCampaignThatIsALinkIsNeitherReadNorWrittenThrough) {
  fillCampaign(*currentPlayer);
  currentPlayer->savePlayer();
  // The campaign is moved outside the players folder, and a link is put in its place.
  const fs::path elsewhere = dataHome / "campaign elsewhere";
  fs::rename(campaignPath(), elsewhere);
  fs::create_symlink(elsewhere, campaignPath());
  const auto theirs = readBytes(elsewhere);
  tPlayerProfile p;
  testing::internal::CaptureStderr();
  p.setCurrentPlayer(code);
  const std::string said = testing::internal::GetCapturedStderr();
  // Loading does not follow the link: no saved game loads, and the message names the campaign
  // path.
  EXPECT_EQ(p.hasSavedGame, 0);
  EXPECT_NE(said.find(campaignPath().string() + ": it is not a regular file"), std::string::npos) << said;
  // Reset's save puts a regular file where the link was, and the file the link pointed at keeps
  // its bytes.
  p.Reset();
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(campaignPath())));
  EXPECT_EQ(readBytes(elsewhere), theirs);
}

TEST_F(PlayerFiles, EveryTruncatedSavedCampaignLoadsAsNoSavedGame) {
  fillCampaign(*currentPlayer);
  currentPlayer->savePlayer();
  const auto full = readBytes(campaignPath());
  const auto record = readBytes(recordPath());
  // Every length from empty to one byte short is tried. The record is rewritten each round so that
  // every round starts from the same pair.
  for (std::size_t size = 0; size < full.size(); ++size) {
    writeBytes(recordPath(), record);
    writeBytes(campaignPath(), {full.begin(), full.begin() + std::ptrdiff_t(size)});
    tPlayerProfile p;
    // Rank and bullets are set before loading, and a refused campaign must leave both as they
    // were.
    p.rank = 1;
    p.bullets = {{"4", "4"}};
    testing::internal::CaptureStderr();
    p.setCurrentPlayer(code);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(p.hasSavedGame, 0) << size;
    EXPECT_EQ(p.rank, 1) << size;
    EXPECT_EQ(p.bullets.size(), 1u) << size;
    EXPECT_FALSE(fs::exists(campaignPath())) << size;
    ASSERT_TRUE(fs::exists(playersFolder() / (code + ".damaged-1"))) << size;
    // The cut campaign was moved aside; removing it lets the next round's copy also get
    // ".damaged-1".
    fs::remove(playersFolder() / (code + ".damaged-1"));
  }
}

// Files written before the mark existed carry none: both without it load as they always did, as
// do two files marked alike with the counter alone. Otherwise the two files must carry one game's
// same save: anything else means they were put together from different saves or games.
TEST_F(PlayerFiles, TheSavesMarkIsOptionalButMustAgreeBetweenTheTwoFiles) {
  fillCampaign(*currentPlayer);
  currentPlayer->savePlayer();
  const auto record = readBytes(recordPath());
  const auto campaign = readBytes(campaignPath());
  // The record is 28 bytes plus a 12-byte mark, so the mark is the last 12 bytes of each file.
  ASSERT_EQ(record.size(), 40u);
  const std::uint32_t game = currentPlayer->saveMark.value().game;
  // Replaces a file's last 12 bytes with the given mark. An empty tBytes removes the mark,
  // counterMark writes a counter-only mark, and gameMark writes one with a game ID and a save
  // number.
  auto remarked = [](const std::vector<std::uint8_t>& bytes, const tBytes& mark) {
    std::vector<std::uint8_t> changed(bytes.begin(), bytes.end() - 12);
    changed.insert(changed.end(), mark.b.begin(), mark.b.end());
    return changed;
  };
  const auto oldRecord = remarked(record, tBytes()), oldCampaign = remarked(campaign, tBytes());
  const auto counterRecord = remarked(record, tBytes().counterMark(1));
  const auto counterCampaign = remarked(campaign, tBytes().counterMark(1));
  // Two campaigns whose mark differs from the record's in the game alone or in the save alone.
  const auto otherGame = remarked(campaign, tBytes().gameMark(game + 1, 1));
  const auto otherSave = remarked(campaign, tBytes().gameMark(game, 2));
  struct Case {
    const char* what;
    const std::vector<std::uint8_t>& record;
    const std::vector<std::uint8_t>& campaign;
    bool loads;
  } cases[] = {
      {"both marked", record, campaign, true},
      {"neither marked, as written before the mark", oldRecord, oldCampaign, true},
      {"both marked with the counter alone, as written before games had an id", counterRecord, counterCampaign, true},
      {"only the record marked", record, oldCampaign, false},
      {"only the campaign marked", oldRecord, campaign, false},
      {"the same save of another game", record, otherGame, false},
      {"another save of the same game", record, otherSave, false},
      {"a counter alone beside a game's mark", record, counterCampaign, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the last round's set-aside campaign, so the check for ".damaged-1" sees only this
    // round's.
    fs::remove(playersFolder() / (code + ".damaged-1"));
    writeBytes(recordPath(), c.record);
    writeBytes(campaignPath(), c.campaign);
    tPlayerProfile p;
    testing::internal::CaptureStderr();
    p.setCurrentPlayer(code);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(p.hasSavedGame, c.loads ? 1 : 0) << said;
    // The record loads in every case, with cash 2500. Only a refused pairing drops the campaign,
    // which leaves rank 0 and sets the campaign aside.
    EXPECT_EQ(p.cash, 2500);
    EXPECT_EQ(p.rank, c.loads ? currentPlayer->rank : 0);
    EXPECT_EQ(fs::exists(playersFolder() / (code + ".damaged-1")), !c.loads);
    if (!c.loads) {
      // A mismatch is reported as a pairing problem, never as a read failure.
      EXPECT_NE(said.find("not written with its player record"), std::string::npos) << said;
      EXPECT_EQ(said.find("Could not read"), std::string::npos) << said;
    }
    // The next save marks both files alike again.
    if (c.loads) {
      // After an accepted load, saving and then reloading must still pair, whatever mark was there
      // before.
      p.savePlayer();
      tPlayerProfile again;
      again.setCurrentPlayer(code);
      EXPECT_EQ(again.hasSavedGame, 1);
    }
  }
}

// A save whose campaign cannot be written writes no record either: the two files on disk stay
// those of the save before, which still load together.
TEST_F(PlayerFiles, ACampaignThatCannotBeWrittenKeepsTheOlderPair) {
  fillCampaign(*currentPlayer);
  currentPlayer->savePlayer();
  const auto record = readBytes(recordPath());
  const fs::path pending = playersFolder() / (code + ".next");
  // A folder appearing at the pending name once the newer campaign is written: its rename fails.
  setSaveStepHook([&](ESaveStep step, const std::string& name) {
    if (step == ESaveStep::SYNC_FILE && name == pending.filename().string()) fs::create_directory(pending);
  });
  currentPlayer->cash = 9999;
  testing::internal::CaptureStderr();
  currentPlayer->savePlayer();
  const std::string said = testing::internal::GetCapturedStderr();
  // The hook is removed before the checks, so later saves in this test run unhooked.
  setSaveStepHook(nullptr);
  EXPECT_NE(said.find("Could not save " + pending.string()), std::string::npos) << said;
  // The record keeps its earlier bytes, so the failed save wrote no record.
  EXPECT_EQ(readBytes(recordPath()), record);
  // Removing the folder leaves the older pair, which loads with its cash of 2500.
  fs::remove(pending);
  tPlayerProfile p;
  p.setCurrentPlayer(code);
  EXPECT_EQ(p.hasSavedGame, 1);
  EXPECT_EQ(p.cash, 2500);
  // The failed save took no mark, so the next one pairs the files again.
  currentPlayer->savePlayer();
  tPlayerProfile after;
  after.setCurrentPlayer(code);
  EXPECT_EQ(after.hasSavedGame, 1);
  EXPECT_EQ(after.cash, 9999);
}

TEST_F(PlayerFiles, AMissingSavedCampaignMeansNoSavedGame) {
  fillCampaign(*currentPlayer);
  currentPlayer->savePlayer();
  // Only the campaign is removed; the record remains and its cash still loads.
  fs::remove(campaignPath());
  tPlayerProfile p;
  p.setCurrentPlayer(code);
  EXPECT_EQ(p.hasSavedGame, 0);
  EXPECT_EQ(p.cash, 2500);
}

TEST_F(PlayerFiles, StartingWithEveryFileDamagedGivesDefaultsAndKeepsTheFiles) {
  // The same five junk bytes go into all four files.
  const std::vector<std::uint8_t> junk = {0xDE, 0xAD, 0xBE, 0xEF, 0x01};
  writeBytes(dataFolder() / "prefs.dat", junk);
  writeBytes(playersFolder() / "index.idx", junk);
  writeBytes(recordPath(), junk);
  writeBytes(campaignPath(), junk);
  // Globals are created after the files are written, so loading meets all of them.
  createProfileGlobals();
  testing::internal::CaptureStderr();
  gamePrefs->loadPrefs();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(gamePrefs->system, tSystemPrefs{});
  EXPECT_EQ(currentPlayer->filename, "");
  // The damaged index goes aside and leaves an empty index, so the prefs can select no player.
  EXPECT_EQ(playerIndex->nameCount, 0);
  EXPECT_TRUE(fs::exists(dataFolder() / "prefs.dat.damaged-1"));
  EXPECT_TRUE(fs::exists(playersFolder() / "index.idx.damaged-1"));

  // With the player still in the index, the player's own damaged files go aside as well.
  playerIndex->map[u"Ann"] = code;
  gamePrefs->player.lastUsedPlayerID = code;
  gamePrefs->savePrefs();
  // Fresh globals reset the index, so the entry is added again before loading.
  createProfileGlobals();
  playerIndex->map[u"Ann"] = code;
  testing::internal::CaptureStderr();
  gamePrefs->loadPrefs();
  testing::internal::GetCapturedStderr();
  // The player is selected by the saved code; the junk record goes aside and no saved game loads.
  EXPECT_EQ(currentPlayer->name, u"Ann");
  EXPECT_EQ(currentPlayer->hasSavedGame, 0);
  EXPECT_TRUE(fs::exists(playersFolder() / (code + ".prefs.damaged-1")));
}

// Saves written by earlier versions, spelled out byte by byte: the two files without a mark, and
// the pair marked with the save counter alone. Both continue, and their next save marks both
// files with a game of their own, the counter going on.
TEST_F(PlayerFiles, SavesOfEarlierVersionsContinueAndTheirNextSaveMarksTheGame) {
  // The record spelled out: saved-game and help flags, seed 4242, level 7, day 19, crime 3, cash
  // 2500 and card color 5. gameCompleted and confirmContinue come last, both 0.
  const tBytes record = tBytes().u8(1).u8(1).ints({4242, 7, 19, 3, 2500, 5}).u8(0).u8(0);
  // The campaign begins with rank 3, progress 61.5, difficulty 1, start day 17, awards 5 and no
  // fired events. Five power-up slots follow, the first two active and holding one each.
  tBytes campaignBytes = tBytes().u8(3).f32(61.5f).ints({1, 17}).i64(5).i32(0);
  for (int i = 0; i < 5; ++i) campaignBytes.u8(i < 2).f32(0).i32(i < 2 ? 1 : 0);
  // The gun flag with one bullet 9, one completed level, one scene, zero suspects, clue cache and
  // clues, and no culprit.
  campaignBytes.u8(1).ints({1, 9}).ints({1, 7, 0, 70}).ints({1, 7, 1, 12, 30}).ints({0, 0, 0}).u8(0);
  struct Case {
    const char* what;
    tBytes mark;
    std::uint32_t lastSave;
  } cases[] = {
      {"without a mark", tBytes(), 0},
      {"marked with the counter alone", tBytes().counterMark(6), 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tBytes markedRecord = record, markedCampaign = campaignBytes;
    // The same mark, or none, goes at the end of both files, so they form a matching pair.
    markedRecord.b.insert(markedRecord.b.end(), c.mark.b.begin(), c.mark.b.end());
    markedCampaign.b.insert(markedCampaign.b.end(), c.mark.b.begin(), c.mark.b.end());
    writeBytes(recordPath(), markedRecord.b);
    writeBytes(campaignPath(), markedCampaign.b);
    tPlayerProfile p;
    testing::internal::CaptureStderr();
    p.setCurrentPlayer(code);
    const std::string said = testing::internal::GetCapturedStderr();
    // Such pairs load with nothing on standard error.
    EXPECT_TRUE(said.empty()) << said;
    ASSERT_EQ(p.hasSavedGame, 1);
    EXPECT_EQ(p.cash, 2500);
    EXPECT_EQ(p.rank, 3);
    EXPECT_EQ(p.awards, 5);
    EXPECT_EQ(p.bullets, (tTextSet{{"9", "9"}}));
    EXPECT_EQ(p.completedLevels, (std::vector<tCompletedLevel>{{7, 0, 70}}));
    EXPECT_EQ(p.savedNodes, (std::vector<tSavedNode>{{7, 1, 12, 30}}));

    p.cash = 2600;
    p.savePlayer();
    ASSERT_TRUE(p.saveMark);
    // The next save gives the game a non-zero ID and carries the counter on: no mark becomes save
    // 1, and counter 6 becomes 7. The campaign ends with that mark.
    EXPECT_NE(p.saveMark->game, 0u);
    EXPECT_EQ(p.saveMark->save, c.lastSave + 1);
    const auto written = readBytes(campaignPath());
    EXPECT_EQ(std::vector<std::uint8_t>(written.end() - 12, written.end()),
              tBytes().gameMark(p.saveMark->game, std::int32_t(c.lastSave + 1)).b);
    tPlayerProfile again;
    again.setCurrentPlayer(code);
    EXPECT_EQ(again.hasSavedGame, 1);
    EXPECT_EQ(again.cash, 2600);
    EXPECT_EQ(again.rank, 3);
  }
}

TEST_F(PlayerFiles, ANewGameSavesUnderAGameIdOfItsOwn) {
  fillCampaign(*currentPlayer);
  currentPlayer->savePlayer();
  const tSaveMark before = currentPlayer->saveMark.value();
  // Reset starts a new game: its mark has a new game ID, while the save number still rises by one.
  currentPlayer->Reset();
  ASSERT_TRUE(currentPlayer->saveMark);
  EXPECT_NE(currentPlayer->saveMark->game, before.game);
  EXPECT_EQ(currentPlayer->saveMark->save, before.save + 1);
}

// The loader reads the campaign by the same rule as the save and the continue: any byte but 0
// means a game is saved. A one-bit change of the byte must not cost an intact campaign.
TEST_F(PlayerFiles, AnySavedGameByteButZeroContinuesTheCampaign) {
  fillCampaign(*currentPlayer);
  currentPlayer->savePlayer();
  auto record = readBytes(recordPath());
  // Byte 0 of the record is the saved-game flag, the first byte in the record layouts above.
  for (std::uint8_t savedByte : {1, 2, 3, 128, 255, 0}) {
    SCOPED_TRACE(int(savedByte));
    record[0] = savedByte;
    writeBytes(recordPath(), record);
    tPlayerProfile p;
    testing::internal::CaptureStderr();
    p.setCurrentPlayer(code);
    const std::string said = testing::internal::GetCapturedStderr();
    // Any non-zero byte loads the campaign, with rank 3 and two completed levels. A 0 loads none,
    // yet it leaves the campaign file in place and says nothing.
    EXPECT_EQ(p.hasSavedGame != 0, savedByte != 0);
    EXPECT_EQ(p.rank, savedByte != 0 ? 3 : 0);
    EXPECT_EQ(p.completedLevels.size(), savedByte != 0 ? 2u : 0u);
    EXPECT_TRUE(fs::exists(campaignPath()));
    EXPECT_TRUE(said.empty()) << said;
  }
}

// A file is said to be unreadable only when it could not be read; one read whole but refused
// says it is damaged.
TEST_F(PlayerFiles, AFileSetAsideSaysWhatWasWrongWithIt) {
  fillCampaign(*currentPlayer);
  currentPlayer->savePlayer();
  const auto record = readBytes(recordPath());
  const auto campaign = readBytes(campaignPath());
  // Three campaigns are tried: its first 30 bytes, its first byte set to a rank of 7 (which the
  // decoder refuses), and a file of 1 MiB plus one zero byte.
  struct Case {
    const char* what;
    std::vector<std::uint8_t> campaign;
    const char* said;
  } cases[] = {
      {"cut short", {campaign.begin(), campaign.begin() + 30}, "is damaged"},
      {"a value no game writes", [&] { auto b = campaign; b[0] = 7; return b; }(), "is damaged"},
      {"larger than any save", std::vector<std::uint8_t>((1 << 20) + 1, 0), "Could not read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(playersFolder() / (code + ".damaged-1"));
    writeBytes(recordPath(), record);
    writeBytes(campaignPath(), c.campaign);
    tPlayerProfile p;
    testing::internal::CaptureStderr();
    p.setCurrentPlayer(code);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(p.hasSavedGame, 0);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    // The oversized file is the only one that is not read whole.
    if (std::string(c.said) != "Could not read") {
      EXPECT_EQ(said.find("Could not read"), std::string::npos) << said;
    }
    // Every case names the path where the campaign was kept.
    EXPECT_NE(said.find("it is kept as " + (playersFolder() / (code + ".damaged-1")).string()), std::string::npos)
        << said;
  }
}

// The previous version saved the campaign first and the record after it: a kill between the two
// renames left the newer campaign in place, the older record beside it and the newer record whole
// in its temporary file. The next start puts that record in place, so the newer pair continues;
// a temporary record that names nothing new still goes.
TEST_F(PlayerFiles, ARecordTheLastVersionLeftInItsTemporaryFileIsPutInPlace) {
  fillCampaign(*currentPlayer);
  currentPlayer->savePlayer();
  const auto written = readBytes(campaignPath());
  tBytes campaignOfSave6;
  // The campaign just written, with its 12-byte mark swapped for a counter-only mark of 6.
  campaignOfSave6.b.assign(written.begin(), written.end() - 12);
  campaignOfSave6.counterMark(6);
  // A record marked with the counter alone; cash and counter vary between cases.
  auto recordOf = [](int cash, int save) { return tBytes().u8(1).u8(1).ints({4242, 7, 19, 3, cash, 5}).u8(0).u8(0).counterMark(save).b; };
  // A leftover temporary record name beside the real record.
  const fs::path temporary = playersFolder() / (code + ".prefs.tmp-Ab12Cd");
  struct Case {
    const char* what;
    std::vector<std::uint8_t> inPlace, leftOver;
    int cash;
  } cases[] = {
      {"the newer record left in its temporary file", recordOf(2500, 5), recordOf(3000, 6), 3000},
      {"a record in place that already names the campaign", recordOf(3000, 6), recordOf(2500, 6), 3000},
  };
  // In the first case the record in place carries save 5, while the leftover carries 6, matching
  // the campaign, so the leftover goes in place and cash 3000 loads. In the second the record in
  // place already carries 6, so the leftover is only removed and the in-place cash of 3000 stays.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes(recordPath(), c.inPlace);
    writeBytes(campaignPath(), campaignOfSave6.b);
    writeBytes(temporary, c.leftOver);
    testing::internal::CaptureStderr();
    // setupDataFolder runs the startup pass that deals with the leftover before any player is
    // selected.
    setupDataFolder();
    tPlayerProfile p;
    p.setCurrentPlayer(code);
    const std::string said = testing::internal::GetCapturedStderr();
    // In both cases no temporary file remains, and the campaign is not set aside.
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(p.hasSavedGame, 1) << said;
    EXPECT_EQ(p.cash, c.cash);
    EXPECT_EQ(p.rank, 3);
    EXPECT_FALSE(fs::exists(playersFolder() / (code + ".damaged-1"))) << said;
  }
}

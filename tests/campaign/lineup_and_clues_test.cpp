// Drawing a case's suspects and culprit and preparing its clues: distinct traits and looks,
// the culprit's opposite sides, the cache order, the clue texts, handing clues out, and that
// matching every culprit clue always leaves the culprit alone.
#include <algorithm>
#include <map>
#include <set>

#include "people_fixture.h"
#include "platform/random.h"
#include "profiles/player_profile.h"
#include "shell/body_text.h"

namespace {

// Builds a bare profile from the given indices, then has the character pool fill in the names from
// them, so descriptions and clue texts built from it have a first name and surname to print.
tCharacterProfilePtr person(int gender, int first, int surname, int trait, int side) {
  auto p = std::make_shared<tCharacterProfile>();
  p->gender = gender;
  p->_idxFirstname = first;
  p->_idxSurname = surname;
  p->traitID = trait;
  p->traitSide = side;
  crimeHandler->characterPool->nameFromIndices(*p);
  return p;
}

// Fills the character pool once per test, so every tSuspects::Create and tKillerProfile::Create
// below draws from a full pool.
class SuspectsAndClues : public tPeopleTest {
 protected:
  void SetUp() override {
    tPeopleTest::SetUp();
    crimeHandler->characterPool->createCharacters(tCrimehandler::kPeoplePerCase);
  }

  // Rules out, as the police computer does, every suspect whose trait a held culprit clue
  // names once that suspect's own clue is held too.
  static void matchEveryClue(const tSuspects& suspects, const std::vector<std::shared_ptr<tClue>>& held) {
    for (const auto& culpritClue : held) {
      // Only culprit clues (about 1) can rule anyone out; suspects' own clues (about 2) serve only
      // as the key that unlocks the comparison.
      if (culpritClue->about != 1) continue;
      for (const auto& suspect : suspects.List) {
        bool ownClueHeld = false;
        // A suspect's own clue is found by trait and first-name index together, so two people
        // sharing a first name are still told apart by trait.
        for (const auto& c : held)
          ownClueHeld = ownClueHeld || (c->about == 2 && c->traitID == suspect->traitID &&
                                        c->_idxFirstname == suspect->_idxFirstname);
        // Status 2 marks a suspect as ruled out; suspects left at 1 are still in the lineup.
        if (suspect->traitID == culpritClue->traitID && ownClueHeld) suspect->Status = 2;
      }
    }
  }
};

}  // namespace

TEST_F(SuspectsAndClues, SuspectsHaveDistinctTraitsAndLooksAPortraitAndADescription) {
  for (int count : {1, 3, 7}) {
    crimeHandler->suspects = tSuspects::Create(count);
    const auto& list = crimeHandler->suspects->List;
    ASSERT_EQ(int(list.size()), count);
    std::set<int> traits;
    // A look is gender plus hair, head and skin, so a set whose size equals the count proves that
    // no two suspects are lookalikes.
    std::set<std::array<int, 4>> looks;
    for (const auto& s : list) {
      traits.insert(s->traitID);
      looks.insert({s->gender, s->features.hairStyle, s->features.headShape, s->features.skinColor});
      EXPECT_EQ(s->Status, 1);
      ASSERT_TRUE(s->image);
      EXPECT_EQ(s->image->width(), 128);
      const auto description = describeSuspect(*s, *crimeHandler->traits);
      ASSERT_TRUE(description && description->notifyBox);
      const tTrait& trait = crimeHandler->traits->array[std::size_t(s->traitID)];
      // The trait side picks the text: side 1 prints clue1, any other side prints clue2, after the
      // full name and before a closing full stop.
      EXPECT_EQ(description->notifyBox->fullText,
                s->firstname + u" " + s->surname + u" " + (s->traitSide == 1 ? trait.clue1 : trait.clue2) + u".");
      EXPECT_FLOAT_EQ(description->notifyBox->txtScale, 0.3f);
    }
    EXPECT_EQ(int(traits.size()), count);
    EXPECT_EQ(int(looks.size()), count);
  }
}

TEST_F(SuspectsAndClues, FindSuspectTellsAManFromAWomanWithTheSameIndicesByTrait) {
  tSuspects suspects;
  // Both people share first-name index 2 and surname index 3 and differ in gender and trait, so
  // only the trait argument of findSuspect can choose between them.
  suspects.List = {person(1, 2, 3, 4, 1), person(0, 2, 3, 5, 2)};
  EXPECT_EQ(suspects.findSuspect(2, 3, 5), suspects.List[1]);
  EXPECT_EQ(suspects.findSuspect(2, 3, 4), suspects.List[0]);
  EXPECT_EQ(suspects.findSuspect(2, 3, 6), nullptr);
  // Swapping the first-name and surname indices matches nobody.
  EXPECT_EQ(suspects.findSuspect(3, 2, 4), nullptr);
  EXPECT_EQ(suspects._doesThisTraitExist(5), 1);
  EXPECT_EQ(suspects._doesThisTraitExist(6), 0);
  tCharacterProfile sameLook = *suspects.List[0];
  sameLook.traitID = 8;
  // The look check ignores the trait: a copy with trait 8 still counts as existing, while changing
  // only the head shape makes it new.
  EXPECT_EQ(suspects._doesThisComboExist(sameLook), 1);
  sameLook.features.headShape = 2;
  EXPECT_EQ(suspects._doesThisComboExist(sameLook), 0);
}

TEST_F(SuspectsAndClues, CulpritCluesGiveTheOppositeSidesInTraitTextOrderThenOneClueASuspect) {
  tSuspects suspects;
  suspects.List = {person(0, 0, 0, 2, 1), person(1, 1, 1, 7, 2), person(0, 2, 2, 1, 1)};
  // Two digit trait ids need a longer table: "10" sorts before "2".
  crimeHandler->traits->array.resize(12, tTrait{u"up", u"down"});
  // Set only after the resize, so trait 10 has table text to print.
  suspects.List[1]->traitID = 10;
  tKillerProfile killer;
  killer.killer = suspects.List[2];
  // Keys are strings and the map is ordered, so the culprit clues come out as "10" then "2"; each
  // value is the side the culprit shows for that trait.
  killer.traits = {{"2", "2"}, {"10", "1"}};
  tClueCache cache;
  cache.cacheClues(killer, suspects, *crimeHandler->traits);
  // Two culprit clues plus one clue for each of the three suspects give 5.
  ASSERT_EQ(cache.clueCount, 5);
  ASSERT_EQ(cache.cache.size(), 5u);
  // First the culprit clues in key order with the map's side, then one clue per suspect in list
  // order with that suspect's own trait and side.
  const std::vector<std::array<int, 3>> expected = {{1, 10, 1}, {1, 2, 2}, {2, 2, 1}, {2, 10, 2}, {2, 1, 1}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const tClue& c = *cache.cache[i];
    EXPECT_EQ((std::array<int, 3>{c.about, c.traitID, c.traitSide}), expected[i]) << i;
  }
  EXPECT_EQ(cache.cache[0]->txt, u"The felon up");
  // Trait 2 keeps its text from the table as loaded, because the resize only adds entries past the
  // existing ones; side 2 prints the second text.
  EXPECT_EQ(cache.cache[1]->txt, u"The felon does not smoke");
  EXPECT_EQ(cache.cache[3]->txt, u"Bert Bell down");
  EXPECT_EQ(cache.cache[4]->_idxFirstname, 2);
  EXPECT_EQ(cache.cache[4]->txt, u"Cora Cole is left-handed");
  tClue other;
  other.about = 3;
  // Any about other than 1 or 2, here 3, yields an empty text.
  EXPECT_EQ(tClueCache::getClueString(other, nullptr), u"");
  other.about = 1;
  other.traitID = 99;  // outside the table: no trait text, no crash
  EXPECT_EQ(tClueCache::getClueString(other, nullptr), u"The felon ");
}

TEST_F(SuspectsAndClues, TheCulpritCarriesTheOtherSideOfEveryOtherSuspectsTrait) {
  for (int count : {1, 2, 3, 5, 7}) {
    crimeHandler->suspects = tSuspects::Create(count);
    crimeHandler->killer = tKillerProfile::Create();
    const auto& list = crimeHandler->suspects->List;
    const tKillerProfile& killer = *crimeHandler->killer;
    EXPECT_NE(std::find(list.begin(), list.end(), killer.killer), list.end());
    // The culprit carries one trait entry for every other suspect, so a single suspect leaves the
    // map empty.
    EXPECT_EQ(int(killer.traits.size()), count - 1);
    for (const auto& s : list) {
      if (s == killer.killer) continue;
      // The culprit always shows the opposite side: a suspect on side 1 maps to "2", and any other
      // side maps to "1".
      EXPECT_EQ(killer.traits.at(std::to_string(s->traitID)), s->traitSide == 1 ? "2" : "1");
    }
    tClueCache cache;
    cache.cacheClues();
    // Worked example: 3 suspects give 2 culprit clues plus 3 suspect clues, which is 5, or 2 × 3 −
    // 1.
    EXPECT_EQ(cache.clueCount, 2 * count - 1);
  }
}

TEST_F(SuspectsAndClues, WhenEveryClueIsMatchedOnlyTheCulpritIsLeft) {
  for (int round = 0; round < 40; ++round) {
    // Forty rounds cycle the count through 1 to 7, each on fresh random draws.
    const int count = 1 + round % 7;
    crimeHandler->suspects = tSuspects::Create(count);
    crimeHandler->killer = tKillerProfile::Create();
    crimeHandler->clueCache = std::make_shared<tClueCache>();
    crimeHandler->clueCache->cacheClues();
    currentPlayer->clearClues();
    // Handing out exactly 2 × count − 1 clues must empty the cache.
    for (int i = 0; i < 2 * count - 1; ++i) crimeHandler->clueCache->awardClueToPlayer();
    EXPECT_EQ(crimeHandler->clueCache->clueCount, 0);
    matchEveryClue(*crimeHandler->suspects, currentPlayer->clues);
    int left = 0;
    for (const auto& s : crimeHandler->suspects->List) {
      if (s->Status == 1) {
        ++left;
        EXPECT_EQ(s, crimeHandler->killer->killer);
      }
    }
    // Exactly one suspect stays in, and it is the culprit, for every count, including the
    // single-suspect case where no culprit clue exists.
    EXPECT_EQ(left, 1) << count << " suspects";
  }
}

TEST_F(SuspectsAndClues, AwardingMovesOneRandomClueAndMarksOnlyItAsNew) {
  crimeHandler->suspects = tSuspects::Create(3);
  crimeHandler->killer = tKillerProfile::Create();
  tClueCache cache;
  cache.cacheClues();
  std::vector<std::shared_ptr<tClue>> all = cache.cache;
  currentPlayer->clearClues();
  for (int handed = 1; handed <= 5; ++handed) {
    cache.awardClueToPlayer();
    // Each award takes one clue from the cache, so the count and the vector size shrink together.
    EXPECT_EQ(cache.clueCount, 5 - handed);
    EXPECT_EQ(int(cache.cache.size()), 5 - handed);
    ASSERT_EQ(currentPlayer->clueCount, handed);
    // Only the clue just handed over carries isNew 1; each award clears the mark on every earlier
    // one.
    for (int i = 0; i < handed; ++i) EXPECT_EQ(currentPlayer->clues[std::size_t(i)]->isNew, i == handed - 1 ? 1 : 0);
  }
  std::set<std::shared_ptr<tClue>> held(currentPlayer->clues.begin(), currentPlayer->clues.end());
  // Set equality with five held clues shows every cached clue reached the player once and none was
  // repeated.
  EXPECT_EQ(held, std::set<std::shared_ptr<tClue>>(all.begin(), all.end()));
  // An empty cache only clears the marks.
  cache.awardClueToPlayer();
  EXPECT_EQ(currentPlayer->clueCount, 5);
  for (const auto& c : currentPlayer->clues) EXPECT_EQ(c->isNew, 0);
}

TEST(CashGoal, TheHardFactorFallsEveryFiveCases) {
  // The factor is 4 for levels 1 to 4, then falls by one every five levels down to 1 from level
  // 15; a zero hard flag always returns the base.
  const std::map<int, int> factorAtLevel = {{1, 4}, {4, 4}, {5, 3}, {9, 3}, {10, 2}, {14, 2}, {15, 1}, {52, 1}};
  for (const auto& [level, factor] : factorAtLevel) {
    EXPECT_EQ(requiredCashFor(2500, level, 1), 2500 * factor) << level;
    EXPECT_EQ(requiredCashFor(2500, level, 0), 2500) << level;
  }
  // A goal too large to multiply stays within an int.
  EXPECT_EQ(requiredCashFor(2000000000, 1, 1), 2147483647);
}

// Suspects who shared a look could not be told apart by their clues: a pool that cannot give
// enough distinct people ends the game naming the case, never with a lookalike.
TEST_F(SuspectsAndClues, APoolShortOfDistinctPeopleEndsTheGameNamingTheCase) {
  tCharacterPool& pool = *crimeHandler->characterPool;
  for (std::size_t i = 0; i < pool.List.size(); ++i) {
    // Every entry gets the default features and alternates gender, so the pool offers only two
    // looks, while i % 9 spreads nine traits.
    pool.List[i]->gender = int(i % 2);
    pool.List[i]->features = tCharacterFeatures();
    pool.List[i]->traitID = int(i % 9);
  }
  // The level appears in the exit message as the case number.
  currentPlayer->currentLevel = 17;
  // Two looks (one per gender) and nine traits give two suspects...
  const auto two = tSuspects::Create(2);
  ASSERT_EQ(two->List.size(), 2u);
  EXPECT_NE(two->List[0]->gender, two->List[1]->gender);
  EXPECT_NE(two->List[0]->traitID, two->List[1]->traitID);
  // ...and never a third, though traits are left.
  EXPECT_EXIT(tSuspects::Create(3), testing::ExitedWithCode(255),
              "Case 17: not enough people with distinct traits and looks for 3 suspects");
  // The death-test message is a pattern, so matching its tail is enough.
  EXPECT_EXIT(tSuspects::Create(10), testing::ExitedWithCode(255), "for 10 suspects");
}

// Generated people: the seeded age, height and face with their exact draws, the skin and hair
// rules, the names drawn from the locale lists and redrawn when taken, the traits, and the
// portrait's layers on a sheet of flat colours.
#include <fstream>
#include <set>

#include "campaign/character_image_creator.h"
#include "campaign/character_pool.h"
#include "people_fixture.h"
#include "platform/clock.h"
#include "platform/picture_codec.h"
#include "platform/random.h"
#include "profiles/player_profile.h"
#include "shell/locale.h"

namespace {

struct tPinnedPerson {
  int seed;
  int index;
  int gender;
  int age;
  std::u16string height;
  tCharacterFeatures face;  // skin, eye style, eye colour, hair colour, hair style, head, nose, ear size,
                            // ears visible, ears behind hair, mouth
};

// Worked out from the generator's raw outputs in the documented draw order.
const tPinnedPerson kPinned[] = {
    {4242, 0, 0, 22, u"1.79", {1, 4, 0, 1, 3, 0, 0, 1, 0, 0, 2}},
    {777777, 3, 0, 26, u"1.63", {0, 1, 0, 2, 4, 2, 0, 2, 0, 0, 1}},
    {4242, 5, 1, 22, u"1.93", {0, 1, 1, 3, 3, 2, 1, 1, 0, 0, 0}},
    {123, 7, 1, 26, u"1.91", {0, 1, 1, 2, 1, 0, 0, 1, 1, 1, 0}},
};

std::uint64_t drawAfter(std::uint32_t seed, int draws) {
  tSFMT reference(seed);
  for (int i = 0; i < draws; ++i) reference.next64();
  return reference.next64();
}

class Characters : public tPeopleTest {};

}  // namespace

TEST_F(Characters, AgeHeightAndFaceFollowFromTheSeedAndIndexAlone) {
  for (const tPinnedPerson& pin : kPinned) {
    SCOPED_TRACE(pin.seed);
    currentPlayer->randomSeed = pin.seed;
    for (int run = 0; run < 2; ++run) {
      auto person = std::make_shared<tCharacterProfile>();
      person->gender = pin.gender;
      RandomInt(0, 100);  // whatever came before does not matter
      crimeHandler->characterPool->_createCharacter(person, pin.index);
      EXPECT_EQ(person->age, pin.age);
      EXPECT_EQ(person->Height, pin.height);
      EXPECT_EQ(person->features, pin.face);
      // The generator is left as the clock seeds it.
      EXPECT_EQ(SharedRandomGenerator().next64(), drawAfter(kClock, 0));
    }
  }
}

TEST_F(Characters, AWomanTakesElevenDrawsAndAManTwelve) {
  for (const tPinnedPerson& pin : kPinned) {
    tCharacterProfile person;
    person.gender = pin.gender;
    person.features.noseSize = 1;
    const std::uint32_t seed = std::uint32_t(pin.seed + pin.index);
    SeedRandom(seed);
    tCharacterPool::drawAgeHeightAndFace(person);
    const int draws = pin.gender == 1 ? 12 : 11;
    EXPECT_EQ(SharedRandomGenerator().next64(), drawAfter(seed, draws)) << pin.seed;
    if (pin.gender == 0) {
      EXPECT_EQ(person.features.noseSize, 0);
    }
  }
}

TEST_F(Characters, SkinHairAndEarRulesHoldForEveryPerson) {
  std::set<int> styles[2];
  int darkSkins = 0;
  for (int index = 0; index < 3000; ++index) {
    for (int gender = 0; gender < 2; ++gender) {
      auto person = std::make_shared<tCharacterProfile>();
      person->gender = gender;
      crimeHandler->characterPool->_createCharacter(person, index);
      const tCharacterFeatures& f = person->features;
      styles[gender].insert(f.hairStyle);
      ASSERT_GE(person->age, 18);
      ASSERT_LE(person->age, 28);
      const int cm = std::stoi(std::string(person->Height.begin() + 2, person->Height.end()));
      ASSERT_EQ(person->Height.substr(0, 2), u"1.");
      ASSERT_TRUE(gender == 1 ? cm >= 70 && cm <= 95 : cm >= 55 && cm <= 80) << cm;
      if (f.skinColor == 2) {
        ++darkSkins;
        ASSERT_EQ(f.hairColor, 1);
      }
      if (gender == 0) {
        ASSERT_EQ(f.noseSize, 0);
        ASSERT_EQ(f.earsBehindHair, 0);
        if (f.hairStyle == 0 || f.hairStyle == 3 || f.hairStyle == 5) {
          ASSERT_EQ(f.earsVisible, 0);
        }
      } else {
        const bool shortHair = f.hairStyle == 0 || f.hairStyle == 1;
        ASSERT_EQ(f.earsBehindHair, shortHair ? 1 : 0);
        ASSERT_EQ(f.earsVisible, shortHair || f.hairStyle == 5 ? 1 : 0) << f.hairStyle;
      }
    }
  }
  EXPECT_EQ(styles[0].size(), 7u);
  EXPECT_EQ(styles[1].size(), 7u);
  EXPECT_GT(darkSkins, 500);  // one in six
}

TEST_F(Characters, NamesComeFromTheListsAndTheFirstPersonFromTheSeed) {
  tCharacterPool& pool = *crimeHandler->characterPool;
  EXPECT_EQ(pool.firstnamesFemale.front(), u"Ada");
  EXPECT_EQ(pool.firstnamesMale.back(), u"Fred");
  EXPECT_EQ(pool.surnames.size(), 8u);
  pool.createCharacters(20);
  ASSERT_EQ(pool.List.size(), 20u);
  // The first person's names are the first three draws from the player's seed.
  tSFMT reference(kSeed);
  const int womanOrMan = ScaleDrawToInt(reference.next64(), 0, 10);
  const int gender = womanOrMan <= 4 ? 0 : 1;
  const int first = ScaleDrawToInt(reference.next64(), 0, 5);
  const int surname = ScaleDrawToInt(reference.next64(), 0, 7);
  const tCharacterProfile& p = *pool.List.front();
  EXPECT_EQ(p.gender, gender);
  EXPECT_EQ(p._idxFirstname, first);
  EXPECT_EQ(p._idxSurname, surname);
  EXPECT_EQ(p.firstname, (gender == 1 ? pool.firstnamesMale : pool.firstnamesFemale)[std::size_t(first)]);
  EXPECT_EQ(p.surname, pool.surnames[std::size_t(surname)]);
  for (const auto& person : pool.List) {
    EXPECT_EQ(person->firstname, pool.firstnameAt(person->gender, person->_idxFirstname));
    EXPECT_EQ(person->Status, 0);
  }
}

TEST_F(Characters, ATakenNamePairIsDrawnAgainAcrossCases) {
  // One first name each and two surnames: four pairs in all, Ann/Al with Ames/Bell.
  useLocale(localeWith(R"(<firstnames_female><n>Ann</n></firstnames_female>
    <firstnames_male><n>Al</n></firstnames_male><surnames><n>Ames</n><n>Bell</n></surnames>
    <clues><t><clue1>a</clue1><clue2>b</clue2></t></clues>)"));
  tCharacterPool& pool = *crimeHandler->characterPool;
  pool.createCharacters(2);
  pool.createCharacters(2);
  std::set<std::u16string> names;
  for (const auto& p : pool.List) names.insert(p->firstname + u" " + p->surname);
  EXPECT_EQ(names.size(), 4u);
  // With every pair taken the redraw gives up rather than hanging, and the pool still grows.
  pool.createCharacters(1);
  EXPECT_EQ(pool.List.size(), 5u);
  EXPECT_EQ(pool._charAlreadyExists(u"Ann", u"Bell"), 1);
  EXPECT_EQ(pool._charAlreadyExists(u"Bell", u"Ann"), 0);
}

TEST_F(Characters, EveryCaseRedrawsTheTraitsOfTheWholePool) {
  tCharacterPool& pool = *crimeHandler->characterPool;
  pool.createCharacters(tCrimehandler::kPeoplePerCase);
  pool.createCharacters(tCrimehandler::kPeoplePerCase);
  ASSERT_EQ(pool.List.size(), 400u);
  // The clock stands still, so the traits are the clock seed's draws: id, then side, per person.
  tSFMT reference(kClock);
  for (const auto& person : pool.List) {
    ASSERT_EQ(person->traitID, ScaleDrawToInt(reference.next64(), 0, 8));
    ASSERT_EQ(person->traitSide, ScaleDrawToInt(reference.next64(), 1, 2));
  }
  EXPECT_EQ(SharedRandomGenerator().next64(), drawAfter(kClock, 0));
}

TEST(CharacterTables, SectionsAreFoundByExactNameUnderALocaleRoot) {
  const std::string sections = R"(<surnames><a>One</a></surnames><Surnames><a>Two</a></Surnames>
    <surnames><b>Three</b><!-- note --><c></c></surnames>
    <clues><t><CLUE2>down</CLUE2><Clue1>up</Clue1><clue1>later up</clue1><other>x</other></t><t/></clues>
    <crimes><x>theft</x></crimes>)";
  auto document = TXmlDocument::parse(localeWith(sections));
  tCharacterPool pool(document.get());
  EXPECT_EQ(pool.surnames, (std::vector<std::u16string>{u"One", u"Three", u""}));
  tCharacterTraits traits(document.get());
  ASSERT_EQ(traits.count(), 2);
  EXPECT_EQ(traits.array[0].clue1, u"later up");
  EXPECT_EQ(traits.array[0].clue2, u"down");
  EXPECT_EQ(traits.array[1].clue1, u"");
  tStupidCrimes crimes(document.get());
  EXPECT_EQ(crimes.array, (std::vector<std::u16string>{u"theft"}));
  EXPECT_EQ(crimes.nameOf(1), u"");
  EXPECT_EQ(crimes.nameOf(-1), u"");

  auto otherRoot = TXmlDocument::parse("<texts>" + sections + "</texts>");
  EXPECT_TRUE(tCharacterPool(otherRoot.get()).surnames.empty());
  EXPECT_EQ(tCharacterTraits(otherRoot.get()).count(), 0);
  EXPECT_EQ(tStupidCrimes(otherRoot.get()).count(), 0);
}

namespace {

struct tLayerCase {
  int gender;
  int hairStyle;
  int earsVisible;
  int earsBehindHair;
  // The cell seen in each 16-pixel band from the left, -1 for none.
  std::array<int, 8> bands;
};

}  // namespace

TEST_F(Characters, PortraitLayersAreDrawnInOrderFromTheGendersSheet) {
  tCharacterProfile person;
  person.features = {2, 5, 1, 3, 6, 1, 1, 2, 1, 0, 2};  // skin 2, eyes 5/1, hair 3/6, head 1, nose 1, ears 2, mouth 2
  const int head = 1 * 3 + 2, eyes = 37 + 5 * 3 + 1, hair = 9 + 6 * 4 + 3;
  const tLayerCase cases[] = {
      // Ears over the hair: every layer shows in its own band.
      {0, 6, 1, 0, {head, eyes, 55, 65 + 2, hair, 56 + 2 * 3 + 2, 56 + 8, 56 + 8}},
      {1, 6, 1, 0, {head, eyes, 55 + 1, 66 + 2, hair, 57 + 8, 57 + 8, 57 + 8}},
      // Ears under the hair: the hair covers them.
      {1, 6, 1, 1, {head, eyes, 55 + 1, 66 + 2, hair, hair, hair, hair}},
      // No ears at all.
      {0, 6, 0, 0, {head, eyes, 55, 65 + 2, hair, hair, hair, hair}},
  };
  for (const tLayerCase& c : cases) {
    person.gender = c.gender;
    person.features.earsVisible = c.earsVisible;
    person.features.earsBehindHair = c.earsBehindHair;
    const TImagePtr image = crimeHandler->characterImageCreator->createCharacterImage(person);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 128);
    EXPECT_EQ(image->height(), 128);
    EXPECT_EQ(image->handleX(), 64);
    EXPECT_EQ(image->handleY(), 128);
    for (int band = 0; band < 8; ++band) {
      const tPixel pixel = image->frame(0).ReadPixel(band * 16 + 8, 64);
      EXPECT_EQ(pixel, fixtureCellColour(c.bands[std::size_t(band)]))
          << "gender " << c.gender << " band " << band << " shows cell " << int(pixelRed(pixel));
    }
  }
}

TEST_F(Characters, AMissingOrShortSheetLeavesItsPartsOutAndTheFirstPortraitNeedingThemEndsTheGame) {
  tCharacterImageCreator missing(folder.string() + "/nowhere/");
  for (const auto* parts : {&missing.imgHead, &missing.imgHair, &missing.imgEyes, &missing.imgNose, &missing.imgEars,
                            &missing.imgMouth})
    for (const TImagePtr& strip : *parts) EXPECT_FALSE(strip);
  // A men's sheet one row short keeps the parts that fit in six rows.
  {
    TPixmap shortSheet(1280, 6 * 128, fixtureCellColour(1));
    const std::vector<std::uint8_t> png = EncodePng(shortSheet);
    std::ofstream(folder / "graphics/characters/men.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  }
  tCharacterImageCreator cut(folder.string() + "/");
  EXPECT_TRUE(cut.imgHead[1] && cut.imgNose[1]);
  EXPECT_FALSE(cut.imgEars[1] || cut.imgMouth[1]);
  EXPECT_TRUE(cut.imgMouth[0]);
  tCharacterProfile man;
  man.gender = 1;
  EXPECT_EXIT(cut.createCharacterImage(man), testing::ExitedWithCode(255), "image doesnt exist");
}

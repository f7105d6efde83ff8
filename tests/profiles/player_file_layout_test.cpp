// Byte layouts of the player record and the saved campaign, and how their readers refuse
// damaged bytes: every truncation, counts past the end, values the game cannot hold, noise.
#include <random>

#include "profile_test_support.h"
#include "profiles/player_record.h"
#include "profiles/saved_campaign.h"
#include "saved_bytes.h"

namespace {

// A record whose every field is in range: level 7 and card color 9 sit below the 54 and 10 that
// the decoder refuses further down.
tPlayerRecord sampleRecord() {
  tPlayerRecord r;
  r.hasSavedGame = 1;
  r.showHelp = 1;
  r.randomSeed = 654321;
  r.currentLevel = 7;
  r.currentDay = 31;
  r.currentCrimeID = 4;
  r.cash = 123456;
  r.cardColor = 9;
  r.gameCompleted = 0;
  r.confirmContinue = 0;
  return r;
}

// shift varies three features so that two faces differ. Shift 0 gives eye color 1, hair style 6
// and skin 0; shift 1 gives 2, 5 and 1, all below the refused hair style 7 and skin color 3.
tCharacterFeatures sampleFace(int shift) {
  tCharacterFeatures f;
  f.earsBehindHair = 1;
  f.earSize = 2;
  f.earsVisible = 1;
  f.eyeColor = (1 + shift) % 3;
  f.eyeStyle = 5;
  f.hairColor = 3;
  f.hairStyle = 6 - shift;
  f.headShape = 2;
  f.mouthSize = 1;
  f.noseSize = 1;
  f.skinColor = shift % 3;
  return f;
}

// Every field is derived from n so that suspects differ throughout. n = 1 gives names 11 and 21,
// age 19, gender 1, status 2, trait 31 and side 2, the values the expected bytes below spell out.
tCharacterProfile sampleSuspect(int n, const std::u16string& height) {
  tCharacterProfile p;
  p._idxFirstname = 10 + n;
  p._idxSurname = 20 + n;
  p.age = 18 + n;
  p.Height = height;
  p.gender = n % 2;
  p.Status = 1 + n % 2;
  p.traitID = 30 + n;
  p.traitSide = 1 + n % 2;
  p.features = sampleFace(n);
  return p;
}

tClue sampleClue(int about, int trait, int side, int first, int sur) {
  tClue c;
  c.about = about;
  c.traitID = trait;
  c.traitSide = side;
  c._idxFirstname = first;
  c._idxSurname = sur;
  return c;
}

// Fills every list and the optional culprit, so each count and the culprit flag are written
// non-zero. Awards sets bit 40 to show that all eight bytes are stored.
tSavedCampaign fullCampaign() {
  tSavedCampaign s;
  s.rank = 4;
  s.rankProgress = 37.25f;
  s.difficultyLevel = 1;
  s.investigationStartDay = 28;
  s.awards = (std::int64_t(1) << 40) | 0x1F0003;
  s.firedHelpEvents = {10, 2, 301};
  s.powerUpActive = {1, 1, 1, 0, 0};
  s.powerUpProgress = {0, 0, 12.5f, 0, 99.75f};
  s.powerUpNum = {5, 1, 1, 0, 3};
  s.hasGun = 1;
  s.bullets = {13, 2, 9};
  s.completedLevels = {{7, 0, 101}, {7, 1, 104}};
  s.savedNodes = {{7, 1, 12, 33}, {7, 1, 9, 41}, {7, 2, 5, 8}};
  s.suspects = {sampleSuspect(0, u"1.72"), sampleSuspect(1, u"")};
  s.clueCache = {sampleClue(1, 31, 2, 0, 0), sampleClue(2, 30, 1, 10, 20)};
  s.clues = {sampleClue(2, 31, 2, 11, 21)};
  tCharacterProfile killer;
  killer._idxFirstname = 11;
  killer._idxSurname = 21;
  killer.gender = 1;
  killer.features = sampleFace(1);
  s.killer = killer;
  s.killerTraits = {{30, 2}, {4, 1}};
  return s;
}

// Writes the eleven face integers in the order the campaign encoder uses, so that expected bytes
// can be built by hand.
void appendFace(tBytes& out, const tCharacterFeatures& f) {
  out.ints({f.earsBehindHair, f.earSize, f.earsVisible, f.eyeColor, f.eyeStyle, f.hairColor, f.hairStyle,
            f.headShape, f.mouthSize, f.noseSize, f.skinColor});
}

// Copies the first size bytes; size must not exceed bytes.size().
std::vector<std::uint8_t> prefixOf(const std::vector<std::uint8_t>& bytes, std::size_t size) {
  return {bytes.begin(), bytes.begin() + std::ptrdiff_t(size)};
}

}  // namespace

TEST(PlayerRecordLayout, TwentyEightBytesInFieldOrder) {
  // Two flag bytes, six 32-bit integers, then two more flag bytes: 1 + 1 + 24 + 1 + 1 = 28.
  const std::vector<std::uint8_t> expected =
      tBytes().u8(1).u8(1).ints({654321, 7, 31, 4, 123456, 9}).u8(0).u8(0).b;
  EXPECT_EQ(encodePlayerRecord(sampleRecord()), expected);
  ASSERT_EQ(expected.size(), 28u);
  EXPECT_EQ(decodePlayerRecord(expected), sampleRecord());
}

TEST(PlayerRecordLayout, TwentySevenBytesCarryNoConfirmationFlag) {
  auto bytes = encodePlayerRecord(sampleRecord());
  // Dropping the last byte leaves 27 bytes, which carry everything but the confirmation flag.
  bytes.pop_back();
  auto decoded = decodePlayerRecord(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_FALSE(decoded->confirmContinue.has_value());
  EXPECT_EQ(decoded->cash, 123456);
}

TEST(PlayerRecordLayout, ShorterFilesAndImpossibleValuesAreRefused) {
  const auto bytes = encodePlayerRecord(sampleRecord());
  // Every length below 27, including zero, is refused.
  for (std::size_t size = 0; size < 27; ++size) EXPECT_FALSE(decodePlayerRecord(prefixOf(bytes, size))) << size;

  struct Case {
    void (*spoil)(tPlayerRecord&);
    const char* what;
  } cases[] = {
      {[](tPlayerRecord& r) { r.currentLevel = 54; }, "case past the last"},
      {[](tPlayerRecord& r) { r.currentLevel = -1; }, "negative case"},
      {[](tPlayerRecord& r) { r.currentDay = -1; }, "negative day"},
      {[](tPlayerRecord& r) { r.currentCrimeID = -3; }, "negative crime"},
      // Near the integer limit the next day or crime would overflow.
      {[](tPlayerRecord& r) { r.currentDay = kLastDay + 1; }, "day past the last"},
      {[](tPlayerRecord& r) { r.currentDay = INT32_MAX; }, "day at the integer limit"},
      {[](tPlayerRecord& r) { r.currentCrimeID = kLastCrimeID + 1; }, "crime past the last"},
      {[](tPlayerRecord& r) { r.currentCrimeID = INT32_MAX; }, "crime at the integer limit"},
      {[](tPlayerRecord& r) { r.cash = -1; }, "negative cash"},
      {[](tPlayerRecord& r) { r.cardColor = 10; }, "unknown card backs"},
  };
  for (const Case& c : cases) {
    tPlayerRecord r = sampleRecord();
    c.spoil(r);
    // The encoder writes a spoiled value unchanged, so each refusal here comes from the decoder.
    EXPECT_FALSE(decodePlayerRecord(encodePlayerRecord(r))) << c.what;
  }
  // The extreme accepted values are level 53, card color 0 and cash 0.
  tPlayerRecord edges = sampleRecord();
  edges.currentLevel = 53;
  edges.cardColor = 0;
  edges.cash = 0;
  EXPECT_TRUE(decodePlayerRecord(encodePlayerRecord(edges)));
  // The last day stays the last one after another level, so the game never writes a record it
  // would refuse.
  edges.currentDay = dayAfter(kLastDay);
  edges.currentCrimeID = kLastCrimeID;
  EXPECT_EQ(edges.currentDay, kLastDay);
  EXPECT_TRUE(decodePlayerRecord(encodePlayerRecord(edges)));
}

// The layout with empty lists runs as follows. It starts with a rank byte, a float progress,
// difficulty, start day, 8-byte awards and the fired-event count. Five power-up slots follow, each
// a flag, a gauge and a count (9 bytes each, 45 in all), then the gun flag. Six zero counts come
// next, for bullets, completed levels, scenes, suspects, clue cache and clues. A culprit flag of 0
// ends the file, with no culprit traits after it.
TEST(SavedCampaignLayout, EmptyListsWriteTheirCountsAndNothingAfter) {
  tSavedCampaign s;
  s.rank = 2;
  s.rankProgress = 0.5f;
  s.investigationStartDay = 3;
  s.awards = -2;
  s.powerUpActive = {1, 0, 0, 0, 0};
  s.powerUpNum = {1, 0, 0, 0, 0};
  tBytes expected;
  expected.u8(2).f32(0.5f).i32(0).i32(3).i64(-2).i32(0);
  expected.u8(1).f32(0).i32(1);
  for (int i = 1; i < 5; ++i) expected.u8(0).f32(0).i32(0);
  expected.u8(0).ints({0, 0, 0, 0, 0, 0}).u8(0);
  EXPECT_EQ(encodeSavedCampaign(s), expected.b);
  EXPECT_EQ(expected.b.size(), 1u + 4 + 4 + 4 + 8 + 4 + 45 + 1 + 24 + 1);
  EXPECT_EQ(decodeSavedCampaign(expected.b), s);
}

// Each list writes its count, then its entries in the order given. A clue is five integers: about,
// trait, side, and first and surname index. The culprit's names, gender, face and trait pairs
// follow only when the culprit flag is set.
TEST(SavedCampaignLayout, EveryListWithEntries) {
  const tSavedCampaign s = fullCampaign();
  tBytes e;
  e.u8(4).f32(37.25f).i32(1).i32(28).i64((std::int64_t(1) << 40) | 0x1F0003);
  e.ints({3, 10, 2, 301});
  e.u8(1).f32(0).i32(5).u8(1).f32(0).i32(1).u8(1).f32(12.5f).i32(1).u8(0).f32(0).i32(0).u8(0).f32(99.75f).i32(3);
  e.u8(1).ints({3, 13, 2, 9});
  e.ints({2, 7, 0, 101, 7, 1, 104});
  e.ints({3, 7, 1, 12, 33, 7, 1, 9, 41, 7, 2, 5, 8});
  e.i32(2);
  e.ints({10, 20, 18}).text("1.72").ints({0, 1, 30, 1});
  appendFace(e, sampleFace(0));
  e.ints({11, 21, 19}).i32(0).ints({1, 2, 31, 2});  // an empty height: the count 0 and nothing
  appendFace(e, sampleFace(1));
  e.ints({2, 1, 31, 2, 0, 0, 2, 30, 1, 10, 20});
  e.ints({1, 2, 31, 2, 11, 21});
  e.u8(1).ints({11, 21, 1});
  appendFace(e, sampleFace(1));
  e.ints({2, 30, 2, 4, 1});
  EXPECT_EQ(encodeSavedCampaign(s), e.b);
  EXPECT_EQ(decodeSavedCampaign(e.b), s);
}

TEST(SavedCampaignLayout, EveryTruncationIsRefusedWithoutReadingPastTheEnd) {
  const auto bytes = encodeSavedCampaign(fullCampaign());
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    // A copy of exactly this size, so a sanitizer sees any read beyond it.
    auto cut = std::make_unique<std::vector<std::uint8_t>>(prefixOf(bytes, size));
    EXPECT_FALSE(decodeSavedCampaign(*cut)) << size;
  }
  // Accepting the whole file shows that the refusals above come from the cut alone.
  EXPECT_TRUE(decodeSavedCampaign(bytes));
}

// Each case spoils one field of an otherwise valid campaign; the encoder writes it as is, and the
// decoder must refuse it. A completed case of 53 is refused here, while a record accepts level 53.
TEST(SavedCampaignLayout, ValuesTheGameCannotHoldAreRefused) {
  struct Case {
    void (*spoil)(tSavedCampaign&);
    const char* what;
  } cases[] = {
      {[](tSavedCampaign& s) { s.rank = 7; }, "rank above 6"},
      {[](tSavedCampaign& s) { s.rankProgress = std::numeric_limits<float>::quiet_NaN(); }, "progress NaN"},
      {[](tSavedCampaign& s) { s.difficultyLevel = 2; }, "difficulty"},
      {[](tSavedCampaign& s) { s.powerUpNum[0] = 6; }, "six undos"},
      {[](tSavedCampaign& s) { s.powerUpNum[1] = 2; }, "two scanners"},
      {[](tSavedCampaign& s) { s.powerUpNum[4] = -1; }, "negative charges"},
      {[](tSavedCampaign& s) { s.powerUpProgress[3] = std::numeric_limits<float>::infinity(); }, "gauge inf"},
      {[](tSavedCampaign& s) { s.bullets.push_back(14); }, "bullet above king"},
      {[](tSavedCampaign& s) { s.bullets.push_back(0); }, "bullet of value 0"},
      {[](tSavedCampaign& s) { s.completedLevels[0].level = 53; }, "completed case 53"},
      {[](tSavedCampaign& s) { s.savedNodes[0].stage = 8; }, "stage slot 8"},
      {[](tSavedCampaign& s) { s.suspects[0].gender = 2; }, "gender"},
      {[](tSavedCampaign& s) { s.suspects[0].Status = 3; }, "status"},
      {[](tSavedCampaign& s) { s.suspects[1].traitSide = 0; }, "trait side"},
      {[](tSavedCampaign& s) { s.suspects[1]._idxSurname = -1; }, "negative name index"},
      {[](tSavedCampaign& s) { s.suspects[0].features.hairStyle = 7; }, "hair style"},
      {[](tSavedCampaign& s) { s.suspects[0].Height.assign(65, u'9'); }, "height text"},
      {[](tSavedCampaign& s) { s.clueCache[0].about = 3; }, "clue about"},
      {[](tSavedCampaign& s) { s.clues[0].traitID = -1; }, "clue trait"},
      {[](tSavedCampaign& s) { s.killer->features.skinColor = 3; }, "culprit skin"},
      {[](tSavedCampaign& s) { s.killerTraits[0].first = -5; }, "culprit trait"},
  };
  for (const Case& c : cases) {
    tSavedCampaign s = fullCampaign();
    c.spoil(s);
    EXPECT_FALSE(decodeSavedCampaign(encodeSavedCampaign(s))) << c.what;
  }
}

TEST(SavedCampaignLayout, CountsAndFlagsThatDoNotFitAreRefused) {
  // Patches bytes of the empty campaign in place. The fired-event count sits after rank, progress,
  // difficulty, start day and awards, at 1 + 4 + 4 + 4 + 8 = 21. The culprit flag is the empty
  // campaign's last byte, so a flag of 1 has no culprit data left to read.
  const auto good = encodeSavedCampaign(tSavedCampaign{});
  const std::size_t firedCount = 1 + 4 + 4 + 4 + 8;
  const std::size_t flag = good.size() - 1;
  struct Case {
    std::size_t at;
    std::vector<std::uint8_t> bytes;
    const char* what;
  } cases[] = {
      {firedCount, {0xFF, 0xFF, 0xFF, 0xFF}, "negative count"},
      {firedCount, {0x01, 0x00, 0x00, 0x00}, "one event more than the file holds"},
      {firedCount, {0xFF, 0xFF, 0xFF, 0x7F}, "huge count"},
      {flag, {2}, "culprit flag 2"},
      {flag, {1}, "culprit flag without a culprit"},
  };
  for (const Case& c : cases) {
    auto bytes = good;
    // The patch overwrites rather than inserts, so the file keeps its length and only the patched
    // field is wrong.
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + std::ptrdiff_t(c.at));
    EXPECT_FALSE(decodeSavedCampaign(bytes)) << c.what;
  }
}

TEST(SavedCampaignLayout, NoiseNeverCrashesTheReaders) {
  // A fixed seed makes the noise the same on every run. Files are 0 to 599 random bytes; both
  // readers must return without crashing, and their results are ignored.
  std::mt19937 noise(2026);
  const auto valid = encodeSavedCampaign(fullCampaign());
  for (int round = 0; round < 300; ++round) {
    std::vector<std::uint8_t> bytes(noise() % 600);
    for (auto& b : bytes) b = std::uint8_t(noise());
    decodeSavedCampaign(bytes);
    decodePlayerRecord(bytes);
    // Valid bytes with a few of them flipped reach deeper into the reader.
    auto flipped = valid;
    // XOR with a value from 1 to 255 changes the chosen byte, and each round makes three such
    // changes.
    for (int i = 0; i < 3; ++i) flipped[noise() % flipped.size()] ^= std::uint8_t(1 + noise() % 255);
    if (auto decoded = decodeSavedCampaign(flipped)) {
      // An accepted file must re-encode to the same length, so the reader never accepts bytes that
      // its result does not account for.
      EXPECT_EQ(encodeSavedCampaign(*decoded).size(), flipped.size());
    }
  }
}

// Scenes sort by stage, the second field, and then by deck ID compared as text. Within stage 0,
// "12" < "2" < "9"; stage 1's 100 and stage 2's 3 follow.
TEST(SceneOrder, StageThenDeckIdAsText) {
  std::vector<tSavedNode> scenes = {{1, 2, 3, 0}, {1, 0, 9, 1}, {1, 0, 12, 2}, {1, 1, 100, 3}, {1, 0, 2, 4}};
  sortScenesForSaving(scenes);
  std::vector<int> deckIDs;
  for (const auto& s : scenes) deckIDs.push_back(s.deckID);
  EXPECT_EQ(deckIDs, (std::vector<int>{12, 2, 9, 100, 3}));
}

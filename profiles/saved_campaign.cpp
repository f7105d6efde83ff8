// Byte layout of the saved campaign. Reading checks every count against the bytes left and
// every value that later code uses as an index, so a damaged file is refused as a whole.
#include "profiles/saved_campaign.h"

#include <cmath>

#include "platform/binary_io.h"
#include "profiles/profile_limits.h"
#include "profiles/save_mark.h"

namespace {

// Each bullet is one card value in this range, ace 1 through king 13.
constexpr int kLowestCard = 1, kHighestCard = 13;
// The longest Height text readSuspect accepts.
constexpr int kMaxHeightLength = 64;
// Smallest number of bytes each record takes, to refuse counts the file cannot hold.
constexpr std::size_t kIntBytes = 4;
// A suspect writes 18 ints (7 of its own and 11 face parts); the Height text is counted as one
// more int's worth.
constexpr std::size_t kSuspectBytes = 19 * kIntBytes;
// Exactly the five ints writeClue puts down.
constexpr std::size_t kClueBytes = 5 * kIntBytes;

bool savedCampaignInRange(int value, int lo, int hi) { return value >= lo && value <= hi; }

// Collects read failures and refused values; the first one decides.
class tCheckedReader {
 public:
  explicit tCheckedReader(const std::vector<std::uint8_t>& bytes) : in_(bytes) {}
  std::uint8_t byte() { return in_.readByte(); }
  int integer() { return in_.readInt(); }
  std::int64_t longInt() { return in_.readLong(); }
  // Refuses NaN and infinities, which a float read from bytes can hold.
  float finiteFloat() {
    float v = in_.readFloat();
    require(std::isfinite(v));
    return v;
  }
  // The value is returned even when out of range; the refusal is recorded, and decodeSavedCampaign
  // then drops the whole result.
  int integerIn(int lo, int hi) {
    int v = in_.readInt();
    require(savedCampaignInRange(v, lo, hi));
    return v;
  }
  // A record count, refused when the bytes left cannot hold that many records.
  int count(std::size_t recordBytes) {
    int n = in_.readInt();
    // Dividing the bytes left avoids multiplying n, which could overflow: with 100 bytes left and
    // 20-byte clues at most 5 are allowed. The n >= 0 test runs first, so a negative count is
    // never cast to size_t.
    require(n >= 0 && std::size_t(n) <= in_.remaining() / recordBytes);
    // A refused or failed count gives 0, so readList reads no records after a bad count.
    return ok() ? n : 0;
  }
  std::u16string text(int maxLength) { return in_.readText(maxLength); }
  // Once anything is refused the mark is not read; readSaveMark decides by the bytes remaining,
  // which mean nothing in a damaged file.
  std::optional<tSaveMark> saveMark() { return ok() ? readSaveMark(in_) : std::nullopt; }
  // Sticky: a later passing check cannot clear an earlier refusal.
  void require(bool condition) { refused_ = refused_ || !condition; }
  bool ok() const { return !refused_ && !in_.failed(); }

 private:
  tByteReader in_;
  bool refused_ = false;
};

void writeFeatures(tByteWriter& out, const tCharacterFeatures& f) {
  // The order of these 11 ints is the file order; readFeatures must read them in the same order.
  for (int v : {f.earsBehindHair, f.earSize, f.earsVisible, f.eyeColor, f.eyeStyle, f.hairColor, f.hairStyle,
                f.headShape, f.mouthSize, f.noseSize, f.skinColor})
    out.writeInt(v);
}

tCharacterFeatures readFeatures(tCheckedReader& in) {
  tCharacterFeatures f;
  // Each face part is held to the range of choices the game draws from, so it can be used as an
  // index.
  f.earsBehindHair = in.integerIn(0, 1);
  f.earSize = in.integerIn(0, 2);
  f.earsVisible = in.integerIn(0, 1);
  f.eyeColor = in.integerIn(0, 2);
  f.eyeStyle = in.integerIn(0, 5);
  f.hairColor = in.integerIn(0, 3);
  f.hairStyle = in.integerIn(0, 6);
  f.headShape = in.integerIn(0, 2);
  f.mouthSize = in.integerIn(0, 2);
  f.noseSize = in.integerIn(0, 1);
  f.skinColor = in.integerIn(0, 2);
  return f;
}

void writeSuspect(tByteWriter& out, const tCharacterProfile& p) {
  out.writeInt(p._idxFirstname);
  out.writeInt(p._idxSurname);
  out.writeInt(p.age);
  out.writeText(p.Height);
  out.writeInt(p.gender);
  out.writeInt(p.Status);
  out.writeInt(p.traitID);
  out.writeInt(p.traitSide);
  writeFeatures(out, p.features);
}

tCharacterProfile readSuspect(tCheckedReader& in) {
  tCharacterProfile p;
  p._idxFirstname = in.integerIn(0, INT32_MAX);
  p._idxSurname = in.integerIn(0, INT32_MAX);
  // Age is the only suspect field read without a range check.
  p.age = in.integer();
  p.Height = in.text(kMaxHeightLength);
  p.gender = in.integerIn(0, 1);
  p.Status = in.integerIn(0, 2);
  p.traitID = in.integerIn(0, INT32_MAX);
  // A side is 1 or 2; 0 is refused.
  p.traitSide = in.integerIn(1, 2);
  p.features = readFeatures(in);
  return p;
}

// The culprit takes 14 ints: two name indices, gender and the 11 face parts.
void writeCulprit(tByteWriter& out, const tCharacterProfile& p) {
  out.writeInt(p._idxFirstname);
  out.writeInt(p._idxSurname);
  out.writeInt(p.gender);
  writeFeatures(out, p.features);
}

// Read at most once and not through a list, so it needs no per-record byte size.
tCharacterProfile readCulprit(tCheckedReader& in) {
  tCharacterProfile p;
  p._idxFirstname = in.integerIn(0, INT32_MAX);
  p._idxSurname = in.integerIn(0, INT32_MAX);
  p.gender = in.integerIn(0, 1);
  p.features = readFeatures(in);
  return p;
}

void writeClue(tByteWriter& out, const tClue& c) {
  for (int v : {c.about, c.traitID, c.traitSide, c._idxFirstname, c._idxSurname}) out.writeInt(v);
}

tClue readClue(tCheckedReader& in) {
  tClue c;
  c.about = in.integerIn(1, 2);
  c.traitID = in.integerIn(0, INT32_MAX);
  c.traitSide = in.integerIn(1, 2);
  c._idxFirstname = in.integerIn(0, INT32_MAX);
  c._idxSurname = in.integerIn(0, INT32_MAX);
  return c;
}

template <typename T, typename WriteOne>
void writeList(tByteWriter& out, const std::vector<T>& items, WriteOne writeOne) {
  // The count goes first; readList checks it against the bytes that follow.
  out.writeInt(static_cast<std::int32_t>(items.size()));
  for (const T& item : items) writeOne(out, item);
}

template <typename ReadOne>
auto readList(tCheckedReader& in, std::size_t recordBytes, ReadOne readOne) {
  // The element type is whatever readOne returns, so one template serves ints, records and pairs.
  std::vector<decltype(readOne(in))> items;
  int n = in.count(recordBytes);
  // Stops at the first failure, so a record cut short ends the list instead of adding more zeroed
  // records.
  for (int i = 0; i < n && in.ok(); ++i) items.push_back(readOne(in));
  return items;
}

}  // namespace

std::vector<std::uint8_t> encodeSavedCampaign(const tSavedCampaign& s) {
  tByteWriter out;
  // Stored as one byte; the decoder refuses any byte above kTopRank.
  out.writeByte(std::uint8_t(s.rank));
  out.writeFloat(s.rankProgress);
  out.writeInt(s.difficultyLevel);
  out.writeInt(s.investigationStartDay);
  out.writeLong(s.awards);
  writeList(out, s.firedHelpEvents, [](tByteWriter& o, int id) { o.writeInt(id); });
  // The three fields of each power-up are interleaved, in index order, matching the per-index
  // limits in kMostCharges.
  for (int i = 0; i < kPowerUpCount; ++i) {
    out.writeByte(s.powerUpActive[i]);
    out.writeFloat(s.powerUpProgress[i]);
    out.writeInt(s.powerUpNum[i]);
  }
  out.writeByte(s.hasGun);
  writeList(out, s.bullets, [](tByteWriter& o, int value) { o.writeInt(value); });
  writeList(out, s.completedLevels, [](tByteWriter& o, const tCompletedLevel& c) {
    for (int v : {c.level, c.stage, c.scene}) o.writeInt(v);
  });
  writeList(out, s.savedNodes, [](tByteWriter& o, const tSavedNode& n) {
    for (int v : {n.level, n.stage, n.deckID, n.mapNodeID}) o.writeInt(v);
  });
  writeList(out, s.suspects, writeSuspect);
  writeList(out, s.clueCache, writeClue);
  writeList(out, s.clues, writeClue);
  // A presence byte of 0 or 1; the trait pairs are written only after a culprit.
  out.writeByte(s.killer ? 1 : 0);
  if (s.killer) {
    writeCulprit(out, *s.killer);
    writeList(out, s.killerTraits, [](tByteWriter& o, const std::pair<int, int>& t) {
      o.writeInt(t.first);
      o.writeInt(t.second);
    });
  }
  // The mark must be last: readSaveMark recognises it only when exactly its bytes remain.
  writeSaveMark(out, s.saveMark);
  return std::move(out.bytes());
}

std::optional<tSavedCampaign> decodeSavedCampaign(const std::vector<std::uint8_t>& bytes) {
  tCheckedReader in(bytes);
  tSavedCampaign s;
  // Read as a byte it cannot be negative, so only the upper bound needs checking.
  s.rank = in.byte();
  in.require(s.rank <= kTopRank);
  s.rankProgress = in.finiteFloat();
  s.difficultyLevel = in.integerIn(0, 1);
  s.investigationStartDay = in.integerIn(0, kLastDay);
  // Awards, help event ids, the power-up active bytes and hasGun are taken as read, without range
  // checks.
  s.awards = in.longInt();
  s.firedHelpEvents = readList(in, kIntBytes, [](tCheckedReader& r) { return r.integer(); });
  for (int i = 0; i < kPowerUpCount; ++i) {
    s.powerUpActive[i] = in.byte();
    s.powerUpProgress[i] = in.finiteFloat();
    // The limit depends on the index: undo may hold 0 to 5 charges, the scanner only 0 or 1.
    s.powerUpNum[i] = in.integerIn(0, kMostCharges[i]);
  }
  s.hasGun = in.byte();
  s.bullets = readList(in, kIntBytes, [](tCheckedReader& r) { return r.integerIn(kLowestCard, kHighestCard); });
  s.completedLevels = readList(in, 3 * kIntBytes, [](tCheckedReader& r) {
    tCompletedLevel c;
    c.level = r.integerIn(1, kLastCase);
    c.stage = r.integerIn(0, kLastStageSlot);
    // Scene and deck ids have no bounds to check against.
    c.scene = r.integer();
    return c;
  });
  s.savedNodes = readList(in, 4 * kIntBytes, [](tCheckedReader& r) {
    tSavedNode n;
    n.level = r.integerIn(1, kLastCase);
    n.stage = r.integerIn(0, kLastStageSlot);
    n.deckID = r.integer();
    n.mapNodeID = r.integer();
    return n;
  });
  s.suspects = readList(in, kSuspectBytes, readSuspect);
  s.clueCache = readList(in, kClueBytes, readClue);
  s.clues = readList(in, kClueBytes, readClue);
  std::uint8_t hasKiller = in.byte();
  // Any byte but 0 or 1 refuses the file, so a stray value is not read as a culprit.
  in.require(hasKiller <= 1);
  // Nothing more is read after a failure, so the culprit cannot be built from bytes past the
  // damage.
  if (hasKiller == 1 && in.ok()) {
    s.killer = readCulprit(in);
    s.killerTraits = readList(in, 2 * kIntBytes, [](tCheckedReader& r) {
      // The trait is read in its own statement because C++ leaves the evaluation order of
      // constructor arguments unspecified; reading both inside the pair could swap them.
      int trait = r.integerIn(0, INT32_MAX);
      return std::pair<int, int>(trait, r.integer());
    });
  }
  s.saveMark = in.saveMark();
  // A single refusal anywhere, a bad count or a value out of range, drops the whole campaign.
  if (!in.ok()) return std::nullopt;
  return s;
}

// Byte layout of the player record.
#include "profiles/player_record.h"

#include "platform/binary_io.h"
#include "profiles/profile_limits.h"
#include "profiles/save_mark.h"

namespace {

// The case number passes the last one once the last case is closed.
bool isPlausible(const tPlayerRecord& r) {
  // Only cash lacks an upper bound here; the seed and the three flag bytes are not checked at all.
  return r.currentLevel >= 0 && r.currentLevel <= kLastCase + 1 && r.currentDay >= 0 && r.currentDay <= kLastDay &&
         r.currentCrimeID >= 0 && r.currentCrimeID <= kLastCrimeID && r.cash >= 0 && r.cardColor >= 0 && r.cardColor <= kRandomCardBacks;
}

}  // namespace

std::vector<std::uint8_t> encodePlayerRecord(const tPlayerRecord& record) {
  tByteWriter out;
  out.writeByte(record.hasSavedGame);
  out.writeByte(record.showHelp);
  out.writeInt(record.randomSeed);
  out.writeInt(record.currentLevel);
  out.writeInt(record.currentDay);
  out.writeInt(record.currentCrimeID);
  out.writeInt(record.cash);
  out.writeInt(record.cardColor);
  out.writeByte(record.gameCompleted);
  // A record read from a 27-byte file is written back with 1 in this byte, so every encoded record
  // has the full 28 bytes before any mark.
  out.writeByte(record.confirmContinue.value_or(1));
  // The mark must follow the confirm byte: the decoder looks for a mark only once that byte was
  // present.
  writeSaveMark(out, record.saveMark);
  return std::move(out.bytes());
}

std::optional<tPlayerRecord> decodePlayerRecord(const std::vector<std::uint8_t>& bytes) {
  tByteReader in(bytes);
  tPlayerRecord record;
  record.hasSavedGame = in.readByte();
  record.showHelp = in.readByte();
  record.randomSeed = in.readInt();
  record.currentLevel = in.readInt();
  record.currentDay = in.readInt();
  record.currentCrimeID = in.readInt();
  record.cash = in.readInt();
  record.cardColor = in.readInt();
  record.gameCompleted = in.readByte();
  // Testing atEnd first lets a 27-byte file load with no flag instead of being refused for reading
  // past its end.
  if (!in.atEnd()) record.confirmContinue = in.readByte();
  // readSaveMark takes the mark only when exactly its bytes remain, so trailing bytes of any other
  // length leave saveMark empty without refusing the record.
  if (record.confirmContinue) record.saveMark = readSaveMark(in);
  if (in.failed() || !isPlausible(record)) return std::nullopt;
  return record;
}

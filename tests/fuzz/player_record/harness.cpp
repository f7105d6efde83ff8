// The player record: what decodes encodes again to a record that decodes the same.
#include "profiles/player_record.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<tPlayerRecord> record = decodePlayerRecord(bytesOf(data, size));
  if (!record) return 0;
  const std::optional<tPlayerRecord> again = decodePlayerRecord(encodePlayerRecord(*record));
  fuzzCheck(again.has_value(), "a saved record reads back");
  // A 27-byte file leaves the flag to the profile; the game saves it with the profile's value.
  tPlayerRecord expected = *record;
  if (!expected.confirmContinue) expected.confirmContinue = again->confirmContinue;
  fuzzCheck(*again == expected, "a saved record reads back the same");
  return 0;
}

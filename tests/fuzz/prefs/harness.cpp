// "prefs.dat": what decodes encodes again to bytes that decode the same.
#include "profiles/game_prefs.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<tPrefsFileContent> prefs = decodePrefsFile(bytesOf(data, size));
  if (!prefs) return 0;
  // Only the player ID and the system block go back into the encoder, and only those two fields
  // are compared below, so the round trip covers exactly what the game writes.
  const tBytes encoded = encodePrefsFile(prefs->lastUsedPlayerID, prefs->system);
  const std::optional<tPrefsFileContent> again = decodePrefsFile(encoded);
  // Checked before the next line dereferences `again`; since fuzzCheck aborts on failure, that
  // dereference never sees an empty optional.
  fuzzCheck(again.has_value(), "saved preferences read back");
  fuzzCheck(again->lastUsedPlayerID == prefs->lastUsedPlayerID && again->system == prefs->system,
            "saved preferences read back the same");
  return 0;
}

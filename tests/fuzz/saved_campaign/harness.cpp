// The saved campaign: what decodes encodes again to bytes that decode to the same campaign, and
// encoding is stable from then on.
#include "profiles/saved_campaign.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<tSavedCampaign> saved = decodeSavedCampaign(bytesOf(data, size));
  if (!saved) return 0;
  const tBytes encoded = encodeSavedCampaign(*saved);
  const std::optional<tSavedCampaign> again = decodeSavedCampaign(encoded);
  fuzzCheck(again.has_value(), "a saved campaign reads back");
  fuzzCheck(*again == *saved, "a saved campaign reads back the same");
  fuzzCheck(encodeSavedCampaign(*again) == encoded, "saving again gives the same bytes");
  return 0;
}

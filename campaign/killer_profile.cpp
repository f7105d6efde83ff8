/*
 * Draws one suspect at random as the culprit and, for each other suspect, maps that suspect's
 * trait id to the side opposite theirs.
 */
#include "campaign/killer_profile.h"

#include "campaign/crime_handler.h"
#include "campaign/lineup.h"
#include "platform/random.h"

std::shared_ptr<tKillerProfile> tKillerProfile::Create() {
  static const tSuspects none;
  // Without a case handler or its suspects, an empty static list gives a profile with no traits.
  return Create(crimeHandler && crimeHandler->suspects ? *crimeHandler->suspects : none);
}

std::shared_ptr<tKillerProfile> tKillerProfile::Create(const tSuspects& suspects) {
  auto profile = std::make_shared<tKillerProfile>();
  if (suspects.List.empty()) return profile;
  const int last = static_cast<int>(suspects.List.size()) - 1;
  profile->killer = suspects.List[std::size_t(RandomInt(0, last))];
  for (const tCharacterProfilePtr& suspect : suspects.List) {
    if (suspect == profile->killer) continue;
    profile->traits[std::to_string(suspect->traitID)] = suspect->traitSide == 1 ? "2" : "1";
  }
  return profile;
}

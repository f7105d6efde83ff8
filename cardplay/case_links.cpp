#include "cardplay/case_links.h"

#include "profiles/player_profile.h"

tCaseLinks& caseLinks() {
  static tCaseLinks links{
      // The campaign stands above the level and hands in its count (installCampaignLink).
      [](const std::string&) { return 0; },
      [] { return currentPlayer ? currentPlayer->requiredCash : 0; },
      [](int mapNodeID) { return std::to_string(mapNodeID); },
  };
  return links;
}

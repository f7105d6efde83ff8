// What the player profile asks of the investigation, answered by the case structure and the
// case handler: the start-up installs it as tPlayerProfile::campaign.
#pragma once

#include "profiles/profile_links.h"

class tInvestigationLink : public tCampaignLink {
 public:
  void rebuildCaseStructure() override;
  int crimeNameCount() const override;
  tOpenCaseState openCase(int level) const override;
};

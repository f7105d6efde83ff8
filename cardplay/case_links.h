// What the card level reads from the investigation, which stands above it and hands its answer in
// when the game starts (installCampaignLink).
#pragma once

#include <functional>
#include <string>

struct tCaseLinks {
  // The scenes of one stage of the player's current case, by stage number as text (0 for a
  // stage that does not exist), from the case structure.
  std::function<int(const std::string& stage)> scenesInStage;
};

// Until the campaign hands in its case structure, no stage holds a scene.
tCaseLinks& caseLinks();

// What the card level reads from the investigation, which is not built yet: each call stands
// here, visible in one place, with the answer the level gets until the case structure and the
// city map connect it.
#pragma once

#include <functional>
#include <string>

struct tCaseLinks {
  // The scenes of one stage of the player's current case, by stage number as text (0 for a
  // stage that does not exist), from the case structure, which installCampaignLink hands in.
  std::function<int(const std::string& stage)> scenesInStage;
  // The cash goal of the open case. Waiting: the case handler sets the player's requiredCash.
  std::function<int()> requiredCash;
  // The name of the backdrop picture of a map node. Waiting: the map model's nodes.
  std::function<std::string(int mapNodeID)> backgroundOfNode;
};

// The links as they answer today: no scene in any stage until the campaign hands in its case
// structure, the goal as the player's profile holds it, and a node's backdrop named by its id.
tCaseLinks& caseLinks();

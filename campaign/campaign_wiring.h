// The investigation joined to the running game: the case handler and the case structure made at
// start-up, the player profile's link to the open case, and the screen loop's campaign steps
// around the front end and each level.
#pragma once

#include <memory>

#include "campaign/crime_scenes.h"
#include "campaign/map_nodes.h"

struct tScreenLoopScreens;

// crimeHandler with its pool of people, then crimeScenes parsed and checked from the case text;
// the game ends when the locale's people lists cannot serve the cases.
void createCampaign();

// The profile's campaign link, the case handler's hold on currentMapNode and the card level's
// count of a stage's scenes. Safe before createCampaign: until then the links answer for no case.
void installCampaignLink();

// New game, continue and the map spots after the front end; the level played and its result
// applied to the campaign.
void installCampaignSteps(tScreenLoopScreens& screens);

// A map's node table as the case structure reads positions; null reads no node.
tMapSpotLookup spotsOf(std::shared_ptr<const tMapNodes> nodes);

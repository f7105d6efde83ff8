#include "game_screens.h"

#include "campaign/campaign_wiring.h"
#include "scene_picking_map.h"
#include "shell/front_end.h"

// The loop the automated player runs: the game's front end and campaign steps with a map double
// that hands it the case's first open scene, until its policies cover the real city map.
void installGameScreens(tScreenLoopScreens& screens) {
  screens = {};
  screens.frontEnd = runFrontEnd;
  installCampaignSteps(screens);
  installScenePickingMap(screens);
}

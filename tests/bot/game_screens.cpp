#include "game_screens.h"

#include "campaign/campaign_wiring.h"
#include "campaign/stand_in_map.h"
#include "shell/front_end.h"

// Kept in step with gameMain(): as the map, headquarters, newspaper, charge sheet, intro and
// outro take their slots there, they take them here.
void installGameScreens(tScreenLoopScreens& screens) {
  screens = {};
  screens.frontEnd = runFrontEnd;
  installCampaignSteps(screens);
  installStandInMap(screens);
}

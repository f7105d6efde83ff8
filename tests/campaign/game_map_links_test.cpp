// What headquarters and the bottom bar reach of the map of their visit: the fade, the closed
// case, the camera, the computer request, and answers that stay safe without headquarters.
#include "game_map_fixture.h"

namespace {

using GameMapLinks = GameMapWorld;

TEST_F(GameMapLinks, HeadquartersActsOnItsMap) {
  const tPoliceHQLinks links = gameMap->headquartersLinks();
  links.fadeOutMap(0.1f);
  EXPECT_EQ(gameMap->fader.fadeStatus, 2);
  links.mapReloadNeeded();
  EXPECT_EQ(gameMap->reloadNeeded, 1);
  links.mapCentreOnNode(tMapNodes::hqNodeId, true);
  EXPECT_EQ(gameMap->mapX, 1230);
  EXPECT_EQ(gameMap->mapY, 430);
  // Without a bar or sounds yet, the links do nothing rather than fail.
  links.finishMapTicker();
  links.mapHudUpdate();
  links.stopMapLoopingSounds();
}

TEST_F(GameMapLinks, TheBarAsksAndRequestsThroughTheVisitsHeadquarters) {
  const tMapHudLinks links = gameMap->hudLinks();
  EXPECT_FALSE(links.computerRequested()) << "no headquarters yet";
  EXPECT_FALSE(links.canCluesBeAssigned());
  links.requestComputer();
  links.playHqSnd("hq_exit", 1, 1);

  gameMap->hq = bareHeadquarters(gameMap->headquartersLinks());
  EXPECT_FALSE(links.hqLeavingForMap());
  links.requestComputer();
  EXPECT_TRUE(links.computerRequested());
  EXPECT_EQ(gameMap->fader.fadeStatus, 2) << "the magnifier fades the map out";
  EXPECT_TRUE(gameMap->isLeaving());
  links.requestMap();
  EXPECT_TRUE(links.hqLeavingForMap());
  links.playHqSnd("hq_exit", 1, 1);  // headquarters' sounds may not exist yet
}

}  // namespace

// The map's camera: where a node or a point puts it, its clamps at the map's edges, the jump
// when scrolling is off, its glide (faster up to 32 per step, slowing over the last 320 pixels)
// and where a visit opens for each kind of last result.
#include <algorithm>
#include <cmath>

#include "app/game_main.h"
#include "game_map_fixture.h"

namespace {

using GameMapCamera = GameMapWorld;

TEST_F(GameMapCamera, NodesAndPointsPutTheCameraWithinTheMap) {
  struct {
    int x, y;
    double camX, camY;
  } const cases[] = {
      {1630, 686, 1230, 430},   // headquarters
      {620, 50, 220, 0},        // node 1, near the top
      {5000, 5000, 1248, 980},  // beyond the bottom right
      {-300, -20, 0, 0},
      {400, 256, 0, 0},
      {1648, 1236, 1248, 980},
  };
  for (const auto& c : cases) {
    gameMap->centreOnMapPosition(c.x, c.y, true);
    EXPECT_EQ(gameMap->mapX, c.camX) << c.x << "," << c.y;
    EXPECT_EQ(gameMap->mapY, c.camY) << c.x << "," << c.y;
    EXPECT_EQ(gameMap->mapXTarget, c.camX);
    EXPECT_EQ(gameMap->mapYTarget, c.camY);
  }
  gameMap->centreOnNode(tMapNodes::hqNodeId, true);
  EXPECT_EQ(gameMap->mapX, 1230);
  EXPECT_EQ(gameMap->mapY, 430);
  gameMap->centreOnNode(1, true);
  EXPECT_EQ(gameMap->mapX, 220);
  EXPECT_EQ(gameMap->mapY, 0);
  gameMap->centreOnNode(4242, true);
  EXPECT_EQ(gameMap->mapX, 220) << "an unknown node leaves the camera";
}

TEST_F(GameMapCamera, ScrollingGlidesUnlessThePlayerTurnedItOff) {
  gamePrefs = std::make_shared<tGamePrefs>();
  gameMap->centreOnMapPosition(400, 256, true);
  gameMap->moveSpeed = 7;
  gameMap->centreOnMapPosition(1000, 600, false);
  EXPECT_EQ(gameMap->mapX, 0) << "the camera glides there";
  EXPECT_EQ(gameMap->mapXTarget, 600);
  EXPECT_EQ(gameMap->moveSpeed, 0) << "every new target starts from rest";

  gamePrefs->system.mapScrolling = 0;
  gameMap->centreOnMapPosition(1000, 600, false);
  EXPECT_EQ(gameMap->mapX, 600) << "with scrolling off it jumps";
  EXPECT_EQ(gameMap->mapY, 344);
}

TEST_F(GameMapCamera, TheGlideSpeedsUpToThirtyTwoAndSlowsOverTheLastThreeHundredPixels) {
  // Corner to corner, the longest glide there is.
  gameMap->mapX = 0;
  gameMap->mapY = 0;
  gameMap->mapXTarget = 1248;
  gameMap->mapYTarget = 980;
  std::vector<double> speeds;
  for (int step = 0; step < 400 && gameMap->mapX != 1248; ++step) {
    const double before = std::hypot(1248 - gameMap->mapX, 980 - gameMap->mapY);
    gameMap->updateMapPosition();
    speeds.push_back(gameMap->moveSpeed);
    const double after = std::hypot(1248 - gameMap->mapX, 980 - gameMap->mapY);
    if (gameMap->moveSpeed != 0) {
      EXPECT_NEAR(before - after, gameMap->moveSpeed, 1e-6) << "step " << step;
    }
  }
  ASSERT_EQ(gameMap->mapX, 1248) << "arrives and snaps";
  EXPECT_EQ(gameMap->mapY, 980);
  EXPECT_EQ(gameMap->moveSpeed, 0);
  ASSERT_GT(speeds.size(), 64u);
  EXPECT_DOUBLE_EQ(speeds[0], 0.5);
  EXPECT_DOUBLE_EQ(speeds[1], 1.0);
  EXPECT_DOUBLE_EQ(speeds[63], 32) << "top speed after 64 steps";
  EXPECT_DOUBLE_EQ(*std::max_element(speeds.begin(), speeds.end()), 32);
  // Within 320 pixels the speed is a tenth of the distance left, so it falls every step.
  std::size_t braking = 64;
  while (braking < speeds.size() && speeds[braking] == 32) ++braking;
  ASSERT_LT(braking, speeds.size());
  EXPECT_LT(speeds[braking], 32.0);
  EXPECT_GT(speeds[braking], 28.0);
  for (std::size_t i = braking + 1; i + 1 < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]);
}

TEST_F(GameMapCamera, TheGlideHeadsStraightForTargetsInEveryDirection) {
  struct {
    double dx, dy;
  } const directions[] = {{-500, 0}, {0, -400}, {-300, -300}, {300, -200}, {-200, 300}, {400, 0}};
  for (const auto& d : directions) {
    gameMap->mapX = 600;
    gameMap->mapY = 500;
    gameMap->mapXTarget = 600 + d.dx;
    gameMap->mapYTarget = 500 + d.dy;
    gameMap->moveSpeed = 0;
    for (int i = 0; i < 10; ++i) gameMap->updateMapPosition();
    const double movedX = gameMap->mapX - 600, movedY = gameMap->mapY - 500;
    const double moved = std::hypot(movedX, movedY);
    ASSERT_GT(moved, 0);
    EXPECT_NEAR(movedX / moved, d.dx / std::hypot(d.dx, d.dy), 1e-9) << d.dx << "," << d.dy;
    EXPECT_NEAR(movedY / moved, d.dy / std::hypot(d.dx, d.dy), 1e-9) << d.dx << "," << d.dy;
  }
}

TEST_F(GameMapCamera, AVisitOpensOnTheScenePlayedOrElseOnHeadquarters) {
  auto node = std::make_shared<tMapNode>();
  node->id = 40;
  node->x = 900;
  node->y = 700;
  struct {
    int lastResult;
    bool withNode;
    double camX, camY;
  } const cases[] = {
      {2, true, 500, 444},            // continued from the front end
      {4, true, 500, 444},            // left the level
      {1, true, 500, 444},            // level complete
      {1 | 0x08 | 0x10, true, 500, 444},
      {1 | 0x100, true, 500, 444},
      {4, false, 1230, 430},          // no scene played since the game started
      {0, true, 1230, 430},           // the newspaper's result
      {3, true, 1230, 430},
      {1 | 0x40, true, 500, 444},
  };
  const tMapNodePtr saved = currentMapNode;
  for (const auto& c : cases) {
    currentMapNode = c.withNode ? node : nullptr;
    gameMap->centreForLastResult(c.lastResult);
    EXPECT_EQ(gameMap->mapX, c.camX) << c.lastResult;
    EXPECT_EQ(gameMap->mapY, c.camY) << c.lastResult;
  }
  currentMapNode = saved;
}

}  // namespace

// The pins and edge pointers on the running map: which pins count as shown, where a pointer's
// badge sits on the window's inset frame, and what hover and clicks do, also while the map is
// on its way to a scene or to headquarters.
#include <algorithm>
#include <cmath>

#include "game_map_fixture.h"

namespace {

using MapPins = GameMapWorld;

TEST_F(MapPins, TheWindowCountsItsEdgesAndPinsNeedAMarginInside) {
  struct {
    int x, y;
    bool inside;
  } const points[] = {{0, 44, true},    {800, 556, true}, {400, 300, true}, {-1, 300, false},
                      {801, 300, false}, {400, 43, false}, {400, 557, false}};
  for (const auto& p : points) EXPECT_EQ(crimeScenes->isPointInViewport(p.x, p.y), p.inside) << p.x << "," << p.y;

  gameMap->mapX = 100;
  gameMap->mapY = 200;
  struct {
    int sx, sy;
    bool shown;
  } const pins[] = {{4, 300, true},  {3, 300, false}, {796, 300, true}, {797, 300, false},
                    {400, 36, true}, {400, 35, false}, {400, 532, true}, {400, 533, false}};
  for (const auto& p : pins) {
    tCrimeScene scene;
    scene.x = p.sx + 100;
    scene.y = p.sy + 200;
    EXPECT_EQ(crimeScenes->isSceneInViewport(scene), p.shown) << p.sx << "," << p.sy;
  }
}

TEST_F(MapPins, TheBadgeSitsOnTheSideOfTheInsetFrameTowardsThePin) {
  struct {
    double bx, by;
    double x, y;  // where the badge lands, within a pixel
  } const cases[] = {
      {3000, 300, 701, 300},  // right, on its slanted side
      {-3000, 300, 101, 300},  // left
      {400, -3000, 400, 144},  // top
      {400, 3000, 400, 456},   // bottom
  };
  for (const auto& c : cases) {
    const auto p = crimeScenes->getNodePosition(400, 300, c.bx, c.by);
    ASSERT_TRUE(p) << c.bx << "," << c.by;
    EXPECT_NEAR(p->x, c.x, 1.0) << c.bx << "," << c.by;
    EXPECT_NEAR(p->y, c.y, 1.0) << c.bx << "," << c.by;
  }
  // Towards the top-left corner the line leaves through the top or the left side, up and left.
  const auto corner = crimeScenes->getNodePosition(400, 300, 0, 0);
  ASSERT_TRUE(corner);
  EXPECT_LT(corner->x, 400);
  EXPECT_LT(corner->y, 300);
  EXPECT_NEAR(corner->y / corner->x, 300.0 / 400.0, 0.01) << "on the line to the target";
  EXPECT_FALSE(crimeScenes->getNodePosition(400, 300, 400, 300)) << "a target at the centre crosses nothing";
}

TEST_F(MapPins, APinFarRightGetsAPointerThatBobsAndAPinAtTheCentreKeepsItsLast) {
  gameMap->mapX = 0;
  gameMap->mapY = 0;
  // Screen (400, 300) is the window's centre; the far pin lies level with it on the map.
  const auto pins = placePins({{400, 256}, {1800, 300}});
  const tCrimeScenePtr centre = pins[0], far = pins[1];
  centre->nodePointerX = 123;
  centre->nodePointerY = 321;
  crimeScenes->updateNodePointers();
  EXPECT_EQ(centre->nodePointerX, 123) << "no side crossed: the pointer stays";
  EXPECT_EQ(centre->nodePointerY, 321);
  EXPECT_NEAR(far->nodePointerX, 701, 1.0);
  // On the line from the centre to the pin's screen place (1800, 344).
  EXPECT_NEAR(far->nodePointerY, 300 + 44.0 * (701 - 400) / 1400, 0.5);
  EXPECT_NEAR(far->nodeAngle, 0, 1e-9);
  // The arrow follows the badge of the step before, moved along the angle by the bob.
  std::vector<float> arrowOffsets;
  for (int ms : {0, 90, 180}) {
    SetDrivenClock(true, 7200 + ms);
    crimeScenes->updateNodePointers();
    arrowOffsets.push_back(far->nodeArrowX - float(far->nodePointerX));
    EXPECT_NEAR(far->nodeArrowY, far->nodePointerY - 44, 0.01);
  }
  // 7200 ms is a whole number of turns: cos 0 = 1, then cos 90 = 0, then cos 180 = -1.
  EXPECT_NEAR(arrowOffsets[0], 3, 0.01);
  EXPECT_NEAR(arrowOffsets[1], 0, 0.01);
  EXPECT_NEAR(arrowOffsets[2], -3, 0.01);
  SetDrivenClock(true, 7200);

  // A pin up and to the left points its arrow up and to the left.
  const auto upLeft = placePins({{-600, -500}});
  crimeScenes->updateNodePointers();
  EXPECT_GT(upLeft[0]->nodeAngle, -180);
  EXPECT_LT(upLeft[0]->nodeAngle, -90);
}

TEST_F(MapPins, AClickOnEmptyMapScrollsThereOnlyInsideTheWindow) {
  gameMap->centreOnMapPosition(1000, 700, true);
  placePins({{100, 100}}, true);
  const double x0 = gameMap->mapXTarget, y0 = gameMap->mapYTarget;
  struct {
    float x, y;
    bool scrolls;
  } const clicks[] = {{500, 300, true}, {500, 20, false}, {500, 580, false}, {700, 556, true}};
  for (const auto& c : clicks) {
    gameMap->centreOnMapPosition(1000, 700, true);
    pointAt(c.x, c.y);
    hitLeftButton();
    crimeScenes->updateMouseHover();
    crimeScenes->checkMouse();
    if (c.scrolls) {
      EXPECT_EQ(gameMap->mapXTarget, std::clamp(int(c.x + x0) - 400, 0, 1248)) << c.x << "," << c.y;
      EXPECT_EQ(gameMap->mapYTarget, std::clamp(int(c.y + y0) - 256, 0, 980)) << c.x << "," << c.y;
    } else {
      EXPECT_EQ(gameMap->mapXTarget, x0) << c.x << "," << c.y;
      EXPECT_EQ(gameMap->mapYTarget, y0) << c.x << "," << c.y;
    }
  }
  // Without a left-button hit nothing moves.
  gameMap->centreOnMapPosition(1000, 700, true);
  pointAt(500, 300);
  hitLeftButton(false);
  crimeScenes->checkMouse();
  EXPECT_EQ(gameMap->mapXTarget, x0);
}

TEST_F(MapPins, ClickingAScenePinChoosesItAndTheHeadquartersPinFadesTowardsIt) {
  gameMap->mapX = 0;
  gameMap->mapY = 0;
  const auto pins = placePins({{200, 200}, {600, 300}}, true);
  const auto onScene = pinHitPoint(*pins[0]);
  ASSERT_TRUE(onScene);
  pointAt(onScene->x, onScene->y);
  hitLeftButton();
  crimeScenes->updateMouseHover();
  EXPECT_EQ(crimeScenes->crimeSceneOver, pins[0]);
  const double targetBefore = gameMap->mapXTarget;
  crimeScenes->checkMouse();
  EXPECT_EQ(gameMap->CLICKED_SCENE, pins[0]);
  EXPECT_EQ(gameMap->mapXTarget, targetBefore) << "a click on a pin does not scroll";
  EXPECT_EQ(gameMap->INHQ, 0);

  gameMap->CLICKED_SCENE = nullptr;
  const auto onHeadquarters = pinHitPoint(*pins[1]);
  ASSERT_TRUE(onHeadquarters);
  pointAt(onHeadquarters->x, onHeadquarters->y);
  crimeScenes->updateMouseHover();
  crimeScenes->checkMouse();
  EXPECT_EQ(gameMap->INHQ, 1);
  EXPECT_FALSE(gameMap->CLICKED_SCENE);
  EXPECT_EQ(gameMap->fader.fadeStatus, 2) << "the map fades out towards headquarters";
}

TEST_F(MapPins, OnTheWayOutPinsAndPointersNoLongerAnswer) {
  gameMap->hq = bareHeadquarters(tPoliceHQLinks{});
  enum { SCENE_CLICKED, MENU_REQUESTED, ENTERING_HQ, TO_COMPUTER };
  for (int way : {SCENE_CLICKED, MENU_REQUESTED, ENTERING_HQ, TO_COMPUTER}) {
    gameMap->CLICKED_SCENE = nullptr;
    gameMap->MAINMENU_REQUESTED = 0;
    gameMap->INHQ = 0;
    gameMap->hq->TOCOMPUTER = 0;
    gameMap->mapX = 0;
    gameMap->mapY = 0;
    gameMap->mapXTarget = gameMap->mapYTarget = 0;
    const auto pins = placePins({{200, 200}, {2000, 300}, {600, 300}}, true);
    crimeScenes->crimeSceneOver = nullptr;
    crimeScenes->nodeOver = nullptr;
    const tCrimeScenePtr before = way == SCENE_CLICKED ? pins[2] : nullptr;
    gameMap->CLICKED_SCENE = before;
    if (way == MENU_REQUESTED) gameMap->MAINMENU_REQUESTED = 1;
    if (way == ENTERING_HQ) gameMap->INHQ = 1;
    if (way == TO_COMPUTER) gameMap->hq->TOCOMPUTER = 1;
    ASSERT_TRUE(gameMap->isLeaving());

    // A pin click.
    const auto onScene = pinHitPoint(*pins[0]);
    ASSERT_TRUE(onScene);
    pointAt(onScene->x, onScene->y);
    hitLeftButton();
    crimeScenes->updateMouseHover();
    crimeScenes->checkMouse();
    EXPECT_EQ(gameMap->CLICKED_SCENE, before) << way;
    EXPECT_FALSE(crimeScenes->crimeSceneOver) << way;
    // An empty click.
    pointAt(400, 500);
    crimeScenes->updateMouseHover();
    crimeScenes->checkMouse();
    EXPECT_EQ(gameMap->mapXTarget, 0) << way;
    // An edge pointer click, with the pointer already found under the mouse.
    crimeScenes->nodeOver = pins[1];
    crimeScenes->nodePointerClickCheck();
    EXPECT_EQ(gameMap->mapXTarget, 0) << way;
    EXPECT_EQ(gameMap->mapYTarget, 0) << way;
    if (way == ENTERING_HQ || way == TO_COMPUTER) {
      EXPECT_EQ(gameMap->fader.fadeStatus, 0) << "no second fade";
    }
  }
}

TEST_F(MapPins, TheHigherOfTwoOverlappingPinsTakesTheHoverAndAnEdgePointerTakesTheClick) {
  gameMap->mapX = 0;
  gameMap->mapY = 0;
  const auto pins = placePins({{300, 300}, {302, 303}, {2000, 300}});
  const auto spot = pinHitPoint(*pins[1]);
  ASSERT_TRUE(spot);
  // A point on both pins.
  SetImageHandle(art->imgMapPin, 9, 50);
  std::optional<tGameSpot> onBoth;
  for (float dy = -20; dy <= 20 && !onBoth; dy += 1)
    for (float dx = -20; dx <= 20 && !onBoth; dx += 1) {
      pointAt(spot->x + dx, spot->y + dy);
      crimeScenes->updateMouseHover();
      if (crimeScenes->crimeSceneOver) {
        // Take the lower pin out for a moment: is it under the pointer too?
        crimeScenes->clickableScenes = std::vector<tCrimeScenePtr>{pins[1]};
        crimeScenes->updateMouseHover();
        if (crimeScenes->crimeSceneOver == pins[1]) onBoth = tGameSpot{spot->x + dx, spot->y + dy};
        crimeScenes->clickableScenes = pins;
      }
    }
  ASSERT_TRUE(onBoth);
  pointAt(onBoth->x, onBoth->y);
  crimeScenes->updateMouseHover();
  EXPECT_EQ(crimeScenes->crimeSceneOver, pins[0]) << "the pin higher on the map wins";

  // The far pin's edge pointer under the mouse: its click scrolls there and plays no scene.
  crimeScenes->updateNodePointers();
  const auto badge = imageSpot(art->imgNodePointer, float(int(pins[2]->nodePointerX)), float(int(pins[2]->nodePointerY)), 0);
  ASSERT_TRUE(badge);
  pointAt(badge->x, badge->y);
  crimeScenes->updateMouseHover();
  crimeScenes->updateNodePointers();
  ASSERT_EQ(crimeScenes->nodeOver, pins[2]);
  hitLeftButton();
  crimeScenes->checkMouse();
  crimeScenes->nodePointerClickCheck();
  EXPECT_FALSE(gameMap->CLICKED_SCENE);
  EXPECT_FALSE(crimeScenes->nodeOver);
  // It scrolls to the pin's map node.
  const tMapNodePtr node = gameMap->nodes->find(pins[2]->levelScene.mapNodeID);
  ASSERT_TRUE(node);
  EXPECT_EQ(gameMap->mapXTarget, std::clamp(node->x - 400, 0, 1248));
  EXPECT_EQ(gameMap->mapYTarget, std::clamp(node->y - 256, 0, 980));
}

}  // namespace

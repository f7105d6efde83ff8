// A city map object without its Play: the headless display, the generated map art, the node
// table without names, the GUI's click record and a case's pins placed where a test wants them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "crimes_fixture.h"
#include "gui/gui.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/game_prefs.h"
#include "shell/game_paths.h"
#include "support/screen_stepper.h"

class GameMapWorld : public ::testing::Test {
 protected:
  // Headquarters as the map sees it, its flags and requests, without the office's pictures and
  // sounds that its Create loads.
  static std::shared_ptr<tPoliceHQ> bareHeadquarters(const tPoliceHQLinks& links) {
    auto hq = std::make_shared<tPoliceHQ>();
    hq->links = links;
    return hq;
  }

  static void SetUpTestSuite() {
    SetDrivenClock(true, 7200);
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SetVirtualResolution(800, 600);
    dataPath = (std::filesystem::path(QUARRENDEL_GAME_DIR) / "").string();
    art = std::make_shared<tMapGraphics>();
    ASSERT_TRUE(art->imgMapPin && art->imgNodePointer) << "the map art is generated with the game folder";
  }
  static void TearDownTestSuite() {
    art.reset();
    dataPath.clear();
    CloseDisplay();
    SetDrivenClock(false);
  }

  void SetUp() override {
    gui = std::make_shared<tGUI>();
    gameMap = std::make_shared<tGameMap>();
    gameMap->mapGraphics = art;
    gameMap->nodes = std::make_shared<tMapNodes>(nullptr);
    crimeScenes = std::make_shared<tCrimeScenes>(crimesXml(plainLevelXml(1)));
  }
  void TearDown() override {
    gameMap.reset();
    gui.reset();
    gamePrefs.reset();
    ClearMouseState();
    ScriptFocusChange(true);
    PollSystem();
  }

  // Pins at the given map points (y ascending, as the clickable list keeps them); node ids count
  // from 1 and the last one may be headquarters.
  std::vector<tCrimeScenePtr> placePins(const std::vector<std::pair<int, int>>& points, bool lastIsHeadquarters = false) {
    std::vector<tCrimeScenePtr> pins;
    for (std::size_t i = 0; i < points.size(); ++i) {
      auto scene = std::make_shared<tCrimeScene>();
      scene->levelScene.mapNodeID = lastIsHeadquarters && i + 1 == points.size() ? tCrimeScene::hqNodeId : int(i) + 1;
      scene->isClickable = 1;
      scene->x = points[i].first;
      scene->y = points[i].second;
      pins.push_back(scene);
    }
    crimeScenes->clickableScenes = pins;
    crimeScenes->clickableSceneCount = int(pins.size()) - (lastIsHeadquarters ? 1 : 0);
    return pins;
  }

  // The pointer at a screen point, and a left-button hit as the GUI's click record holds it
  // for the step.
  static void pointAt(float x, float y) {
    ScriptMouseMove(x, y);
    PollSystem();
  }
  static void hitLeftButton(bool hit = true) { gui->mouseClick.mouseclick[1] = hit ? 1 : 0; }

  // A screen point over the pin's hit shape (frame 0, placed by its handle).
  static std::optional<tGameSpot> pinHitPoint(const tCrimeScene& scene) {
    SetImageHandle(art->imgMapPin, 9, 50);
    const tCoordPair at = gameMap->pinScreenPosition(scene);
    return imageSpot(art->imgMapPin, float(at.x), float(at.y), 0);
  }

  static inline std::shared_ptr<tMapGraphics> art;
  tCaseGlobals caseGlobals;
};

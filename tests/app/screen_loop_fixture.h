// The screen loop run over stand-in screens: a GUI and a player for the loop to reset, empty
// slots for each test to fill, and a stand-in map that hands back the visits queued for it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/game_main.h"
#include "campaign/crime_scene.h"
#include "gui/gui.h"
#include "profiles/player_profile.h"

class ScreenLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gui = std::make_shared<tGUI>();
    currentPlayer = std::make_shared<tPlayerProfile>();
    screens = {};
  }
  void TearDown() override {
    screens = {};
    gui.reset();
    currentPlayer.reset();
  }

  // The next queued visit, or no scene once the queue is empty (back to the front end).
  tMapVisit nextMapVisit() {
    if (mapVisits.empty()) return {};
    tMapVisit visit = mapVisits.front();
    mapVisits.erase(mapVisits.begin());
    return visit;
  }

  tScreenLoopScreens& screens = screenLoopScreens();
  std::vector<tMapVisit> mapVisits;
};

// The two ways a stand-in map hands back to the screen loop: a scene to play, or a closed case.
inline tMapVisit sceneChosen() {
  tMapVisit v;
  v.scene = std::make_shared<tCrimeScene>();
  return v;
}

inline tMapVisit caseClosed() {
  tMapVisit v;
  v.reloadNeeded = true;
  return v;
}

// The game's main program: the start-up, then the screen loop that decides which screen runs
// next from the results the screens return.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "campaign/crime_scene.h"
#include "campaign/map_nodes.h"

extern std::string versionString;
extern std::array<int, 16> playerNameButtonIDs;
extern std::array<int, 16> playerDeleteIconIDs;

// Runs the start-up and the screen loop; it does not return while the game runs. A second call
// returns 0 at once.
int gameMain();

// The map node of the scene being played; none once a game is started or continued. It tells
// the next map where to centre.
extern tMapNodePtr currentMapNode;

// The start-up alone (steps up to the splash), for tests that drive a screen afterwards.
void runStartUp();

// What one visit of the city map gives the loop: the scene the player chose with the map's node
// table, or no scene and whether a case was closed on the police computer.
struct tMapVisit {
  tCrimeScenePtr scene;
  std::shared_ptr<const tMapNodes> nodes;
  bool reloadNeeded = false;
};

// The screens and campaign steps the loop runs, one slot each. A slot that is unset is not part
// of the game yet and its step is skipped; a map that is unset gives no scene, which leads back
// to the front end.
struct tScreenLoopScreens {
  // Each screen's slot plays it and lets its object go before returning, except the map and the
  // level, which the loop lets go through releaseLevel and releaseMap.
  std::function<int()> frontEnd;
  // After the front end: crimeHandler.startNewInvestigation(1) for a new game,
  // resumeInvestigation() to continue, then crimeScenes.populateMapNodes() for either. A saved
  // case that no longer fits the game's data cannot be resumed: the loop goes back to the front
  // end.
  std::function<void()> startNewInvestigation;
  std::function<bool()> resumeInvestigation;
  std::function<void()> populateMapNodes;
  std::function<void()> intro;
  std::function<int()> newspaper;
  std::function<tMapVisit(int lastResult)> map;
  // Its sounds are killed and the map object released: once the map gave no scene, or once the
  // level played from it has been applied.
  std::function<void()> releaseMap;
  // The level is played and kept, with its statistics, until its result has been applied, then
  // released.
  std::function<int(const tCrimeScenePtr& scene, const std::u16string& nodeName)> level;
  std::function<void(const tMapVisit& visit, int levelResult)> applyLevelResult;
  std::function<void()> releaseLevel;
  // tChargeSheet.Create(crimeHandler.wasLastFelonConvicted) and its Play.
  std::function<int()> chargeSheet;
  std::function<void()> outro;
};
tScreenLoopScreens& screenLoopScreens();
// Every screen of the game in its slot, as the game runs them.
void installScreenLoop(tScreenLoopScreens& screens);

// One pass of the screen loop: the front end, then campaign cycles until one of them leads back.
void runScreenLoopPass();

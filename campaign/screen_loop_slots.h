// The screen loop's slots, one per screen or campaign step, which each screen's own wiring fills
// (installGameMap, installNewspaper...); the loop that runs them stands above every screen.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "campaign/crime_scene.h"
#include "campaign/map_nodes.h"

// The map node of the scene being played; none once a game is started or continued. It tells
// the next map where to centre.
extern tMapNodePtr currentMapNode;

// What one visit of the city map gives the loop: the scene the player chose with the map's node
// table, or no scene and whether a case was closed on the police computer.
struct tMapVisit {
  tCrimeScenePtr scene;
  std::shared_ptr<const tMapNodes> nodes;
  bool reloadNeeded = false;
};

// The screens and campaign steps the loop runs, one slot each. The game fills every slot
// (installScreenLoop); a test that runs the loop over a few screens leaves the others empty, and
// the loop skips an empty slot's step (an empty map gives no scene, which leads back to the front
// end).
struct tScreenLoopScreens {
  // Each screen's slot plays it and lets its object go before returning, except the map and the
  // level, which the loop lets go through releaseLevel and releaseMap.
  std::function<int()> frontEnd;
  // After the front end: crimeHandler.startNewInvestigation(1) for a new game,
  // resumeInvestigation() to continue, then crimeScenes.populateMapNodes() for either. A saved
  // case that cannot be played on starts again; only a saved game whose case number the case
  // file lacks cannot be resumed, and the loop goes back to the front end.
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

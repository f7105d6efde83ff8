/*
 * Replaces the screen loop's map slot with a double that, once after each rearm, refreshes the
 * case's finished and clickable scenes and offers the first clickable scene that is not
 * headquarters. Because offered_ starts true, no scene is offered until the map-spot slot has run
 * once.
 */
#include "scene_picking_map.h"

#include "campaign/campaign_wiring.h"
#include "campaign/crime_scenes.h"

tMapVisit tScenePickingMap::visit(int) {
  tMapVisit v;
  // An empty visit is returned when a scene was already offered since the last rearm, or when no
  // case is loaded.
  if (offered_ || !crimeScenes) return v;
  offered_ = true;
  // What the map does when it opens: the finished scenes are applied and the pins rebuilt.
  auto nodes = std::make_shared<const tMapNodes>();
  crimeScenes->updateCompletedLevels();
  crimeScenes->updateClickableScenes(spotsOf(nodes));
  for (const tCrimeScenePtr& scene : crimeScenes->clickableScenes.value_or(std::vector<tCrimeScenePtr>{})) {
    if (scene->mapNodeID == tMapNodes::hqNodeId) continue;
    v.scene = scene;
    v.nodes = nodes;
    break;
  }
  return v;
}

void installScenePickingMap(tScreenLoopScreens& screens) {
  auto map = std::make_shared<tScenePickingMap>();
  auto populate = screens.populateMapNodes;
  // The earlier map-spot slot, if any, still runs first; only then is the double rearmed for the
  // next visit.
  screens.populateMapNodes = [map, populate] {
    if (populate) populate();
    map->rearm();
  };
  screens.map = [map](int lastResult) { return map->visit(lastResult); };
}

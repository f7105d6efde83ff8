// Until the city map exists: every game started from the front end offers one scene (layout 1
// on map node 1, no clue, no stages to unlock) on its first map visit and none after it, which
// sends the screen loop back to the front end.
#pragma once

#include "shell/game_main.h"

class tStandInMap {
 public:
  // The front end's campaign start: the one scene is placed again.
  void populateMapNodes();
  tMapVisit visit(int lastResult);

 private:
  tCrimeScenePtr scene_;
};

// Puts the stand-in into the map and map-node slots of the screen loop.
void installStandInMap(tScreenLoopScreens& screens);

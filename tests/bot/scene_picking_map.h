// The automated player's map double until it has a policy for the city map: the first visit
// after the front end plays the first open scene of the real case on the real map spots; the
// next visit gives no scene, which sends the screen loop back to the front end.
#pragma once

#include <memory>

#include "shell/game_main.h"

class tScenePickingMap {
 public:
  // A game was started or continued: the next visit offers a scene again.
  void rearm() { offered_ = false; }
  tMapVisit visit(int lastResult);

 private:
  bool offered_ = true;
};

// Puts the stand-in into the map slot of the screen loop, rearmed by the map-spot slot that
// runs after every front end.
void installScenePickingMap(tScreenLoopScreens& screens);

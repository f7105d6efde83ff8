// The map step's stand-in until the city map screen exists: the first visit after the front end
// plays the first open scene of the real case on the real map spots; the next visit gives no
// scene, which sends the screen loop back to the front end.
#pragma once

#include <memory>

#include "shell/game_main.h"

class tStandInMap {
 public:
  // A game was started or continued: the next visit offers a scene again.
  void rearm() { offered_ = false; }
  tMapVisit visit(int lastResult);

 private:
  bool offered_ = true;
};

// Puts the stand-in into the map slot of the screen loop, rearmed by the map-spot slot that
// runs after every front end.
void installStandInMap(tScreenLoopScreens& screens);

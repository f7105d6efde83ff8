#include "game_screens.h"

// The loop the automated player runs is the game's own: every screen in its slot.
void installGameScreens(tScreenLoopScreens& screens) {
  screens = {};
  installScreenLoop(screens);
}

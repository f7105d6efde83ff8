// The screens the automated player meets: the same slots the game's main program fills.
#pragma once

#include "app/game_main.h"

// Fills the screen loop's slots as the game's main program does (all of them anew).
void installGameScreens(tScreenLoopScreens& screens);

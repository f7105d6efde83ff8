// The game's main program: the start-up, then the screen loop that decides which screen runs
// next from the results the screens return.
#pragma once

#include <span>

#include "campaign/screen_loop_slots.h"

// Runs the start-up and the screen loop; it does not return while the game runs. A second call
// returns 0 at once.
int gameMain();

// The start-up alone (steps up to the splash), for tests that drive a screen afterwards.
void runStartUp();

// One step of the start-up; they run once each, in the order of startUpSteps.
struct tStartUpStep {
  const char* name;
  void (*run)();
};
std::span<const tStartUpStep> startUpSteps();

tScreenLoopScreens& screenLoopScreens();
// Every screen of the game in its slot, as the game runs them.
void installScreenLoop(tScreenLoopScreens& screens);

// One pass of the screen loop: the front end, then campaign cycles until one of them leads back.
void runScreenLoopPass();

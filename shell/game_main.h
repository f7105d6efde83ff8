// The game's main program: the start-up, then the screen loop that decides which screen runs
// next from the results the screens return.
#pragma once

#include <array>
#include <functional>
#include <string>

extern std::string versionString;
extern std::array<int, 16> playerNameButtonIDs;
extern std::array<int, 16> playerDeleteIconIDs;

// Runs the start-up and the screen loop; it does not return while the game runs. A second call
// returns 0 at once.
int gameMain();

// The start-up alone (steps up to the splash), for tests that drive a screen afterwards.
void runStartUp();

// Screens the loop runs, each a call that returns the screen's result. A screen whose call is
// unset is not part of the game yet: the loop then behaves as if the map had returned no scene
// with no case closed, which leads back to the front end.
struct tScreenLoopScreens {
  std::function<int()> frontEnd;
};
tScreenLoopScreens& screenLoopScreens();

// One pass of the screen loop, from the front end back to it.
void runScreenLoopPass();

// The GUI event dispatcher: a click on a gadget becomes its action (page changes, options,
// players, quitting, and requests to the running screen).
#pragma once

#include <vector>

void handleGUIEvent();
// The gadgets whose click has an action of its own (the player list's rows aside).
std::vector<int> gadgetsWithActions();
// Stops the music and ends the process with status 0.
[[noreturn]] void quitGame();

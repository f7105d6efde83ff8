// The GUI event dispatcher: a click on a gadget becomes its action (page changes, options,
// players, quitting, and requests to the running screen).
#pragma once

void handleGUIEvent();
// Stops the music and ends the process with status 0.
[[noreturn]] void quitGame();

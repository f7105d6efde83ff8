// The game's window hidden for long runs: a hidden window is drawn to by nobody, so the game
// skips its drawing while its steps, input and logic run on as before (unlike a minimised
// window, which suspends the screens).
#pragma once

// Hides the game's window (called every step: a restarted game opens a new one).
void hideGameWindows();
// Shows it again, so the next frames are drawn (for a stuck report's screenshot).
void showGameWindows();

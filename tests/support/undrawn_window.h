// The game's window hidden while a test steps screens and reads no pixels: a hidden window is
// drawn to by nobody, so the screens skip their drawing while their steps and logic run on.
#pragma once

// Hides the open window and takes in the window system's answer at once, so the very next step
// is undrawn; false when no window is open or it would not hide.
bool hideWindowUndrawn();
// Shows it again and takes in the answer, so the next frame is drawn in full.
bool showWindowDrawn();

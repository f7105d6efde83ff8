// Making the one GUI of the run and wiring it into every screen's step and frame.
#pragma once

// Creates `gui` and sets the shared services: gui.Update, the mouse-click edges, the
// dispatcher and the page drawing.
void createGUI();

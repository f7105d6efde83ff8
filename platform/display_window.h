// Between the display and its window-event pump (platform/ only).
#pragma once

// A new window mode starts unmaximised.
void ForgetWindowMaximised();
// Window coordinates to back-buffer pixels through the letterbox; false with no display.
bool WindowToBackBuffer(int windowX, int windowY, float& x, float& y);
// The renderer lost its render targets.
void RecreateBackBuffer();

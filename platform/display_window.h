// Between the display and its window-event pump (platform/ only).
#pragma once

#include "platform/pixmap.h"

// A new window mode starts unmaximised.
void ForgetWindowMaximised();
// A window just made is shown and has the focus, neither hidden nor minimised, whatever the
// last one was.
void WindowShownAfresh();
// Window coordinates to back-buffer pixels through the letterbox; false with no display.
bool WindowToBackBuffer(int windowX, int windowY, float& x, float& y);
// The renderer lost its render targets.
void RecreateBackBuffer();
// True when the window was made for OpenGL or an OpenGL context is current.
bool DisplayUsesOpenGl();
// The window's picture was lost or hidden: the next flip shows its frame even if it repeats the last.
void WindowNeedsPicture();
// Frames may come slowly: the window is hidden, or in the background showing nothing new but
// small changes (a blinking caret) for the last frames.
bool NobodyNeedsNewFrames();
// Frames shown in the window since the start (a repeated or unseen frame is not shown).
long long PresentedFrameCount();
// Window pixels shown since the start: a frame shown in part counts only its changed rectangle.
long long PresentedPixelCount();
// What the window itself shows, where its picture is kept on the processor (the software
// renderer); empty elsewhere.
TPixmap ReadWindowPicture();

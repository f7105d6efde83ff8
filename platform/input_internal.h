// How the display's event pump hands mouse, keyboard and window events to the input state.
#pragma once

#include <cstdint>

#include "platform/input.h"

// Pointer position in back-buffer pixels.
void FeedMousePosition(float backBufferX, float backBufferY);
void FeedMouseButton(int button, bool down);
// Text as the window system delivers it (UTF-8).
void FeedTypedUtf8(const char* text);
// A held key repeats into the typed queue but counts one hit.
void FeedKeyPress(EKey key, bool repeat = false);
void FeedWindowEvent(int code);

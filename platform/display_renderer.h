// Making the renderer for the display's window: the drivers tried in the order the machine's offer
// gives, an OpenGL one that would only draw on the processor passed over. Only platform/ includes
// this header.
#pragma once

#include <SDL.h>

// The drivers in the order the offer gives; the device files can still miss a processor-only
// OpenGL (no permission on the card), so a made one is asked what it draws on. Null with
// `software` set where SDL's software renderer is the one: it is made with its back buffer.
SDL_Renderer* createRenderer(SDL_Window* window, bool& software);

// The video driver SDL runs on draws nowhere a person sees (the dummy or offscreen driver).
bool IsHeadlessVideoDriver();

// What the display's own files share: the renderer, the back buffer and the virtual scale.
// Only platform/ includes this header.
#pragma once

#include <SDL.h>

struct tDisplayContext {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* backBuffer = nullptr;  // the game's picture at the display's size
  int width = 1024;
  int height = 768;
};

// Null while no display is open.
tDisplayContext* OpenDisplayContext();
// Physical pixels per virtual unit.
float PhysicalPerVirtualX();
float PhysicalPerVirtualY();
// True when the renderer draws on the processor (the software renderer).
bool RendererScalesOnProcessor();

// What the display's own files share: the renderer, the back buffer and the virtual scale.
// Only platform/ includes this header.
#pragma once

#include <SDL.h>

struct tDisplayContext {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* backBuffer = nullptr;  // the game's picture at the display's size (drawn on a card)
  // On the processor the picture is drawn into a surface of ours instead, the renderer's own
  // target, so the draw queue can also write its pixels itself.
  SDL_Surface* backSurface = nullptr;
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
// The back buffer's pixels while `renderer` draws into them (the software renderer with no other
// target set); null otherwise.
SDL_Surface* ProcessorBackBuffer(SDL_Renderer* renderer);

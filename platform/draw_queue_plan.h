// What running each queued command comes to once the pictures drawn after it are known: left out
// where later copies hide it, cut to its showing parts, or added up with the additive copies
// around it on the processor. Only platform/ includes this header.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/draw_queue.h"
#include "platform/draw_queue_hidden.h"

// What running a command comes to once the pictures drawn after it are known.
struct tRunPlan {
  // LAYER: the first of a run of additive copies added up on the processor, the others IN_LAYER.
  enum class eHow { WHOLE, LEFT_OUT, PARTS, LAYER, IN_LAYER };
  eHow how = eHow::WHOLE;
  std::vector<tPixelBox> parts;  // the target's showing parts, for PARTS and LAYER
  tPixelBox layerArea;           // what a LAYER covers
  std::size_t layerEnd = 0;      // the command after its run
  bool onClear = false;          // a LAYER drawn right after a clear replaces the clear colour
};

// The size of what the renderer draws into: a target texture, or the processor's back buffer.
bool targetSize(SDL_Renderer* renderer, int& width, int& height);
// Hidden draws are left out and additive runs added up only on the processor's own renderer,
// drawing into a picture of known size (width x height).
bool plansShortcuts(SDL_Renderer* renderer, int& width, int& height);
// Walks the commands from the last back, gathering the pixels later copies replace: a command
// wholly under them is left out, a copy mostly under them is cut to its showing parts. The
// picture stays the same to the pixel, since only pixels later overwritten are left out.
// Only commands that reach one of `within` are planned where it is given (the others are not run).
// `over` is the caller's, kept between frames for its buffer.
std::vector<tRunPlan> planRun(SDL_Renderer* renderer, const std::vector<tDrawCommand>& list, std::size_t from,
                              tOverwrittenPixels& over, const std::vector<SDL_Rect>* within = nullptr);

// 1:1 copies the processor draws straight into the software renderer's back buffer, each pixel
// what SDL's own blitters make of it, so one frame can mix both freely. Only platform/ includes
// this header.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/draw_queue_hidden.h"

// The part `source` of `texture` copied 1:1 with its top left at `at`, with the blend mode and
// the colour and alpha modulation `mod`, into `target`, only inside `parts` (and the surface).
// False, with nothing drawn, for a copy SDL must draw (another blend mode, a replacing copy with
// modulation), where the pixels of either cannot be read here (a texture that is not streaming
// ARGB8888, a target not RGB888) or where this SDL draws otherwise (ProcessorDrawsMatchSdl).
bool CopyOnProcessor(SDL_Surface* target, SDL_Texture* texture, const SDL_Rect& source, SDL_Point at,
                     SDL_BlendMode blendMode, SDL_Color mod, const std::vector<tPixelBox>& parts);
// The same copy whether or not this SDL draws alike: for the check that asks it.
bool CopyOnProcessorUnchecked(SDL_Surface* target, SDL_Texture* texture, const SDL_Rect& source, SDL_Point at,
                              SDL_BlendMode blendMode, SDL_Color mod, const std::vector<tPixelBox>& parts);

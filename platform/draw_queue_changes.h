// Where a frame differs from the last one drawn, so that only those parts of the back buffer are
// drawn again. Only platform/ includes this header.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/draw_queue.h"
#include "platform/draw_queue_hidden.h"

// Where this frame differs from the last drawn one: the places of the commands that differ, less
// what identical opaque copies after them paint over again (there both frames end the same). The
// frames share their clear; commands are matched in order, and those without a match count as
// changed. Empty when no pixel
// changed; null where the whole frame is better drawn (most of it changed, or a command that
// would be drawn clipped is neither a plain copy, nor drawn as triangles, nor (where `addsUp`,
// the shortcuts of the processor's renderer) added up on the processor or stretched in scratch:
// clipped, a stretched or quarter-turned copy may sample differently from the whole).
// `over` and `changed` are the caller's, kept between frames for their buffers.
std::optional<std::vector<SDL_Rect>> changedParts(const std::vector<tDrawCommand>& now,
                                                  const std::vector<tDrawCommand>& last, const SDL_Rect& whole,
                                                  bool addsUp, tOverwrittenPixels& over, tOverwrittenPixels& changed);

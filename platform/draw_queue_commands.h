// What a queued command draws and where: whether two commands draw the same, the box a copy
// lands on, every pixel a command may touch, and which copies the processor or scratch may take
// over. Shared by the draw queue's planning, its changed parts and its running. Only platform/
// includes this header.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/draw_queue.h"
#include "platform/draw_queue_hidden.h"

bool sameCommand(const tDrawCommand& a, const tDrawCommand& b);
// Only a frame that starts by clearing the whole back buffer is the same picture whenever its
// commands are: one drawn over the last frame would build on it.
bool sameCommandList(const std::vector<tDrawCommand>& a, const std::vector<tDrawCommand>& b);
// The pixels a 1:1 copy covers; other commands give nothing (their clipped drawing may sample
// differently from the whole, so they are never drawn in part).
std::optional<SDL_Rect> copiedBox(const tDrawCommand& c);
// The software renderer takes a quad whose corners make an upright rectangle for a (stretched)
// copy, which clipped may sample differently; any other quad it fills as two triangles, finding
// each pixel from its own place alone, so clipped it writes inside the clip what it writes whole.
bool drawnAsTriangles(const tDrawCommand& c);
// Every pixel a command may touch, turned or not.
SDL_Rect boundsOf(const tDrawCommand& c);
// A copy lands on whole pixels only where its target does; the box it writes then.
std::optional<tPixelBox> landedBox(const tDrawCommand& c);
bool sourceInsideTexture(const tDrawCommand& c);
// An additive copy the processor adds up (stretched or not) is worked out from its whole box, so
// any part of it comes out as it would drawn whole.
bool addedUpOnProcessor(const tDrawCommand& c);
// Copied without blending, a picture replaces every pixel of its box whatever lay there.
bool replacesItsBox(const tDrawCommand& c);
bool oneToOne(const tDrawCommand& c);

constexpr int kLargestScratch = 4096;

// A stretched copy is scaled whole into scratch without blending (as the renderer scales one that
// crosses the target's edge, and as pictures scaled once are) and then copied 1:1 with its blend,
// so any part of it lands as the whole copy would. Its frame can be drawn in parts.
bool stretchesInScratch(const tDrawCommand& c);
bool reachesAny(const SDL_Rect& reach, const std::vector<SDL_Rect>& parts);
SDL_Rect toRect(const tPixelBox& b);
tPixelBox toBox(const SDL_Rect& r);
// The pixels a command may change: its copied box, or every pixel it may touch.
tPixelBox reachOf(const tDrawCommand& c);

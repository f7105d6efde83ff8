// Runs of additive copies (glows) added up on the processor into one layer that is then copied
// once: the software renderer's own additive blitter goes slowly through every picture's pixels.
// Additions saturate per channel, so adding the pictures up first and then onto the target gives
// the same pixels as adding them onto the target one by one.
#pragma once

#include <cstddef>

#include <vector>

#include "platform/draw_queue.h"
#include "platform/draw_queue_hidden.h"

// Whether the processor can add this copy, landing on `box`, up exactly as the renderer would.
bool AddsUpOnProcessor(const tDrawCommand& c, const tPixelBox& box);

struct tAddedCopy {
  const tDrawCommand* command;
  tPixelBox box;  // where it lands
};

// Where copies are added up: the target's `area`, row by row, each row `pitch` pixels after the
// one above (a layer of its own, or the back buffer itself).
struct tLayerPixels {
  tPixel* pixels = nullptr;
  int pitch = 0;
  tPixelBox area;
  tPixel* at(int x, int y) const { return pixels + std::ptrdiff_t(y - area.y) * pitch + (x - area.x); }
};

// Adds the copies into `layer` only inside `parts` (boxes within its area), each channel
// saturating at 255. Pictures stretched with linear filtering are sampled on the way; others that
// need stretching go through `scratch`, kept by the caller so its memory is not taken anew every
// frame.
void AddCopiesUp(const tLayerPixels& layer, const std::vector<tAddedCopy>& copies, const std::vector<tPixelBox>& parts,
                 std::vector<tPixel>& scratch);

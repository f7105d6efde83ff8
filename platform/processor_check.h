// Whether the processor draws as the SDL the game runs on: its 1:1 copies (blended or replacing,
// under every kind of modulation) and its added-up glows (at their size and stretched), each
// compared pixel for pixel with SDL's software renderer, sources read the way real draws read them.
#pragma once

#include <vector>

#include "platform/draw_queue_light_rows.h"
#include "platform/pixmap.h"
#include "platform/processor_blend.h"

// How many of `targets` (a picture `width` pixels wide) end in another colour copied by the
// processor than SDL's software renderer gives them, each with the pixel of `sources` at its place
// copied over it with `blend` and `mod`; -1 when either could not draw it. The sources are read
// from a streaming texture locked as the game's own copies read theirs.
long long CopyDifferencesFromSdl(const std::vector<tPixel>& sources, const std::vector<tPixel>& targets, int width,
                                 ECopyBlend blend, tBlendModulation mod);

// The same for `picture` added with `mod` over all of `targets` (a picture `width` pixels wide),
// stretched to its size where the two differ, with linear filtering where `filtered`.
long long GlowDifferencesFromSdl(const TPixmap& picture, bool filtered, const std::vector<tPixel>& targets, int width,
                                 tLightModulation mod);

// Asked once, before the first copy or glow the processor would draw (and again after a test puts
// a fault in): every step of a row (eight, four and one pixel at a time), every kind of
// modulation, opaque copies and glows at their size and stretched. Where any pixel differs, SDL
// draws all of them itself.
bool ProcessorDrawsMatchSdl();

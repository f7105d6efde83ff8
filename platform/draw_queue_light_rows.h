// One row of an additive picture added onto a layer on the processor, exactly as the software
// renderer's additive blitter would add it, four pixels at a time where the processor allows.
#pragma once

#include <cstdint>

#include "platform/pixmap.h"

// The copy's colour and alpha modulation (255 leaves a channel as it is).
struct tLightModulation {
  std::uint8_t red = 255, green = 255, blue = 255, alpha = 255;
};

// For each of `count` pixels: the source's colour modulated, then weighted by its modulated alpha,
// added to `to`'s colour with each channel saturating at 255; `to`'s alpha stays as it is.
void AddLightRow(tPixel* to, const tPixel* from, int count, tLightModulation mod);

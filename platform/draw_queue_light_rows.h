// One row of an additive picture added onto a layer on the processor, exactly as the software
// renderer's additive blitter would add it, four pixels at a time where the processor allows:
// from a picture at its size, or from a picture stretched with linear filtering on the way.
#pragma once

#include <cstdint>

#include "platform/draw_queue_light_stretch.h"

#include "platform/pixmap.h"

// The copy's colour and alpha modulation (255 leaves a channel as it is).
struct tLightModulation {
  std::uint8_t red = 255, green = 255, blue = 255, alpha = 255;
};

// For each of `count` pixels: the source's colour modulated, then weighted by its modulated alpha,
// added to `to`'s colour with each channel saturating at 255; `to`'s alpha stays as it is.
void AddLightRow(tPixel* to, const tPixel* from, int count, tLightModulation mod);

// Two source rows mixed as a linear stretch mixes them (row0 weighted 128 - frac, row1 frac), kept
// unrounded: four 16-bit channels (blue, green, red, alpha) for each of `count` pixels.
void MixSourceRows(std::uint16_t* mixed, const tPixel* row0, const tPixel* row1, int count, int frac);

// Like AddLightRow, the source pixel for each of `count` target pixels being the stretch's mix of
// columns picks[x].index and the one after it in `mixed` (rows mixed by MixSourceRows, its first
// column being source column `firstColumn`). `mixed` must hold the column after every picked one.
void AddStretchedLightRow(tPixel* to, const std::uint16_t* mixed, int firstColumn, const tStretchPick* picks,
                          int count, tLightModulation mod);

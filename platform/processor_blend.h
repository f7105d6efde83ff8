// Blended pixels worked out on the processor to the bit as SDL's software blitters blend a 1:1
// copy with SDL_BLENDMODE_BLEND of an ARGB8888 picture onto an RGB888 one, four or eight at a time
// where SDL goes one by one.
#pragma once

#include <cstdint>

#include "platform/pixmap.h"

// The copy's colour and alpha modulation (255 leaves a channel as it is).
struct tBlendModulation {
  std::uint8_t red = 255, green = 255, blue = 255, alpha = 255;
  bool none() const { return red == 255 && green == 255 && blue == 255 && alpha == 255; }
};

// Blends `count` pixels of `from` onto `to`, eight at a time where the processor has AVX2, then
// four, then one by one (a row of four or fewer takes only the narrower steps). The top byte of `to` is no colour: what lands there is
// what SDL leaves there.
void BlendRowAsSdl(tPixel* to, const tPixel* from, int count, tBlendModulation mod);

// How a 1:1 copy lands: over what lay there (SDL_BLENDMODE_NONE, its colour replacing the
// target's; only without modulation here), or blended (SDL_BLENDMODE_BLEND).
enum class ECopyBlend { REPLACE, BLEND };

// Copies `count` pixels of `from` onto `to` as SDL does with `blend` and `mod`.
void CopyRowAsSdl(tPixel* to, const tPixel* from, int count, ECopyBlend blend, tBlendModulation mod);

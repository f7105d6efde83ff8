// Pixels kept deflated: pictures held for the whole run but read only now and then (to make a
// texture, a hit-test mask or a composed picture) need not hold their full size in between.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pixmap.h"

struct tPackedPixmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

// The pixels deflated; none when packing would not save at least a quarter of their size (noise,
// tiny pictures), so such a picture is better kept as it is.
std::optional<tPackedPixmap> PackPixmap(const TPixmap& pixmap);
// The pixels back, bit for bit. Bytes that do not inflate to exactly the recorded size give a
// see-through picture of that size rather than garbage; a size those bytes could never hold (or
// beyond any picture's) gives an empty pixmap.
TPixmap UnpackPixmap(const tPackedPixmap& packed);

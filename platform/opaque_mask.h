// Which pixels of a frame take part in hit tests, as a bitset per frame, made once per version.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/image.h"

struct tOpaqueMask {
  int width = 0;
  int height = 0;
  int wordsPerRow = 0;
  std::vector<std::uint64_t> bits;
  // The smallest rectangle holding every opaque pixel, max exclusive; empty when none is opaque.
  int minX = 0, minY = 0, maxX = 0, maxY = 0;

  bool empty() const { return maxX <= minX || maxY <= minY; }
  bool opaqueAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    return (bits[std::size_t(y) * wordsPerRow + (x >> 6)] >> (x & 63)) & 1u;
  }
};

tOpaqueMask MakeOpaqueMask(const TPixmap& pixmap);
// The mask of a frame in its current version, shared while the version stands.
std::shared_ptr<const tOpaqueMask> OpaqueMaskFor(const TImagePtr& image, int frame);

// Encodes a straight-alpha RGBA picture as PNG file bytes (with cairo's PNG writer).
#pragma once

#include <cstdint>
#include <vector>

// Pixels as 0xAARRGGBB, not premultiplied, row by row.
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint32_t>& argb);

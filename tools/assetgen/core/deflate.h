// Raw deflate (no zlib or gzip wrapper), as ZIP entries store it.
#pragma once

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> rawDeflate(const std::vector<std::uint8_t>& data);

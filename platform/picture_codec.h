// PNG and JPEG coding for images and screenshots; only platform/ sees libpng and libjpeg.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixmap.h"

struct tDecodedPicture {
  TPixmap pixmap;
  std::size_t bytesUsed = 0;  // how far the picture reached into the data
};

// Decodes the picture that starts at data (PNG or JPEG, told by its signature).
std::optional<tDecodedPicture> DecodePictureAt(const std::uint8_t* data, std::size_t size);
// Where the picture that starts at data ends, read from its structure without decoding it, so
// that a reader can step past a picture it cannot decode.
std::optional<std::size_t> PictureExtentAt(const std::uint8_t* data, std::size_t size);
// A PNG of the pixmap with its alpha channel; empty on failure.
std::vector<std::uint8_t> EncodePng(const TPixmap& pixmap);

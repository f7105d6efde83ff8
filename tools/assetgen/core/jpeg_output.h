// JPEG output for the large opaque pictures (scene backdrops, the night sky): libjpeg encodes
// a cairo surface, and decodes JPEG bytes back for the contact sheet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/core/image_output.h"

// Baseline JPEG of the surface's colours (alpha is ignored: the picture should be opaque).
// Throws std::runtime_error when libjpeg fails.
std::vector<std::uint8_t> encodeJpeg(cairo_surface_t* surface, int quality);
// An opaque surface; an empty handle when the bytes are not a JPEG libjpeg can read.
tSurface decodeJpeg(const std::vector<std::uint8_t>& bytes);
// Writes ctx.gameDir/relativePath and lists it for the contact sheet.
void saveJpeg(tGenContext& ctx, cairo_surface_t* surface, const std::string& relativePath, int quality);

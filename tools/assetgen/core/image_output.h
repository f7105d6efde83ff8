// Cairo surfaces for the art steps: owning handles, PNG encoding, and saving an image into the
// game folder or an archive while noting it for the contact sheet.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/assetgen/core/generator.h"

struct tSurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct tCairoDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using tSurface = std::unique_ptr<cairo_surface_t, tSurfaceDeleter>;
using tCairo = std::unique_ptr<cairo_t, tCairoDeleter>;

// A transparent ARGB32 surface; throws when cairo cannot make one.
tSurface makeImageSurface(int width, int height);
tCairo makeCairo(cairo_surface_t* surface);
// Reads PNG bytes (from memory) into a surface; an empty handle when they are not a PNG.
tSurface decodePng(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> encodePng(cairo_surface_t* surface);
// Writes ctx.gameDir/relativePath and lists it for the contact sheet.
void saveImage(tGenContext& ctx, cairo_surface_t* surface, const std::string& relativePath);
// Adds the PNG as an archive entry and lists it as "zip:<entry>".
void addArchiveImage(tGenContext& ctx, tArchiveContent& archive, cairo_surface_t* surface,
                     const std::string& entryPath);

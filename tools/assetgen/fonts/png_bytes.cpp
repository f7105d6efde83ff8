// PNG encoding of glyph images.
#include "tools/assetgen/fonts/png_bytes.h"

#include <cairo.h>

#include <memory>
#include <stdexcept>

namespace {

// cairo hands over the PNG in chunks, and each is appended to the vector passed as closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

std::uint32_t premultiplied(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  // Rounds to the nearest value: channel 200 at alpha 128 gives (25600 + 127) / 255 = 100.
  const auto scale = [a](std::uint32_t channel) { return (channel * a + 127) / 255; };
  return (a << 24) | (scale((argb >> 16) & 255) << 16) | (scale((argb >> 8) & 255) << 8) | scale(argb & 255);
}

}  // namespace

std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint32_t>& argb) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  // A failed create yields a surface in an error state, so the status is checked before drawing
  // into it.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo surface failed");
  cairo_surface_flush(surface.get());
  unsigned char* rows = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(rows + std::ptrdiff_t(y) * stride);
    // The input is read row-major with no padding, width pixels per row, while the surface's rows
    // follow its stride.
    for (int x = 0; x < width; ++x) row[x] = premultiplied(argb[std::size_t(y) * width + x]);
  }
  cairo_surface_mark_dirty(surface.get());
  std::vector<std::uint8_t> png;
  // Any encoding failure throws, so the caller never gets a partial byte vector.
  if (cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("PNG encoding failed");
  }
  return png;
}

// PNG writing through libpng: 8-bit RGBA, non-interlaced, libpng's adaptive row filters and zlib
// at a fixed level and strategy, so that the same picture always gives the same bytes.
#include "tools/assetgen/art/png_encoder.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <stdexcept>
#include <string>

namespace art {

namespace {

using tBytes = std::vector<std::uint8_t>;

// Straight RGBA rows from cairo's premultiplied native-endian ARGB.
std::vector<tBytes> straightRows(const tCanvas& canvas, tBlackPixels black) {
  // Cairo may still hold drawing that has not reached the pixel memory, so the surface is flushed
  // before its data is read.
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  // Rows are addressed by the stride, not by width * 4, because cairo may pad each row.
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  std::vector<tBytes> rows(std::size_t(canvas.height()), tBytes(std::size_t(canvas.width()) * 4));
  for (int y = 0; y < canvas.height(); ++y) {
    // Each pixel is read as one native-endian 32-bit word, so alpha is always the top byte and
    // blue the lowest, whatever the machine's byte order.
    const auto* source = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    std::uint8_t* row = rows[std::size_t(y)].data();
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t p = source[x];
      const unsigned a = p >> 24;
      unsigned rgb[3] = {(p >> 16) & 255, (p >> 8) & 255, p & 255};
      // Undoes the premultiplication with rounding: a = 128 and c = 64 give (16320 + 64) / 128 =
      // 128. The clamp keeps a channel larger than its alpha at 255, and fully transparent pixels
      // get colour 0.
      for (unsigned& c : rgb) c = a ? std::min(255u, (c * 255 + a / 2) / a) : 0;
      // Only visible pixels are lifted; a transparent pixel keeps (0, 0, 0).
      if (a && black == tBlackPixels::lift && rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0) rgb[0] = rgb[1] = rgb[2] = 1;
      row[x * 4 + 0] = std::uint8_t(rgb[0]);
      row[x * 4 + 1] = std::uint8_t(rgb[1]);
      row[x * 4 + 2] = std::uint8_t(rgb[2]);
      row[x * 4 + 3] = std::uint8_t(a);
    }
  }
  return rows;
}

// The io pointer is the byte vector that encodePng hands to png_set_write_fn, so each chunk libpng
// emits is appended to it.
void appendBytes(png_structp png, png_bytep data, png_size_t count) {
  static_cast<tBytes*>(png_get_io_ptr(png))->insert(static_cast<tBytes*>(png_get_io_ptr(png))->end(), data,
                                                     data + count);
}

// Output goes to memory, so there is nothing to flush.
void flushNothing(png_structp) {}

// Records libpng's message in the string given as the error pointer, then jumps back to the setjmp
// in encodePng.
[[noreturn]] void failWithMessage(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

// Warnings are dropped and do not stop the write.
void ignoreWarning(png_structp, png_const_charp) {}

}  // namespace

std::vector<std::uint8_t> encodePng(const tCanvas& canvas, tBlackPixels black) {
  std::vector<tBytes> rows = straightRows(canvas, black);
  std::vector<png_bytep> rowPointers;
  // These pointers point into rows, which must stay alive until png_write_png has finished.
  for (tBytes& row : rows) rowPointers.push_back(row.data());
  tBytes png;
  std::string failure;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, failWithMessage, ignoreWarning);
  if (!writer) throw std::runtime_error("libpng could not start");
  png_infop info = png_create_info_struct(writer);
  // setjmp returns non-zero when failWithMessage jumps back. The structures are then freed and the
  // recorded message is thrown.
  if (!info || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, info ? &info : nullptr);
    throw std::runtime_error("libpng could not write a picture: " + failure);
  }
  png_set_write_fn(writer, &png, appendBytes, flushNothing);
  png_set_IHDR(writer, info, png_uint_32(canvas.width()), png_uint_32(canvas.height()), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Every filter tried on every row; libpng keeps the one with the smallest sum of magnitudes.
  png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
  // The level and strategy are fixed here rather than left to libpng's defaults.
  png_set_compression_level(writer, 6);
  png_set_compression_strategy(writer, Z_DEFAULT_STRATEGY);
  png_set_rows(writer, info, rowPointers.data());
  // No transforms are needed: the rows are already 8-bit straight RGBA in byte order.
  png_write_png(writer, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&writer, &info);
  return png;
}

}  // namespace art

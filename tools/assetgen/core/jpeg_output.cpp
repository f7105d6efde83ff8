// Encoding and decoding JPEG with libjpeg. Errors leave libjpeg through longjmp, so the code
// between setjmp and the end of each call keeps no object with a destructor of its own.
#include "tools/assetgen/core/jpeg_output.h"

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "tools/assetgen/core/file_output.h"

namespace {

// libjpeg is handed a pointer to `manager`, the first member, so `jumpOut` can cast `info->err`
// back to the whole struct to reach `jump`.
struct tJpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Replaces libjpeg's default `error_exit`, which would end the process. Control returns through
// the matching setjmp with the value 1, and the function never returns to libjpeg.
[[noreturn]] void jumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<tJpegError*>(info->err)->jump, 1); }

// Installed as `emit_message` so that libjpeg's warnings and trace messages print nothing.
void quiet(j_common_ptr, int) {}

// Cairo's premultiplied native-endian ARGB32 row as RGB bytes (un-premultiplied).
void rowToRgb(const std::uint32_t* source, int width, unsigned char* out) {
  // Premultiplied to straight colour is v*255/a. For example, alpha 128 with stored red 64 gives
  // 64*255/128 = 127. Alpha 0 gives black instead of dividing by zero, and the min keeps a channel
  // larger than its alpha within a byte.
  for (int x = 0; x < width; ++x) {
    const std::uint32_t p = source[x];
    const unsigned a = p >> 24;
    for (int c = 0; c < 3; ++c) {
      const unsigned v = (p >> (16 - 8 * c)) & 0xFF;
      out[3 * x + c] = static_cast<unsigned char>(a == 0 ? 0 : a == 255 ? v : std::min(255u, v * 255 / a));
    }
  }
}

// The body of encodeJpeg without C++ objects, so a longjmp out of libjpeg skips no destructor.
bool encodeInto(const unsigned char* data, int stride, int width, int height, int quality, unsigned char* row,
                unsigned char** buffer, unsigned long* size) {
  jpeg_compress_struct info;
  tJpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jumpOut;
  error.manager.emit_message = quiet;
  // setjmp returns 0 when first called and nonzero only after `jumpOut`. Destroying the compressor
  // then frees libjpeg's own memory. `*buffer` is left for encodeJpeg, which frees it in either
  // case.
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, buffer, size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // TRUE forces baseline-compatible quantization tables.
  jpeg_set_quality(&info, quality, TRUE);
  // Computes Huffman tables fitted to this image, at the cost of an extra pass, instead of the
  // default tables.
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // Rows are addressed through the surface's stride, which can be larger than width*4. Each row
    // is converted into the one caller-owned buffer and written straight away.
    rowToRgb(reinterpret_cast<const std::uint32_t*>(data + std::size_t(info.next_scanline) * stride), width, row);
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

bool decodeInto(const std::vector<std::uint8_t>& bytes, cairo_surface_t** surface) {
  jpeg_decompress_struct info;
  tJpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jumpOut;
  error.manager.emit_message = quiet;
  // `row` is declared before setjmp so that the error path can free it. It is a malloc'd buffer
  // rather than a vector because a longjmp would skip a vector's destructor.
  unsigned char* row = nullptr;
  if (setjmp(error.jump)) {
    std::free(row);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  // Reads straight from the vector's storage, so `bytes` must outlive the whole decode.
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // libjpeg converts grayscale or YCbCr input to three components, which matches the
  // 3-byte-per-pixel row buffer.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width), height = static_cast<int>(info.output_height);
  *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  row = static_cast<unsigned char*>(std::malloc(std::size_t(width) * 3));
  // Calling `error_exit` directly reuses the longjmp cleanup path. Any surface already made stays
  // in `*surface`, and the caller destroys it.
  if (cairo_surface_status(*surface) != CAIRO_STATUS_SUCCESS || !row)
    error.manager.error_exit(reinterpret_cast<j_common_ptr>(&info));
  unsigned char* data = cairo_image_surface_get_data(*surface);
  const int stride = cairo_image_surface_get_stride(*surface);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {row};
    jpeg_read_scanlines(&info, rows, 1);
    auto* out = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
    // RGB24 keeps each pixel in a 32-bit word. The top byte is unused, and it is set to 0xFF here.
    for (int x = 0; x < width; ++x)
      out[x] = 0xFF000000u | (std::uint32_t(row[3 * x]) << 16) | (std::uint32_t(row[3 * x + 1]) << 8) | row[3 * x + 2];
  }
  // Tells cairo that its pixels were changed by direct writes outside its drawing calls.
  cairo_surface_mark_dirty(*surface);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::free(row);
  return true;
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(cairo_surface_t* surface, int quality) {
  // Pending drawing must reach the pixel memory before that memory is read.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  // Zero sizes are rejected here, before libjpeg is reached.
  if (width <= 0 || height <= 0) throw std::runtime_error("cannot encode an empty picture as JPEG");
  // The row buffer is allocated outside `encodeInto`, where a longjmp cannot skip its destructor.
  std::vector<unsigned char> row(std::size_t(width) * 3);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool ok = encodeInto(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), width,
                             height, quality, row.data(), &buffer, &size);
  std::vector<std::uint8_t> bytes;
  // The output is copied only when encoding succeeded. The libjpeg buffer is freed before any
  // throw, so neither outcome leaks it.
  if (ok) bytes.assign(buffer, buffer + size);
  std::free(buffer);
  if (!ok) throw std::runtime_error("JPEG encoding failed");
  return bytes;
}

tSurface decodeJpeg(const std::vector<std::uint8_t>& bytes) {
  // Input without the JPEG start-of-image marker is turned away cheaply, without starting libjpeg.
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return nullptr;
  cairo_surface_t* surface = nullptr;
  const bool ok = decodeInto(bytes, &surface);
  // `decodeInto` may have created a surface before failing, so it is taken into ownership even on
  // failure and destroyed when `owned` goes out of scope.
  tSurface owned(surface);
  if (!ok) return nullptr;
  return owned;
}

void saveJpeg(tGenContext& ctx, cairo_surface_t* surface, const std::string& relativePath, int quality) {
  // Encoding happens before the write. A throw from either leaves the path off the contact-sheet
  // list.
  writeFileBytes(ctx.out(relativePath), encodeJpeg(surface, quality));
  ctx.imagesWritten.push_back(relativePath);
}

// Decoding PNG (libpng) and JPEG (libjpeg) into ARGB pixmaps, and encoding PNG.
#include "platform/picture_codec.h"

#include <png.h>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "platform/decode_limits.h"

namespace {

bool isPng(const std::uint8_t* data, std::size_t size) {
  return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool isJpeg(const std::uint8_t* data, std::size_t size) {
  return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

struct tPngSource {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* src = static_cast<tPngSource*>(png_get_io_ptr(png));
  // Subtracting before comparing keeps the check from overflowing. png_error ends in
  // quietPngError, which jumps back to the setjmp in decodePng.
  if (count > src->size - src->pos) png_error(png, "truncated");
  std::memcpy(out, src->data + src->pos, count);
  src->pos += count;
}

void quietPngWarning(png_structp, png_const_charp) {}

// A broken picture is an ordinary outcome here, not something to print.
[[noreturn]] void quietPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

std::optional<tDecodedPicture> decodePng(const std::uint8_t* data, std::size_t size) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietPngError, quietPngWarning);
  if (!png) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  tPngSource src{data, size, 0};
  // Declared before setjmp so that a longjmp from libpng leaves them in a defined state.
  std::vector<std::uint8_t> rgba;
  std::vector<png_bytep> rows;
  // Every libpng failure after this point lands here through quietPngError, which frees both
  // structs and gives no picture.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return std::nullopt;
  }
  png_set_read_fn(png, &src, readPngBytes);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  // Both limits are checked before any buffer for the pixels is allocated.
  if (width == 0 || height == 0 || std::uint64_t(width) * height > kMaxPicturePixels) png_error(png, "size");
  // The filtered rows must come out of the deflated bytes that are left.
  const std::uint64_t packedRows = std::uint64_t(height) * (png_get_rowbytes(png, info) + 1);
  if (!deflateCanYield(size - src.pos, packedRows)) png_error(png, "size");
  // Everything becomes 8-bit RGBA.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // The transforms take effect only after this call, which is why the buffer is sized afterwards
  // for four bytes per pixel. Interlace handling lets png_read_image return complete rows.
  png_read_update_info(png, info);
  rgba.resize(std::size_t(width) * height * 4);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = rgba.data() + std::size_t(y) * width * 4;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);

  // After png_read_end the source position is past the IEND chunk, so bytesUsed covers the whole
  // file.
  tDecodedPicture out{TPixmap(int(width), int(height)), src.pos};
  tPixel* dst = out.pixmap.data();
  for (std::size_t i = 0; i < std::size_t(width) * height; ++i) {
    const std::uint8_t* p = &rgba[i * 4];
    // libpng gives R, G, B, A bytes; makePixel takes alpha first to build 0xAARRGGBB.
    dst[i] = makePixel(p[3], p[0], p[1], p[2]);
  }
  return out;
}

struct tJpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void jpegFailed(j_common_ptr info) {
  std::longjmp(reinterpret_cast<tJpegError*>(info->err)->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

std::optional<tDecodedPicture> decodeJpeg(const std::uint8_t* data, std::size_t size) {
  jpeg_decompress_struct info{};
  tJpegError error{};
  info.err = jpeg_std_error(&error.manager);
  // Replacing error_exit makes fatal libjpeg errors jump back to the setjmp below instead of
  // ending the process; emit_message is silenced for warnings.
  error.manager.error_exit = jpegFailed;
  error.manager.emit_message = jpegQuiet;
  std::vector<std::uint8_t> row;
  TPixmap pixmap;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // Checked before jpeg_start_decompress, which allocates for the whole picture.
  if (info.image_width == 0 || std::uint64_t(info.image_width) * info.image_height > kMaxPicturePixels) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  // Pictures that libjpeg cannot deliver as three-channel RGB are rejected.
  if (info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  pixmap = TPixmap(int(info.output_width), int(info.output_height));
  row.resize(std::size_t(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rowPointer = row.data();
    const int y = int(info.output_scanline);
    jpeg_read_scanlines(&info, &rowPointer, 1);
    for (int x = 0; x < int(info.output_width); ++x)
      pixmap.WritePixel(x, y, makePixel(255, row[x * 3], row[x * 3 + 1], row[x * 3 + 2]));
  }
  jpeg_finish_decompress(&info);
  // The memory source's unread bytes are subtracted: from 10000 bytes with 200 left unread, 9800
  // were used.
  const std::size_t used = size - info.src->bytes_in_buffer;
  jpeg_destroy_decompress(&info);
  return tDecodedPicture{std::move(pixmap), used};
}

void appendPngBytes(png_structp png, png_bytep data, png_size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}

void flushNothing(png_structp) {}

}  // namespace

std::optional<tDecodedPicture> DecodePictureAt(const std::uint8_t* data, std::size_t size) {
  if (!data) return std::nullopt;
  // The signature decides the codec; data that matches neither gives no picture.
  if (isPng(data, size)) return decodePng(data, size);
  if (isJpeg(data, size)) return decodeJpeg(data, size);
  return std::nullopt;
}

// PNG: the chunks up to IEND, each with its length; JPEG: up to the end-of-image marker.
std::optional<std::size_t> PictureExtentAt(const std::uint8_t* data, std::size_t size) {
  if (!data) return std::nullopt;
  if (isPng(data, size)) {
    std::size_t pos = 8;
    // A chunk is a 4-byte length, a 4-byte type, its data and a 4-byte CRC, so each one spans 12 +
    // length bytes; IEND with length 0 spans 12.
    while (size - pos >= 12) {
      const std::uint32_t length = png_get_uint_32(data + pos);
      // Lengths are compared against the bytes left rather than added to pos, so a huge length
      // cannot wrap the sum.
      if (length > PNG_UINT_31_MAX || length > size - pos - 12) return std::nullopt;
      const bool last = std::memcmp(data + pos + 4, "IEND", 4) == 0;
      pos += 12 + std::size_t(length);
      if (last) return pos;
    }
    return std::nullopt;
  }
  if (isJpeg(data, size)) {
    // The first FF D9 pair from byte 2 onward is taken as the end.
    for (std::size_t pos = 2; pos + 1 < size; ++pos)
      if (data[pos] == 0xFF && data[pos + 1] == 0xD9) return pos + 2;
  }
  return std::nullopt;
}

std::vector<std::uint8_t> EncodePng(const TPixmap& pixmap) {
  std::vector<std::uint8_t> out;
  if (pixmap.empty()) return out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietPngError, quietPngWarning);
  if (!png) return out;
  png_infop info = png_create_info_struct(png);
  std::vector<std::uint8_t> row(std::size_t(pixmap.width()) * 4);
  // Any libpng error while writing comes back here and gives an empty vector, as an empty pixmap
  // does.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return {};
  }
  png_set_write_fn(png, &out, appendPngBytes, flushNothing);
  png_set_IHDR(png, info, png_uint_32(pixmap.width()), png_uint_32(pixmap.height()), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < pixmap.height(); ++y) {
    for (int x = 0; x < pixmap.width(); ++x) {
      const tPixel p = pixmap.ReadPixel(x, y);
      // Pixels are rewritten from 0xAARRGGBB into the R, G, B, A byte order the RGB_ALPHA header
      // declares.
      std::uint8_t* q = &row[std::size_t(x) * 4];
      q[0] = pixelRed(p);
      q[1] = pixelGreen(p);
      q[2] = pixelBlue(p);
      q[3] = pixelAlpha(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

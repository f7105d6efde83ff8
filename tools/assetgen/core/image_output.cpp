// Cairo surfaces for the art steps and their PNG output.
#include "tools/assetgen/core/image_output.h"

#include <cstring>
#include <stdexcept>

#include "tools/assetgen/core/file_output.h"

namespace {

// This is cairo's write callback. It appends each chunk to the vector passed as the closure and
// always reports success.
cairo_status_t appendToVector(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// The position is the number of bytes already handed to cairo.
struct tReadCursor {
  const std::vector<std::uint8_t>* bytes;
  std::size_t position = 0;
};

cairo_status_t readFromVector(void* closure, unsigned char* data, unsigned int length) {
  auto* cursor = static_cast<tReadCursor*>(closure);
  // A read that would pass the end fails instead of returning fewer bytes. The subtraction cannot
  // wrap because the position never exceeds the size.
  if (cursor->bytes->size() - cursor->position < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, cursor->bytes->data() + cursor->position, length);
  cursor->position += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

tSurface makeImageSurface(int width, int height) {
  tSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " image");
  return surface;
}

tCairo makeCairo(cairo_surface_t* surface) { return tCairo(cairo_create(surface)); }

tSurface decodePng(const std::vector<std::uint8_t>& bytes) {
  tReadCursor cursor{&bytes};
  tSurface surface(cairo_image_surface_create_from_png_stream(readFromVector, &cursor));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return surface;
}

std::vector<std::uint8_t> encodePng(cairo_surface_t* surface) {
  // Flushing first makes any pending drawing reach the pixel data before it is encoded.
  cairo_surface_flush(surface);
  std::vector<std::uint8_t> bytes;
  if (cairo_surface_write_to_png_stream(surface, appendToVector, &bytes) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("PNG encoding failed");
  return bytes;
}

void saveImage(tGenContext& ctx, cairo_surface_t* surface, const std::string& relativePath) {
  writeFileBytes(ctx.out(relativePath), encodePng(surface));
  // The recorded path is what imageBytes reads back from the game folder for the contact sheet.
  ctx.imagesWritten.push_back(relativePath);
}

void addArchiveImage(tGenContext& ctx, tArchiveContent& archive, cairo_surface_t* surface,
                     const std::string& entryPath) {
  archive.add(entryPath, encodePng(surface));
  // The "zip:" prefix makes imageBytes look the entry up in the data and splash archives instead
  // of on disk.
  ctx.imagesWritten.push_back("zip:" + entryPath);
}

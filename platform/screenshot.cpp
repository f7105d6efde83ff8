// Saving the back buffer as a PNG file.
#include <fstream>

#include "platform/graphics.h"
#include "platform/picture_codec.h"

// Gives false without an open display or when encoding yields no bytes; otherwise true only if the
// truncated file opened and took every byte.
bool SaveScreenshot(const std::string& pngPath) {
  if (!IsDisplayOpen()) return false;
  const std::vector<std::uint8_t> png = EncodePng(GrabBackBuffer(0, 0, GetDisplayWidth(), GetDisplayHeight()));
  if (png.empty()) return false;
  std::ofstream file(pngPath, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  return bool(file);
}

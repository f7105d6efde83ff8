// Writing whole files into the game folder.
#include "tools/assetgen/core/file_output.h"

#include <fstream>
#include <stdexcept>

void writeFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  // A bare file name has no parent, so no folder is made and it is written relative to the current
  // directory.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream state catches a failed open as well as a failed write, and either one throws.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

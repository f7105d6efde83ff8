// A plain-file stand-in for the stream layer's ReadWholeStream while that layer is not linked in.
// Weak, so the real one wins as soon as the library provides it.
#include <fstream>
#include <iterator>

#include "platform/stream.h"

__attribute__((weak)) tStreamResult ReadWholeStream(const std::string& url) {
  std::ifstream file(url, std::ios::binary);
  if (!file) return {{}, "cannot open " + url};
  return {std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}), ""};
}

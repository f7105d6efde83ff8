// Raw deflate through zlib at its best compression.
#include "tools/assetgen/core/deflate.h"

#include <zlib.h>

#include <stdexcept>

std::vector<std::uint8_t> rawDeflate(const std::vector<std::uint8_t>& data) {
  z_stream stream{};
  // Negative window bits select raw deflate; 8 is zlib's default memory level.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2 failed");
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
  return out;
}

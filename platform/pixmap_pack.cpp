// Deflating pixmaps with zlib at its fastest level: generated pictures are mostly runs of one
// colour (see-through margins, flat fills) and rows repeating the row above (vertical gradients),
// both of which deflate finds at level 1.
#include "platform/pixmap_pack.h"

#include <zlib.h>

#include <limits>

#include "platform/decode_limits.h"

namespace {

// Smaller pictures cost more in bookkeeping than they would save.
constexpr std::size_t kSmallestPackedBytes = 1024;

std::size_t rawBytes(int width, int height) { return std::size_t(width) * std::size_t(height) * sizeof(tPixel); }

// One compressor and one decompressor reset for each picture: their state is a few hundred
// kilobytes, too much to allocate and clear again for every glyph of a font.
struct tDeflater {
  z_stream z{};
  bool ready = deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
  ~tDeflater() {
    if (ready) deflateEnd(&z);
  }
};

struct tInflater {
  z_stream z{};
  bool ready = inflateInit(&z) == Z_OK;
  ~tInflater() {
    if (ready) inflateEnd(&z);
  }
};

}  // namespace

std::optional<tPackedPixmap> PackPixmap(const TPixmap& pixmap) {
  if (pixmap.empty()) return std::nullopt;
  const std::size_t raw = rawBytes(pixmap.width(), pixmap.height());
  if (raw < kSmallestPackedBytes || raw > std::numeric_limits<uInt>::max()) return std::nullopt;
  thread_local tDeflater deflater;
  if (!deflater.ready || deflateReset(&deflater.z) != Z_OK) return std::nullopt;
  // Anything that does not fit three quarters of the raw size is not worth keeping packed.
  const std::size_t room = raw - raw / 4;
  std::vector<std::uint8_t> out(room);
  z_stream& z = deflater.z;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<tPixel*>(pixmap.data()));
  z.avail_in = uInt(raw);
  z.next_out = out.data();
  z.avail_out = uInt(room);
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) return std::nullopt;
  out.resize(z.total_out);
  out.shrink_to_fit();
  return tPackedPixmap{pixmap.width(), pixmap.height(), std::move(out)};
}

TPixmap UnpackPixmap(const tPackedPixmap& packed) {
  if (packed.width <= 0 || packed.height <= 0) return {};
  // A size no deflated bytes of this length could hold is not allocated at all.
  const std::uint64_t pixels = std::uint64_t(packed.width) * std::uint64_t(packed.height);
  if (pixels > kMaxPicturePixels || !deflateCanYield(packed.bytes.size(), pixels * sizeof(tPixel))) return {};
  TPixmap pixmap(packed.width, packed.height);
  const std::size_t raw = rawBytes(pixmap.width(), pixmap.height());
  thread_local tInflater inflater;
  if (!inflater.ready || inflateReset(&inflater.z) != Z_OK || packed.bytes.size() > std::numeric_limits<uInt>::max())
    return TPixmap(packed.width, packed.height);
  z_stream& z = inflater.z;
  z.next_in = const_cast<Bytef*>(packed.bytes.data());
  z.avail_in = uInt(packed.bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(pixmap.data());
  z.avail_out = uInt(raw);
  const int result = inflate(&z, Z_FINISH);
  const bool whole = result == Z_STREAM_END && z.total_out == raw && z.avail_in == 0;
  return whole ? pixmap : TPixmap(packed.width, packed.height);
}

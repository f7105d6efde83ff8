// How much memory a picture, a sound or an archive entry may claim: every file the game ships
// fits well inside these, so a header that claims more is damage and is refused before anything
// is allocated for it.
#pragma once

#include <cstdint>

// The largest picture the game ships is the 1664 by 1024 card sheet; 4096 by 4096 leaves room for
// larger art (64 MiB decoded) without letting a header ask for a gigabyte.
constexpr std::uint64_t kMaxPicturePixels = 4096ULL * 4096ULL;
// Deflate cannot expand data by more than about 1032 to 1; a larger claimed size is damage.
constexpr std::uint64_t kMaxDeflateRatio = 1032;
// Sound effects are decoded whole; the longest the game ships lasts a few seconds.
constexpr std::int64_t kMaxSoundFrames = 48000LL * 60;
// The largest entry of the data archives (a music track) is a few megabytes.
constexpr std::uint64_t kMaxArchiveEntryBytes = 64ULL << 20;

// Whether `claimed` bytes can come out of `packed` deflated bytes.
constexpr bool deflateCanYield(std::uint64_t packed, std::uint64_t claimed) {
  return claimed <= packed * kMaxDeflateRatio + 1024;
}

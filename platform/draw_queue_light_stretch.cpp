// Linear stretch picks: the first target pixel's centre mapped into the source in 16.16 fixed
// point, rounded as the renderer rounds it, then one step per target pixel; pixels before the
// source's first centre or past its last one take that edge pixel alone.
#include "platform/draw_queue_light_stretch.h"

#include <cstdint>

namespace {

constexpr int kFractionBits = 7;

}  // namespace

std::vector<tStretchPick> LinearStretchPicks(int sourceSize, int targetSize) {
  std::vector<tStretchPick> picks;
  if (sourceSize <= 0 || targetSize <= 0 || sourceSize > 65535 || targetSize > 65535) return picks;
  picks.resize(std::size_t(targetSize));
  const std::int64_t step = std::int64_t((std::uint32_t(sourceSize) << 16) / std::uint32_t(targetSize));
  // Half a step, rounded to the nearest 1/65536, then back by half a source pixel.
  std::int64_t at = ((step * 0x8000 + 0x8000) >> 16) - 0x8000;
  for (tStretchPick& pick : picks) {
    const std::int64_t index = at >> 16;
    if (at < 0) {
      pick = {0, 0};
    } else if (index > sourceSize - 2) {
      pick = {sourceSize - 1, 0};
    } else {
      pick = {int(index), int((at >> (16 - kFractionBits)) & ((1 << kFractionBits) - 1))};
    }
    at += step;
  }
  return picks;
}

// Opaque masks of frames, cached by image id and frame and remade when a frame changes.
#include "platform/opaque_mask.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The weak owner lets a sweep find entries whose image is gone without keeping that image alive.
struct tCachedMask {
  std::uint64_t version = 0;
  std::shared_ptr<const tOpaqueMask> mask;
  std::weak_ptr<TImage> owner;
};

std::map<std::pair<std::uint64_t, int>, tCachedMask> masks;
// Once the map reaches sweepAt entries, dead entries are dropped and the threshold becomes twice
// the survivors, at least 64. For example, 100 entries with 30 dead leave 70, and the next sweep
// comes at 140.
std::size_t sweepAt = 64;

void sweepForgottenImages() {
  std::erase_if(masks, [](const auto& item) { return item.second.owner.expired(); });
  sweepAt = std::max<std::size_t>(64, masks.size() * 2);
}

}  // namespace

// Each row takes one 64-bit word per 64 pixels, so a width of 100 gives 2 words. The min bounds
// start at the size and the max bounds at 0, so a mask with no opaque pixel stays empty().
tOpaqueMask MakeOpaqueMask(const TPixmap& pixmap) {
  tOpaqueMask mask;
  mask.width = pixmap.width();
  mask.height = pixmap.height();
  mask.wordsPerRow = (mask.width + 63) / 64;
  mask.bits.assign(std::size_t(mask.wordsPerRow) * std::max(0, mask.height), 0);
  mask.minX = mask.width;
  mask.minY = mask.height;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (!isOpaque(pixmap.ReadPixel(x, y))) continue;
      mask.bits[std::size_t(y) * mask.wordsPerRow + (x >> 6)] |= std::uint64_t(1) << (x & 63);
      mask.minX = std::min(mask.minX, x);
      mask.minY = std::min(mask.minY, y);
      mask.maxX = std::max(mask.maxX, x + 1);
      mask.maxY = std::max(mask.maxY, y + 1);
    }
  }
  return mask;
}

std::shared_ptr<const tOpaqueMask> OpaqueMaskFor(const TImagePtr& image, int frame) {
  // A null image or an out-of-range frame gets no mask.
  if (!image || frame < 0 || frame >= image->frameCount()) return nullptr;
  if (masks.size() >= sweepAt) sweepForgottenImages();
  tCachedMask& entry = masks[{image->id(), frame}];
  if (!entry.mask || entry.version != image->frameVersion(frame)) {
    // A frame kept deflated goes back to being so once its mask is made.
    const bool packed = image->framePacked(frame);
    entry.mask = std::make_shared<const tOpaqueMask>(MakeOpaqueMask(image->frame(frame)));
    if (packed) image->packFrame(frame);
    // The version is stored after the rebuild, so the next call reuses this mask until
    // frameChanged bumps it.
    entry.version = image->frameVersion(frame);
    entry.owner = image;
  }
  return entry.mask;
}

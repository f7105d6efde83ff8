// Additive copies added up on the processor: each picture scaled by SDL's own stretch (as the
// renderer scales it), coloured and weighted by its alpha as the renderer's blitter does.
#include "platform/draw_queue_light.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kLargestSide = 16384;

tPixelBox intersect(const tPixelBox& a, const tPixelBox& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return tPixelBox{x0, y0, x1 - x0, y1 - y0};
}

// The copy's part of its picture at the size of its box, as the renderer stretches it: into
// `scratch` when it needs stretching. Null when SDL cannot stretch it.
const tPixel* scaledPicture(const tDrawCommand& c, const tPixelBox& box, std::vector<tPixel>& scratch, int& pitch) {
  const TPixmap& frame = c.picture->frame(c.pictureFrame);
  const SDL_Rect& part = c.picturePart;
  if (part.w == box.w && part.h == box.h) {
    pitch = frame.width();
    return frame.data() + std::size_t(part.y) * frame.width() + part.x;
  }
  scratch.resize(std::size_t(box.w) * box.h);
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<tPixel*>(frame.data()), frame.width(),
                                                         frame.height(), 32, frame.width() * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(scratch.data(), box.w, box.h, 32, box.w * 4, SDL_PIXELFORMAT_ARGB8888);
  int failed = -1;
  if (from && to) {
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect source = part, whole{0, 0, box.w, box.h};
    failed = (c.picture->flags() & IMAGE_FILTERED) ? SDL_SoftStretchLinear(from, &source, to, &whole)
                                                   : SDL_BlitScaled(from, &source, to, &whole);
  }
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  pitch = box.w;
  return failed == 0 ? scratch.data() : nullptr;
}

// v * w / 255 for every pair of channel values, as the blitter weighs colour by alpha (and by
// modulation): at w = 255 it leaves v as it is.
struct tWeighTable {
  std::uint8_t byWeight[256][256];
  tWeighTable() {
    for (int w = 0; w < 256; ++w)
      for (int v = 0; v < 256; ++v) byWeight[w][v] = std::uint8_t(v * w / 255);
  }
};
const tWeighTable weigh;

// One pixel's share: colour and alpha modulated, the colour then weighted by the alpha.
inline tPixel share(tPixel t, const std::uint8_t* modR, const std::uint8_t* modG, const std::uint8_t* modB,
                    const std::uint8_t* modA) {
  const unsigned a = modA[t >> 24];
  if (a == 0) return 0;
  const std::uint8_t* byAlpha = weigh.byWeight[a];
  return tPixel(byAlpha[modR[(t >> 16) & 255]]) << 16 | tPixel(byAlpha[modG[(t >> 8) & 255]]) << 8 |
         tPixel(byAlpha[modB[t & 255]]);
}

inline tPixel addSaturating(tPixel to, tPixel add) {
  const unsigned r = std::min(255u, ((to >> 16) & 255) + ((add >> 16) & 255));
  const unsigned g = std::min(255u, ((to >> 8) & 255) + ((add >> 8) & 255));
  const unsigned b = std::min(255u, (to & 255) + (add & 255));
  return (to & 0xFF000000u) | r << 16 | g << 8 | b;
}

}  // namespace

bool AddsUpOnProcessor(const tDrawCommand& c, const tPixelBox& box) {
  if (c.kind != tDrawCommand::eKind::COPY || c.blend != SDL_BLENDMODE_ADD || !c.picture) return false;
  if (c.pictureFrame < 0 || c.pictureFrame >= c.picture->frameCount()) return false;
  const TPixmap& frame = c.picture->frame(c.pictureFrame);
  const SDL_Rect& part = c.picturePart;
  return part.x >= 0 && part.y >= 0 && part.w > 0 && part.h > 0 && part.x + part.w <= frame.width() &&
         part.y + part.h <= frame.height() && box.w > 0 && box.h > 0 && box.w <= kLargestSide &&
         box.h <= kLargestSide && part.w <= kLargestSide && part.h <= kLargestSide;
}

void AddCopiesUp(std::vector<tPixel>& layer, const tPixelBox& area, const std::vector<tAddedCopy>& copies,
                 const std::vector<tPixelBox>& parts, std::vector<tPixel>& scratch) {
  for (const tAddedCopy& copy : copies) {
    const tPixelBox& box = copy.box;
    int pitch = 0;
    const tPixel* scaled = scaledPicture(*copy.command, box, scratch, pitch);
    if (!scaled) continue;
    const SDL_Color mod = copy.command->colour;
    const std::uint8_t *modR = weigh.byWeight[mod.r], *modG = weigh.byWeight[mod.g], *modB = weigh.byWeight[mod.b],
                       *modA = weigh.byWeight[mod.a];
    for (const tPixelBox& part : parts) {
      const tPixelBox q = intersect(intersect(part, box), area);
      for (int y = q.y; y < q.y + q.h; ++y) {
        tPixel* to = layer.data() + std::size_t(y - area.y) * area.w + (q.x - area.x);
        const tPixel* from = scaled + std::size_t(y - box.y) * pitch + (q.x - box.x);
        for (int x = 0; x < q.w; ++x) {
          const tPixel add = share(from[x], modR, modG, modB, modA);
          if (add) to[x] = addSaturating(to[x], add);
        }
      }
    }
  }
}

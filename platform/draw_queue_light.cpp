// Additive copies added up on the processor: each picture scaled by SDL's own stretch (as the
// renderer scales it), coloured and weighted by its alpha as the renderer's blitter does.
#include "platform/draw_queue_light.h"

#include "platform/draw_queue_light_rows.h"

#include <algorithm>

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
    const SDL_Color& c = copy.command->colour;
    const tLightModulation mod{c.r, c.g, c.b, c.a};
    for (const tPixelBox& part : parts) {
      const tPixelBox q = intersect(intersect(part, box), area);
      for (int y = q.y; y < q.y + q.h; ++y)
        AddLightRow(layer.data() + std::size_t(y - area.y) * area.w + (q.x - area.x),
                    scaled + std::size_t(y - box.y) * pitch + (q.x - box.x), q.w, mod);
    }
  }
}

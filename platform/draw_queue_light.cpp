// Additive copies added up on the processor: a picture stretched with linear filtering is sampled
// as the renderer samples it on the way, only where it shows; other pictures are scaled by SDL's
// own stretch first. Each is coloured and weighted by its alpha as the renderer's blitter does.
#include "platform/draw_queue_light.h"

#include "platform/draw_queue_light_rows.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kLargestSide = 16384;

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

// Two source rows mixed, kept from copy to copy (only the drawing thread adds copies up).
std::vector<std::uint16_t> mixedRows;

// The least alpha a pixel needs to add any light under `mod`: each channel's light is
// floor(floor(c * mod / 255) * a' / 255) with a' = floor(alpha * mod alpha / 255), at most
// floor(mod * a' / 255), so the brightest channel needs a' >= ceil(255 / its mod). 256 where
// nothing can add light.
unsigned leastLitAlpha(const tLightModulation& mod) {
  const unsigned brightest = std::max({mod.red, mod.green, mod.blue});
  if (brightest == 0 || mod.alpha == 0) return 256;
  const unsigned weight = (255 + brightest - 1) / brightest;
  return (255 * weight + mod.alpha - 1) / mod.alpha;
}

// The pixels of a stretched row (picks[0] to picks[count - 1]) that may add light: a pixel whose
// two source columns are both too faint (mixed alpha under darkBelow) adds nothing, as in a round
// glow's corners and its faint rim. As x and w of a box; w is 0 when none does.
tPixelBox litPixels(const std::vector<std::uint16_t>& mixed, int mixedCount, int firstColumn,
                    const tStretchPick* picks, int count, unsigned darkBelow) {
  // A stretched alpha mixes two columns' mixed alphas with weights summing to 128, and mixed
  // alphas weigh two rows' alphas the same way: under darkBelow it stays under the least lit one.
  auto seeThrough = [&](int column) { return mixed[std::size_t(column) * 4 + 3] < darkBelow; };
  int lo = 0, hi = mixedCount - 1;
  while (lo <= hi && seeThrough(lo)) ++lo;
  while (hi >= lo && seeThrough(hi)) --hi;
  if (lo > hi) return {};
  // Picks only go right, so the pixels reaching columns lo to hi (or mixing one of them in) are
  // one run.
  int x0 = 0, x1 = count;
  while (x0 < x1 && picks[x0].index - firstColumn + 1 < lo) ++x0;
  while (x1 > x0 && picks[x1 - 1].index - firstColumn > hi) --x1;
  return tPixelBox{x0, 0, x1 - x0, 1};
}

// A copy stretched with linear filtering, added up part by part: for each target row the two
// source rows it mixes, over just the source columns the part picks (and the one after each).
void addStretchedCopy(const tLayerPixels& layer, const tAddedCopy& copy, const std::vector<tPixelBox>& parts,
                      const tLightModulation& mod) {
  const tPixelBox& area = layer.area;
  const tDrawCommand& c = *copy.command;
  const tPixelBox& box = copy.box;
  const TPixmap& frame = c.picture->frame(c.pictureFrame);
  const SDL_Rect& source = c.picturePart;
  const std::vector<tStretchPick> columns = LinearStretchPicks(source.w, box.w);
  const std::vector<tStretchPick> rows = LinearStretchPicks(source.h, box.h);
  const unsigned leastLit = leastLitAlpha(mod);
  if (columns.empty() || rows.empty() || leastLit > 255) return;
  const unsigned darkBelow = leastLit << 7;
  auto sourceRow = [&](int row) { return frame.data() + std::size_t(source.y + row) * frame.width() + source.x; };
  for (const tPixelBox& part : parts) {
    const tPixelBox q = BoxIntersection(BoxIntersection(part, box), area);
    if (q.empty()) continue;
    const int x0 = q.x - box.x;
    const int first = columns[std::size_t(x0)].index, last = columns[std::size_t(x0 + q.w - 1)].index;
    // The column after the last picked one: the source's own, or the last one again at its edge.
    const int mixedCount = std::min(last + 1, source.w - 1) - first + 1;
    mixedRows.resize(std::size_t(last - first + 2) * 4);
    for (int y = q.y; y < q.y + q.h; ++y) {
      const tStretchPick row = rows[std::size_t(y - box.y)];
      MixSourceRows(mixedRows.data(), sourceRow(row.index) + first,
                    sourceRow(std::min(row.index + 1, source.h - 1)) + first, mixedCount, row.frac);
      if (mixedCount == last - first + 1)
        std::copy_n(mixedRows.data() + std::size_t(mixedCount - 1) * 4, 4, mixedRows.data() + std::size_t(mixedCount) * 4);
      const tPixelBox lit = litPixels(mixedRows, mixedCount, first, columns.data() + x0, q.w, darkBelow);
      if (lit.w > 0)
        AddStretchedLightRow(layer.at(q.x + lit.x, y), mixedRows.data(),
                             first, columns.data() + x0 + lit.x, lit.w, mod);
    }
  }
}

// SDL's linear stretch rounds the same way with SSE2 and with NEON; its plain C fallback, on other
// processors, rounds between its two passes, so there the stretch is left to SDL itself.
#if defined(__SSE2__) || defined(__ARM_NEON)
constexpr bool kStretchesAsSdl = true;
#else
constexpr bool kStretchesAsSdl = false;
#endif

bool stretchedWithFilter(const tAddedCopy& copy) {
  const SDL_Rect& part = copy.command->picturePart;
  return kStretchesAsSdl && (copy.command->picture->flags() & IMAGE_FILTERED) &&
         (part.w != copy.box.w || part.h != copy.box.h);
}

}  // namespace

bool AddsUpOnProcessor(const tDrawCommand& c, const tPixelBox& box) {
  if (c.kind != tDrawCommand::eKind::COPY || c.blend != SDL_BLENDMODE_ADD || !c.picture) return false;
  if (c.pictureFrame < 0 || c.pictureFrame >= c.picture->frameCount()) return false;
  // Only the frame's size: planning a frame must not unpack pictures it may not add up.
  const int frameW = c.picture->frameWidth(c.pictureFrame), frameH = c.picture->frameHeight(c.pictureFrame);
  const SDL_Rect& part = c.picturePart;
  return part.x >= 0 && part.y >= 0 && part.w > 0 && part.h > 0 && part.x + part.w <= frameW &&
         part.y + part.h <= frameH && box.w > 0 && box.h > 0 && box.w <= kLargestSide &&
         box.h <= kLargestSide && part.w <= kLargestSide && part.h <= kLargestSide;
}

void AddCopiesUp(const tLayerPixels& layer, const std::vector<tAddedCopy>& copies, const std::vector<tPixelBox>& parts,
                 std::vector<tPixel>& scratch) {
  const tPixelBox& area = layer.area;
  for (const tAddedCopy& copy : copies) {
    const SDL_Color& c = copy.command->colour;
    const tLightModulation mod{c.r, c.g, c.b, c.a};
    if (stretchedWithFilter(copy)) {
      addStretchedCopy(layer, copy, parts, mod);
      continue;
    }
    const tPixelBox& box = copy.box;
    int pitch = 0;
    const tPixel* scaled = scaledPicture(*copy.command, box, scratch, pitch);
    if (!scaled) continue;
    for (const tPixelBox& part : parts) {
      const tPixelBox q = BoxIntersection(BoxIntersection(part, box), area);
      for (int y = q.y; y < q.y + q.h; ++y)
        AddLightRow(layer.at(q.x, y), scaled + std::size_t(y - box.y) * pitch + (q.x - box.x), q.w, mod);
    }
  }
}

// What a queued command draws and where, worked out from the command alone.
#include "platform/draw_queue_commands.h"

#include "platform/draw_queue_light.h"
#include "platform/processor_check.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

bool sameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameFRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && sameColour(a.color, b.color) &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

}  // namespace

// Textures are matched by identity, not by their pixels; kind, texture, blend and colour are
// checked first, and then only the fields that kind draws with.
bool sameCommand(const tDrawCommand& a, const tDrawCommand& b) {
  if (a.kind != b.kind || a.texture != b.texture || a.blend != b.blend || !sameColour(a.colour, b.colour))
    return false;
  switch (a.kind) {
    case tDrawCommand::eKind::CLEAR: return true;
    case tDrawCommand::eKind::COPY: return sameRect(a.source, b.source) && sameFRect(a.target, b.target);
    case tDrawCommand::eKind::COPY_EX:
      return sameRect(a.source, b.source) && sameFRect(a.target, b.target) && a.angle == b.angle &&
             a.centre.x == b.centre.x && a.centre.y == b.centre.y && a.flip == b.flip;
    // Corners are compared in order, each by position, colour and texture coordinate, with exact
    // float equality, so any drift counts as a change.
    case tDrawCommand::eKind::GEOMETRY:
      for (std::size_t i = 0; i < a.corners.size(); ++i)
        if (!sameVertex(a.corners[i], b.corners[i])) return false;
      return true;
  }
  // Reached only for a kind not listed above, which then counts as differing.
  return false;
}

bool sameCommandList(const std::vector<tDrawCommand>& a, const std::vector<tDrawCommand>& b) {
  // An empty list never matches, even against another empty list.
  if (a.size() != b.size() || a.empty() || a.front().kind != tDrawCommand::eKind::CLEAR) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!sameCommand(a[i], b[i])) return false;
  return true;
}

// The target's size must equal the source's exactly. For example, a 32x16 source drawn at (10, 20)
// with size 32.0 x 16.0 gives {10, 20, 32, 16}, while a 33-wide target gives nothing.
std::optional<SDL_Rect> copiedBox(const tDrawCommand& c) {
  if (c.kind != tDrawCommand::eKind::COPY || float(c.source.w) != c.target.w || float(c.source.h) != c.target.h)
    return std::nullopt;
  return SDL_Rect{int(std::floor(c.target.x)), int(std::floor(c.target.y)), c.source.w, c.source.h};
}

// Counts the distinct x and the distinct y among the four corners. An upright rectangle has two of
// each, for example (0,0), (10,0), (10,5), (0,5). A diamond such as (5,0), (10,5), (5,10), (0,5)
// has three distinct x, so it counts as triangles.
bool drawnAsTriangles(const tDrawCommand& c) {
  if (c.kind != tDrawCommand::eKind::GEOMETRY) return false;
  auto distinct = [&](auto coordinate) {
    std::array<float, 4> v{};
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = coordinate(c.corners[i].position);
    std::sort(v.begin(), v.end());
    return std::unique(v.begin(), v.end()) - v.begin();
  };
  return distinct([](const SDL_FPoint& p) { return p.x; }) > 2 || distinct([](const SDL_FPoint& p) { return p.y; }) > 2;
}

SDL_Rect boundsOf(const tDrawCommand& c) {
  // A clear stands for every pixel: a box from -2^20 spanning 2^21 on each axis holds any buffer
  // with sides under 2^20.
  if (c.kind == tDrawCommand::eKind::CLEAR) return SDL_Rect{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
  float left = c.target.x, top = c.target.y, right = c.target.x + c.target.w, bottom = c.target.y + c.target.h;
  if (c.kind == tDrawCommand::eKind::COPY_EX && c.angle != 0) {
    // Turned about a point inside or near the box: the circle through its farthest corner.
    const float cx = c.target.x + c.centre.x, cy = c.target.y + c.centre.y;
    // The distance from the centre to any corner is at most |dx| + |dy|, and each of these is
    // bounded by the box's size plus the centre's offset, so this sum bounds the turned box. For
    // example, a 10x6 box about (5,3) gets radius 24.
    const float radius = std::abs(c.target.w) + std::abs(c.target.h) + std::abs(c.centre.x) + std::abs(c.centre.y);
    left = cx - radius, right = cx + radius, top = cy - radius, bottom = cy + radius;
  } else if (c.kind == tDrawCommand::eKind::GEOMETRY) {
    // The bounds start past any real coordinate, so the first corner sets all four.
    left = top = 1e30f;
    right = bottom = -1e30f;
    for (const SDL_Vertex& v : c.corners) {
      left = std::min(left, v.position.x), right = std::max(right, v.position.x);
      top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
    }
  }
  // After flooring and ceiling, one more pixel is added on every side. For example, left 2.5 and
  // right 7.2 give x 1 and width 8.
  const int x0 = int(std::floor(left)) - 1, y0 = int(std::floor(top)) - 1;
  return SDL_Rect{x0, y0, int(std::ceil(right)) + 1 - x0, int(std::ceil(bottom)) + 1 - y0};
}

std::optional<tPixelBox> landedBox(const tDrawCommand& c) {
  if (c.kind != tDrawCommand::eKind::COPY || c.source.w <= 0 || c.source.h <= 0) return std::nullopt;
  const SDL_FRect& t = c.target;
  // Position and size must be whole numbers, at least one pixel, and within 1e7, so each converts
  // to int exactly. A target at x 3.5 lands on no box.
  const bool whole = t.x == std::trunc(t.x) && t.y == std::trunc(t.y) && t.w == std::trunc(t.w) && t.h == std::trunc(t.h);
  if (!whole || t.w < 1 || t.h < 1 || std::abs(t.x) > 1e7f || std::abs(t.y) > 1e7f || t.w > 1e7f || t.h > 1e7f)
    return std::nullopt;
  return tPixelBox{int(t.x), int(t.y), int(t.w), int(t.h)};
}

bool sourceInsideTexture(const tDrawCommand& c) {
  int w = 0, h = 0;
  // Fails when the texture is null, when its size cannot be queried, or when the source rectangle
  // reaches past the texture's edge.
  return c.texture && SDL_QueryTexture(c.texture.get(), nullptr, nullptr, &w, &h) == 0 && c.source.x >= 0 &&
         c.source.y >= 0 && c.source.x + c.source.w <= w && c.source.y + c.source.h <= h;
}

bool addedUpOnProcessor(const tDrawCommand& c) {
  const std::optional<tPixelBox> box = landedBox(c);
  return box && AddsUpOnProcessor(c, *box) && ProcessorDrawsMatchSdl();
}

bool replacesItsBox(const tDrawCommand& c) {
  return c.blend == SDL_BLENDMODE_NONE && landedBox(c) && sourceInsideTexture(c);
}

bool oneToOne(const tDrawCommand& c) {
  return float(c.source.w) == c.target.w && float(c.source.h) == c.target.h;
}

bool stretchesInScratch(const tDrawCommand& c) {
  const std::optional<tPixelBox> box = landedBox(c);
  // Scratch is used only when both sides of the box are at most kLargestScratch. A 4096-wide box
  // qualifies; a 4097-wide one does not.
  return box && !oneToOne(c) && box->w <= kLargestScratch && box->h <= kLargestScratch && sourceInsideTexture(c);
}

bool reachesAny(const SDL_Rect& reach, const std::vector<SDL_Rect>& parts) {
  // Returns false for an empty list of parts.
  for (const SDL_Rect& part : parts)
    if (SDL_HasIntersection(&reach, &part)) return true;
  return false;
}

SDL_Rect toRect(const tPixelBox& b) { return SDL_Rect{b.x, b.y, b.w, b.h}; }
tPixelBox toBox(const SDL_Rect& r) { return tPixelBox{r.x, r.y, r.w, r.h}; }

tPixelBox reachOf(const tDrawCommand& c) {
  // A 1:1 copy changes exactly its box; any other command counts everything it may touch, margin
  // included.
  const std::optional<SDL_Rect> box = copiedBox(c);
  return toBox(box ? *box : boundsOf(c));
}

// The frame's command list, the last drawn frame's list beside it, and running them.
#include "platform/draw_queue.h"

#include "platform/display_internal.h"
#include "platform/draw_queue_hidden.h"
#include "platform/draw_queue_light.h"
#include "platform/draw_record.h"
#include "platform/processor_copy.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct tQueue {
  std::vector<tDrawCommand> current;
  std::vector<tDrawCommand> lastDrawn;
  std::size_t run = 0;             // commands of `current` already in the back buffer
  bool backBufferHoldsLast = false;  // the back buffer shows `lastDrawn` run whole
  bool changed = false;            // this frame drew something not in `lastDrawn`
  bool drawnWhole = false;         // some of this frame was drawn over the whole back buffer
  bool drawnInParts = false;       // this frame was drawn only where it changed
  std::vector<SDL_Rect> redrawnParts;  // those parts
  tOverwrittenPixels overwritten;  // kept between frames for its buffer
  tOverwrittenPixels changedPixels;
  tSharedTexture scratch;          // stretched pictures shown in parts go through it
  tSharedTexture layer;            // additive copies added up on the processor land in it
  std::vector<tPixel> layerPixels;
  std::vector<tPixel> stretchedPixels;
};

tQueue queue;

bool checkingPartialFrames = false;
tPartialFrameChecks partialFrameChecks;

bool sameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameFRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && sameColour(a.color, b.color) &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

bool same(const tDrawCommand& a, const tDrawCommand& b) {
  if (a.kind != b.kind || a.texture != b.texture || a.blend != b.blend || !sameColour(a.colour, b.colour))
    return false;
  switch (a.kind) {
    case tDrawCommand::eKind::CLEAR: return true;
    case tDrawCommand::eKind::COPY: return sameRect(a.source, b.source) && sameFRect(a.target, b.target);
    case tDrawCommand::eKind::COPY_EX:
      return sameRect(a.source, b.source) && sameFRect(a.target, b.target) && a.angle == b.angle &&
             a.centre.x == b.centre.x && a.centre.y == b.centre.y && a.flip == b.flip;
    case tDrawCommand::eKind::GEOMETRY:
      for (std::size_t i = 0; i < a.corners.size(); ++i)
        if (!sameVertex(a.corners[i], b.corners[i])) return false;
      return true;
  }
  return false;
}

// Only a frame that starts by clearing the whole back buffer is the same picture whenever its
// commands are: one drawn over the last frame would build on it.
bool sameList(const std::vector<tDrawCommand>& a, const std::vector<tDrawCommand>& b) {
  if (a.size() != b.size() || a.empty() || a.front().kind != tDrawCommand::eKind::CLEAR) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same(a[i], b[i])) return false;
  return true;
}

// The pixels a 1:1 copy covers; other commands give nothing (their clipped drawing may sample
// differently from the whole, so they are never drawn in part).
std::optional<SDL_Rect> copiedBox(const tDrawCommand& c) {
  if (c.kind != tDrawCommand::eKind::COPY || float(c.source.w) != c.target.w || float(c.source.h) != c.target.h)
    return std::nullopt;
  return SDL_Rect{int(std::floor(c.target.x)), int(std::floor(c.target.y)), c.source.w, c.source.h};
}

// The software renderer takes a quad whose corners make an upright rectangle for a (stretched)
// copy, which clipped may sample differently; any other quad it fills as two triangles, finding
// each pixel from its own place alone, so clipped it writes inside the clip what it writes whole.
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

// Every pixel a command may touch, turned or not.
SDL_Rect boundsOf(const tDrawCommand& c) {
  if (c.kind == tDrawCommand::eKind::CLEAR) return SDL_Rect{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
  float left = c.target.x, top = c.target.y, right = c.target.x + c.target.w, bottom = c.target.y + c.target.h;
  if (c.kind == tDrawCommand::eKind::COPY_EX && c.angle != 0) {
    // Turned about a point inside or near the box: the circle through its farthest corner.
    const float cx = c.target.x + c.centre.x, cy = c.target.y + c.centre.y;
    const float radius = std::abs(c.target.w) + std::abs(c.target.h) + std::abs(c.centre.x) + std::abs(c.centre.y);
    left = cx - radius, right = cx + radius, top = cy - radius, bottom = cy + radius;
  } else if (c.kind == tDrawCommand::eKind::GEOMETRY) {
    left = top = 1e30f;
    right = bottom = -1e30f;
    for (const SDL_Vertex& v : c.corners) {
      left = std::min(left, v.position.x), right = std::max(right, v.position.x);
      top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
    }
  }
  const int x0 = int(std::floor(left)) - 1, y0 = int(std::floor(top)) - 1;
  return SDL_Rect{x0, y0, int(std::ceil(right)) + 1 - x0, int(std::ceil(bottom)) + 1 - y0};
}

void runOne(SDL_Renderer* renderer, const tDrawCommand& c) {
  if (c.kind == tDrawCommand::eKind::CLEAR) {
    SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
    SDL_RenderClear(renderer);
    return;
  }
  SDL_Texture* texture = c.texture.get();
  SDL_SetTextureBlendMode(texture, c.blend);
  SDL_SetTextureColorMod(texture, c.colour.r, c.colour.g, c.colour.b);
  SDL_SetTextureAlphaMod(texture, c.colour.a);
  switch (c.kind) {
    case tDrawCommand::eKind::COPY: SDL_RenderCopyF(renderer, texture, &c.source, &c.target); break;
    case tDrawCommand::eKind::COPY_EX:
      SDL_RenderCopyExF(renderer, texture, &c.source, &c.target, c.angle, &c.centre, SDL_RendererFlip(c.flip));
      break;
    case tDrawCommand::eKind::GEOMETRY: {
      static const int indices[6] = {0, 1, 2, 2, 3, 0};
      SDL_RenderGeometry(renderer, texture, c.corners.data(), int(c.corners.size()), indices, 6);
      break;
    }
    case tDrawCommand::eKind::CLEAR: break;
  }
}

// The renderer places a copy at its target rectangle with each coordinate truncated; only there
// does it write every pixel, and only on the processor is that sure to the pixel.
bool placesCopiesByTruncation(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

// What running a command comes to once the pictures drawn after it are known.
struct tRunPlan {
  // LAYER: the first of a run of additive copies added up on the processor, the others IN_LAYER.
  enum class eHow { WHOLE, LEFT_OUT, PARTS, LAYER, IN_LAYER };
  eHow how = eHow::WHOLE;
  std::vector<tPixelBox> parts;  // the target's showing parts, for PARTS and LAYER
  tPixelBox layerArea;           // what a LAYER covers
  std::size_t layerEnd = 0;      // the command after its run
  bool onClear = false;          // a LAYER drawn right after a clear replaces the clear colour
};

// A copy lands on whole pixels only where its target does; the box it writes then.
std::optional<tPixelBox> landedBox(const tDrawCommand& c) {
  if (c.kind != tDrawCommand::eKind::COPY || c.source.w <= 0 || c.source.h <= 0) return std::nullopt;
  const SDL_FRect& t = c.target;
  const bool whole = t.x == std::trunc(t.x) && t.y == std::trunc(t.y) && t.w == std::trunc(t.w) && t.h == std::trunc(t.h);
  if (!whole || t.w < 1 || t.h < 1 || std::abs(t.x) > 1e7f || std::abs(t.y) > 1e7f || t.w > 1e7f || t.h > 1e7f)
    return std::nullopt;
  return tPixelBox{int(t.x), int(t.y), int(t.w), int(t.h)};
}

bool sourceInsideTexture(const tDrawCommand& c) {
  int w = 0, h = 0;
  return c.texture && SDL_QueryTexture(c.texture.get(), nullptr, nullptr, &w, &h) == 0 && c.source.x >= 0 &&
         c.source.y >= 0 && c.source.x + c.source.w <= w && c.source.y + c.source.h <= h;
}

// An additive copy the processor adds up (stretched or not) is worked out from its whole box, so
// any part of it comes out as it would drawn whole.
bool addedUpOnProcessor(const tDrawCommand& c) {
  const std::optional<tPixelBox> box = landedBox(c);
  return box && AddsUpOnProcessor(c, *box);
}

// Copied without blending, a picture replaces every pixel of its box whatever lay there.
bool replacesItsBox(const tDrawCommand& c) {
  return c.blend == SDL_BLENDMODE_NONE && landedBox(c) && sourceInsideTexture(c);
}

bool oneToOne(const tDrawCommand& c) {
  return float(c.source.w) == c.target.w && float(c.source.h) == c.target.h;
}

constexpr int kLargestScratch = 4096;

// Cutting a copy into parts costs a draw call each, and a stretched one a scaling into scratch
// first: only worth it when much of the copy is hidden.
bool worthCutting(const tDrawCommand& c, const tPixelBox& box, const std::vector<tPixelBox>& parts) {
  long long showing = 0;
  for (const tPixelBox& p : parts) showing += p.area();
  if (oneToOne(c)) return showing * 4 <= box.area() * 3;
  return box.w <= kLargestScratch && box.h <= kLargestScratch && showing * 2 <= box.area();
}

// A stretched copy is scaled whole into scratch without blending (as the renderer scales one that
// crosses the target's edge, and as pictures scaled once are) and then copied 1:1 with its blend,
// so any part of it lands as the whole copy would. Its frame can be drawn in parts.
bool stretchesInScratch(const tDrawCommand& c) {
  const std::optional<tPixelBox> box = landedBox(c);
  return box && !oneToOne(c) && box->w <= kLargestScratch && box->h <= kLargestScratch && sourceInsideTexture(c);
}

// A run of additive copies the processor adds up, and the part of the target they reach.
struct tAdditiveRun {
  std::size_t start, end;
  tPixelBox area;
};

std::vector<tAdditiveRun> additiveRuns(const std::vector<tDrawCommand>& list, std::size_t from, const tPixelBox& whole) {
  std::vector<tAdditiveRun> runs;
  auto addsUp = [&](std::size_t i) { return addedUpOnProcessor(list[i]); };
  for (std::size_t i = from; i < list.size();) {
    if (!addsUp(i)) {
      ++i;
      continue;
    }
    tAdditiveRun run{i, i, {}};
    for (; run.end < list.size() && addsUp(run.end); ++run.end)
      run.area = BoxUnion(run.area, BoxIntersection(*landedBox(list[run.end]), whole));
    runs.push_back(run);
    i = run.end;
  }
  return runs;
}

void planLayer(std::vector<tRunPlan>& plans, const tAdditiveRun& run, std::vector<tPixelBox> showing,
               const std::vector<tDrawCommand>& list, std::size_t from) {
  tRunPlan& first = plans[run.start];
  first.how = tRunPlan::eHow::LAYER;
  first.parts = std::move(showing);
  first.layerArea = run.area;
  first.layerEnd = run.end;
  first.onClear = run.start > from && list[run.start - 1].kind == tDrawCommand::eKind::CLEAR;
  for (std::size_t i = run.start + 1; i < run.end; ++i) plans[i].how = tRunPlan::eHow::IN_LAYER;
}

bool reachesAny(const SDL_Rect& reach, const std::vector<SDL_Rect>& parts) {
  for (const SDL_Rect& part : parts)
    if (SDL_HasIntersection(&reach, &part)) return true;
  return false;
}

// The size of what the renderer draws into: a target texture, or the processor's back buffer.
bool targetSize(SDL_Renderer* renderer, int& width, int& height) {
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
    return SDL_QueryTexture(target, nullptr, nullptr, &width, &height) == 0;
  const SDL_Surface* back = ProcessorBackBuffer(renderer);
  if (!back) return false;
  width = back->w, height = back->h;
  return true;
}

// Hidden draws are left out and additive runs added up only on the processor's own renderer,
// drawing into a picture of known size (width x height).
bool plansShortcuts(SDL_Renderer* renderer, int& width, int& height) {
  return DrawingShortcuts() && targetSize(renderer, width, height) && placesCopiesByTruncation(renderer);
}

// Walks the commands from the last back, gathering the pixels later copies replace: a command
// wholly under them is left out, a copy mostly under them is cut to its showing parts. The
// picture stays the same to the pixel, since only pixels later overwritten are left out.
// Only commands that reach one of `within` are planned where it is given (the others are not run).
std::vector<tRunPlan> planRun(SDL_Renderer* renderer, const std::vector<tDrawCommand>& list, std::size_t from,
                              const std::vector<SDL_Rect>* within = nullptr) {
  std::vector<tRunPlan> plans(list.size());
  int width = 0, height = 0;
  if (!plansShortcuts(renderer, width, height)) return plans;
  queue.overwritten.reset(width, height);
  tOverwrittenPixels& over = queue.overwritten;
  const std::vector<tAdditiveRun> runs = additiveRuns(list, from, tPixelBox{0, 0, width, height});
  auto run = runs.rbegin();
  for (std::size_t i = list.size(); i-- > from;) {
    const tDrawCommand& c = list[i];
    tRunPlan& plan = plans[i];
    if (run != runs.rend() && i == run->end - 1) {
      // Additive copies overwrite nothing, so what hides the run's last hides all of it.
      planLayer(plans, *run, over.showingParts(run->area), list, from);
      i = run->start;
      ++run;
      continue;
    }
    const std::optional<tPixelBox> box = landedBox(c);
    const SDL_Rect reach = boundsOf(c);
    if (within && !reachesAny(reach, *within)) {
      // Not run: only what it paints over counts.
    } else if (over.hidesWhole(box ? *box : tPixelBox{reach.x, reach.y, reach.w, reach.h})) {
      plan.how = tRunPlan::eHow::LEFT_OUT;
    } else if (box && sourceInsideTexture(c)) {
      std::vector<tPixelBox> parts = over.showingParts(*box);
      if (worthCutting(c, *box, parts)) {
        plan.how = tRunPlan::eHow::PARTS;
        plan.parts = std::move(parts);
      }
    }
    if (c.kind == tDrawCommand::eKind::CLEAR)
      over.addAll();
    else if (replacesItsBox(c))
      over.add(*box);
  }
  return plans;
}

SDL_Rect toRect(const tPixelBox& b) { return SDL_Rect{b.x, b.y, b.w, b.h}; }
tPixelBox toBox(const SDL_Rect& r) { return tPixelBox{r.x, r.y, r.w, r.h}; }

// The pixels a command may change: its copied box, or every pixel it may touch.
tPixelBox reachOf(const tDrawCommand& c) {
  const std::optional<SDL_Rect> box = copiedBox(c);
  return toBox(box ? *box : boundsOf(c));
}

// A redraw in parts pays for every command once per part; past this many parts some are joined.
constexpr std::size_t kMostRedrawnParts = 8;

// Joins the two parts whose joint box takes in the fewest pixels neither holds (and any part that
// box reaches, so they stay disjoint) until few enough are left: changes far apart, such as the
// water in one corner and a chimney's smoke in another, are still drawn apart.
void joinNearestParts(std::vector<tPixelBox>& parts) {
  // Finding the nearest pair costs the square of the parts: changes scattered over many places
  // (particles everywhere) are held in one box, which mostly makes the frame drawn whole.
  constexpr std::size_t kMostPartsJoinedOneByOne = 48;
  if (parts.size() > kMostPartsJoinedOneByOne) {
    tPixelBox all;
    for (const tPixelBox& p : parts) all = BoxUnion(all, p);
    parts.assign(1, all);
  }
  while (parts.size() > kMostRedrawnParts) {
    std::size_t a = 0, b = 1;
    long long fewest = -1;
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const long long added = BoxUnion(parts[i], parts[j]).area() - parts[i].area() - parts[j].area();
        if (fewest < 0 || added < fewest) fewest = added, a = i, b = j;
      }
    tPixelBox joined = BoxUnion(parts[a], parts[b]);
    parts.erase(parts.begin() + long(b));
    parts.erase(parts.begin() + long(a));
    for (bool grew = true; grew;) {
      grew = false;
      for (std::size_t k = 0; k < parts.size(); ++k)
        if (!BoxIntersection(joined, parts[k]).empty()) {
          joined = BoxUnion(joined, parts[k]);
          parts.erase(parts.begin() + long(k));
          grew = true;
          break;
        }
    }
    parts.push_back(joined);
  }
}

// Where this frame differs from the last drawn one: the places of the commands that differ, less
// what identical opaque copies after them paint over again (there both frames end the same). The
// frames share their clear; commands are matched in order, and those without a match count as
// changed. Empty when no pixel
// changed; null where the whole frame is better drawn (most of it changed, or a command that
// would be drawn clipped is neither a plain copy, nor drawn as triangles, nor (where `addsUp`,
// the shortcuts of the processor's renderer) added up on the processor or stretched in scratch:
// clipped, a stretched or quarter-turned copy may sample differently from the whole).
std::optional<std::vector<SDL_Rect>> changedParts(const std::vector<tDrawCommand>& now,
                                                  const std::vector<tDrawCommand>& last, const SDL_Rect& whole,
                                                  bool addsUp) {
  if (now.empty() || last.empty() || now.front().kind != tDrawCommand::eKind::CLEAR || !same(now.front(), last.front()))
    return std::nullopt;
  std::size_t head = 1;
  while (head < now.size() && head < last.size() && same(now[head], last[head])) ++head;
  std::size_t tail = 0;
  while (tail < now.size() - head && tail < last.size() - head &&
         same(now[now.size() - 1 - tail], last[last.size() - 1 - tail]))
    ++tail;
  tOverwrittenPixels& over = queue.overwritten;
  tOverwrittenPixels& changed = queue.changedPixels;
  over.reset(whole.w, whole.h);
  changed.reset(whole.w, whole.h);
  // A clear after the first ignores the clip rectangle a redraw in parts relies on: such a frame
  // is drawn whole.
  auto coverWith = [&](const tDrawCommand& c) {
    if (c.kind == tDrawCommand::eKind::CLEAR) return false;
    if (replacesItsBox(c)) over.add(*landedBox(c));
    return true;
  };
  auto markChanged = [&](const tDrawCommand& c) {
    if (c.kind == tDrawCommand::eKind::CLEAR) return false;
    changed.addUncovered(reachOf(c), over);
    return true;
  };
  for (std::size_t k = 0; k < tail; ++k)
    if (!coverWith(now[now.size() - 1 - k])) return std::nullopt;
  // Matched from the back, a few places apart at most: a picture that comes or goes (a glow born,
  // a puff of smoke gone) shifts those after it, which are still the same pictures. Commands
  // matched keep their order in both frames, so what the matched ones after a command cover is
  // covered in both.
  constexpr long kFarthestShift = 32;
  const long first = long(head);
  long i = long(now.size() - tail) - 1, j = long(last.size() - tail) - 1;
  while (i >= first || j >= first) {
    if (i >= first && j >= first && same(now[i], last[j])) {
      if (!coverWith(now[i])) return std::nullopt;
      --i, --j;
      continue;
    }
    long added = 0, dropped = 0;  // how far back the other frame holds this one's command
    for (long a = 1; j >= first && a <= kFarthestShift && i - a >= first && !added; ++a)
      if (same(now[i - a], last[j])) added = a;
    for (long b = 1; i >= first && b <= kFarthestShift && j - b >= first && !dropped; ++b)
      if (same(now[i], last[j - b])) dropped = b;
    const bool onlyNow = j < first || (i >= first && added && (!dropped || added <= dropped));
    const bool onlyLast = !onlyNow && (i < first || dropped);
    if (!onlyLast && !markChanged(now[i--])) return std::nullopt;
    if (!onlyNow && !markChanged(last[j--])) return std::nullopt;
  }
  std::vector<tPixelBox> parts = changed.coveredParts(tPixelBox{0, 0, whole.w, whole.h});
  joinNearestParts(parts);
  long long area = 0;
  for (const tPixelBox& p : parts) area += p.area();
  if (area * 4 > (long long)whole.w * whole.h * 3) return std::nullopt;
  std::vector<SDL_Rect> rects;
  for (const tPixelBox& p : parts) rects.push_back(toRect(p));
  for (std::size_t i = 1; i < now.size(); ++i)
    if (!copiedBox(now[i]) && !drawnAsTriangles(now[i]) &&
        !(addsUp && (addedUpOnProcessor(now[i]) || stretchesInScratch(now[i]))) && reachesAny(boundsOf(now[i]), rects))
      return std::nullopt;
  return rects;
}

// The part `part` of a copy's box, copied 1:1 from `texture` whose (0, 0) lies at `origin`.
void copyPart(SDL_Renderer* renderer, tDrawCommand c, const tPixelBox& part, SDL_Point origin) {
  c.source = SDL_Rect{origin.x + part.x, origin.y + part.y, part.w, part.h};
  c.target = SDL_FRect{float(part.x), float(part.y), float(part.w), float(part.h)};
  runOne(renderer, c);
}

// Pictures that grow a little every frame (glows) must not make a new texture every frame.
int roomFor(int size) { return (size + 255) / 256 * 256; }

// A texture of the format asked for, at least width x height, to stretch pictures into.
SDL_Texture* scratchFor(SDL_Renderer* renderer, Uint32 format, int width, int height) {
  int w = 0, h = 0;
  Uint32 has = 0;
  SDL_Texture* scratch = queue.scratch.get();
  if (scratch && SDL_QueryTexture(scratch, &has, nullptr, &w, &h) == 0 && has == format && w >= width && h >= height)
    return scratch;
  w = std::max(w, roomFor(width)), h = std::max(h, roomFor(height));
  queue.scratch.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h), SDL_DestroyTexture);
  return queue.scratch.get();
}

// A stretched copy shown in parts: stretched whole into scratch without blending, as the renderer
// itself does for a copy that crosses the target's edge, then copied 1:1 part by part with its
// blend and colour. False (nothing drawn) when there is no scratch to draw into.
bool runStretchedInParts(SDL_Renderer* renderer, const tDrawCommand& c, const tRunPlan& plan) {
  const std::optional<tPixelBox> box = landedBox(c);
  Uint32 format = 0;
  if (!box || SDL_QueryTexture(c.texture.get(), &format, nullptr, nullptr, nullptr) != 0) return false;
  SDL_Texture* back = SDL_GetRenderTarget(renderer);
  // Changing the target drops the clip rectangle; a partial redraw needs it back.
  const bool clipped = SDL_RenderIsClipEnabled(renderer);
  SDL_Rect clip{0, 0, 0, 0};
  SDL_RenderGetClipRect(renderer, &clip);
  SDL_Texture* scratch = scratchFor(renderer, format, box->w, box->h);
  if (!scratch || SDL_SetRenderTarget(renderer, scratch) != 0) return false;
  tDrawCommand stretch = c;
  stretch.blend = SDL_BLENDMODE_NONE;
  stretch.colour = SDL_Color{255, 255, 255, 255};
  stretch.target = SDL_FRect{0, 0, float(box->w), float(box->h)};
  runOne(renderer, stretch);
  SDL_SetRenderTarget(renderer, back);
  if (clipped) SDL_RenderSetClipRect(renderer, &clip);
  tDrawCommand piece = c;
  piece.texture = queue.scratch;
  for (const tPixelBox& part : plan.parts) copyPart(renderer, piece, part, SDL_Point{-box->x, -box->y});
  return true;
}

// A streaming texture of at least width x height for added-up layers.
SDL_Texture* layerTexture(SDL_Renderer* renderer, int width, int height) {
  int w = 0, h = 0;
  SDL_Texture* layer = queue.layer.get();
  if (layer && SDL_QueryTexture(layer, nullptr, nullptr, &w, &h) == 0 && w >= width && h >= height) return layer;
  w = std::max(w, roomFor(width)), h = std::max(h, roomFor(height));
  queue.layer.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h),
                    SDL_DestroyTexture);
  return queue.layer.get();
}

// The copies of an added-up run, each with the box it lands on.
std::vector<tAddedCopy> addedCopiesOf(const std::vector<tDrawCommand>& list, std::size_t start, const tRunPlan& plan) {
  std::vector<tAddedCopy> copies;
  for (std::size_t i = start; i < plan.layerEnd; ++i) copies.push_back({&list[i], *landedBox(list[i])});
  return copies;
}

// The run's pictures added up straight into the processor's back buffer: onto the clear colour
// where the run follows the clear, onto what lies there otherwise (saturating sums come out the
// same either way). False, with nothing drawn, where its pixels cannot be written here.
bool runLayerInBackBuffer(SDL_Renderer* renderer, const std::vector<tDrawCommand>& list, std::size_t start,
                          const tRunPlan& plan, const std::vector<tPixelBox>& parts) {
  SDL_Surface* back = ProcessorBackBuffer(renderer);
  if (!back || SDL_MUSTLOCK(back) || back->format->BytesPerPixel != sizeof(tPixel)) return false;
  SDL_RenderFlush(renderer);
  const tLayerPixels layer{static_cast<tPixel*>(back->pixels), back->pitch / int(sizeof(tPixel)),
                           tPixelBox{0, 0, back->w, back->h}};
  if (plan.onClear) {
    const SDL_Color clear = list[start - 1].colour;
    const tPixel base = SDL_MapRGB(back->format, clear.r, clear.g, clear.b);
    for (const tPixelBox& part : parts)
      for (int y = part.y; y < part.y + part.h; ++y) std::fill_n(layer.at(part.x, y), part.w, base);
  }
  const std::vector<tAddedCopy> copies = addedCopiesOf(list, start, plan);
  AddCopiesUp(layer, copies, parts, queue.stretchedPixels);
  return true;
}

// The run's pictures added up over its showing parts (those inside `within` when given), onto the
// clear colour (then copied over it) or onto black (then added); false, with nothing drawn, when
// there is no texture for it.
bool runLayer(SDL_Renderer* renderer, const std::vector<tDrawCommand>& list, std::size_t start, const tRunPlan& plan,
              const tPixelBox* within) {
  std::vector<tPixelBox> parts;
  for (const tPixelBox& p : plan.parts) {
    const tPixelBox part = within ? BoxIntersection(p, *within) : p;
    if (!part.empty()) parts.push_back(part);
  }
  if (parts.empty()) return true;
  if (runLayerInBackBuffer(renderer, list, start, plan, parts)) return true;
  const tPixelBox area = within ? BoxIntersection(plan.layerArea, *within) : plan.layerArea;
  SDL_Texture* texture = layerTexture(renderer, area.w, area.h);
  if (!texture) return false;
  const SDL_Color clear = start > 0 ? list[start - 1].colour : SDL_Color{0, 0, 0, 255};
  const tPixel base = plan.onClear ? makePixel(255, clear.r, clear.g, clear.b) : makePixel(255, 0, 0, 0);
  std::vector<tPixel>& layer = queue.layerPixels;
  // Room for the whole target at once: fresh memory every frame would fault its pages in again.
  int targetW = 0, targetH = 0;
  targetSize(renderer, targetW, targetH);
  layer.reserve(std::max(std::size_t(area.w) * area.h, std::size_t(targetW) * std::size_t(targetH)));
  layer.assign(std::size_t(area.w) * area.h, base);
  const std::vector<tAddedCopy> copies = addedCopiesOf(list, start, plan);
  AddCopiesUp(tLayerPixels{layer.data(), area.w, area}, copies, parts, queue.stretchedPixels);
  const SDL_Rect all{0, 0, area.w, area.h};
  if (SDL_UpdateTexture(texture, &all, layer.data(), area.w * int(sizeof(tPixel))) != 0) return false;
  tDrawCommand piece;
  piece.kind = tDrawCommand::eKind::COPY;
  piece.texture = queue.layer;
  piece.blend = plan.onClear ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_ADD;
  piece.colour = SDL_Color{255, 255, 255, 255};
  for (const tPixelBox& part : parts) copyPart(renderer, piece, part, SDL_Point{-area.x, -area.y});
  return true;
}

// A 1:1 copy the processor draws straight into the back buffer, inside `parts`, as SDL would
// draw it; false, with nothing drawn, where SDL must draw it.
bool copiedOnProcessor(SDL_Renderer* renderer, const tDrawCommand& c, const std::vector<tPixelBox>& parts) {
  SDL_Surface* back = ProcessorBackBuffer(renderer);
  if (!back || !DrawingShortcuts() || c.kind != tDrawCommand::eKind::COPY || !oneToOne(c)) return false;
  const std::optional<tPixelBox> box = landedBox(c);
  if (!box) return false;
  SDL_RenderFlush(renderer);
  return CopyOnProcessor(back, c.texture.get(), c.source, SDL_Point{box->x, box->y}, c.blend, c.colour, parts);
}

// `within`: the part of the target being redrawn, when the frame is drawn in parts.
void runPlanned(SDL_Renderer* renderer, const std::vector<tDrawCommand>& list, std::size_t i, const tRunPlan& plan,
                const tPixelBox* within = nullptr) {
  const tDrawCommand& c = list[i];
  switch (plan.how) {
    case tRunPlan::eHow::IN_LAYER: return;
    case tRunPlan::eHow::LAYER:
      if (runLayer(renderer, list, i, plan, within)) {
        CountShortcut(EShortcut::ADDED_UP);
        return;
      }
      // No layer: the run is drawn copy by copy.
      for (std::size_t k = i; k < plan.layerEnd; ++k) runOne(renderer, list[k]);
      return;
    case tRunPlan::eHow::LEFT_OUT: CountShortcut(EShortcut::LEFT_OUT); return;
    case tRunPlan::eHow::PARTS: {
      tRunPlan inside = plan;
      if (within) {
        inside.parts.clear();
        for (const tPixelBox& p : plan.parts)
          if (const tPixelBox part = BoxIntersection(p, *within); !part.empty()) inside.parts.push_back(part);
      }
      if (copiedOnProcessor(renderer, c, inside.parts)) {
        CountShortcut(EShortcut::CUT);
        return;
      }
      if (oneToOne(c)) {
        const tPixelBox box = *landedBox(c);
        for (const tPixelBox& part : inside.parts)
          copyPart(renderer, c, part, SDL_Point{c.source.x - box.x, c.source.y - box.y});
        CountShortcut(EShortcut::CUT);
        return;
      }
      if (runStretchedInParts(renderer, c, inside)) {
        CountShortcut(EShortcut::CUT);
        return;
      }
      break;
    }
    case tRunPlan::eHow::WHOLE:
      // The copy is clipped to its own box (and the back buffer) there.
      if (copiedOnProcessor(renderer, c, {within ? *within : tPixelBox{0, 0, 1 << 20, 1 << 20}})) return;
      // Drawn in a part of the frame, a stretched copy must sample as it does whole.
      if (within && stretchesInScratch(c)) {
        tRunPlan inside;
        if (const tPixelBox part = BoxIntersection(*landedBox(c), *within); !part.empty()) inside.parts.push_back(part);
        if (inside.parts.empty() || runStretchedInParts(renderer, c, inside)) return;
      }
      break;
  }
  runOne(renderer, c);
}

// Draws the frame into the parts that changed only; the rest of the back buffer already holds it.
bool redrawChangedParts(SDL_Renderer* renderer) {
  SDL_Rect whole{0, 0, 0, 0};
  if (!targetSize(renderer, whole.w, whole.h)) return false;
  int width = 0, height = 0;
  const bool addsUp = plansShortcuts(renderer, width, height);
  std::optional<std::vector<SDL_Rect>> parts = changedParts(queue.current, queue.lastDrawn, whole, addsUp);
  if (!parts) return false;
  const SDL_Color& clear = queue.current.front().colour;
  // What later pictures hide is left out here too: the plan holds for every pixel of the frame.
  const std::vector<tRunPlan> plans = planRun(renderer, queue.current, 0, &*parts);
  for (const SDL_Rect& part : *parts) {
    const tPixelBox within = toBox(part);
    SDL_RenderSetClipRect(renderer, &part);
    // A clear ignores the clip rectangle, so the cleared part is filled instead, unless later
    // pictures cover every pixel of the frame.
    if (plans.front().how != tRunPlan::eHow::LEFT_OUT) {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
      SDL_RenderFillRect(renderer, &part);
    }
    for (std::size_t i = 1; i < queue.current.size(); ++i) {
      const tRunPlan& plan = plans[i];
      // A run added up on the processor is drawn by its first command, over the whole run's area.
      const SDL_Rect reach = plan.how == tRunPlan::eHow::LAYER ? toRect(plan.layerArea) : boundsOf(queue.current[i]);
      if (plan.how != tRunPlan::eHow::IN_LAYER && SDL_HasIntersection(&reach, &part))
        runPlanned(renderer, queue.current, i, plan, &within);
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  queue.drawnInParts = true;
  queue.redrawnParts = std::move(*parts);
  queue.run = queue.current.size();
  return true;
}

// The back buffer's pixels, or none.
std::vector<Uint32> readTarget(SDL_Renderer* renderer, int width, int height) {
  std::vector<Uint32> pixels(std::size_t(width) * std::size_t(height));
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) pixels.clear();
  return pixels;
}

// Draws the frame so far whole into a texture of its own and compares it with the back buffer,
// just drawn in parts.
void checkAgainstWhole(SDL_Renderer* renderer) {
  SDL_Texture* back = SDL_GetRenderTarget(renderer);
  const SDL_Surface* processorBack = ProcessorBackBuffer(renderer);
  int width = 0, height = 0;
  Uint32 format = processorBack ? processorBack->format->format : 0;
  if (!targetSize(renderer, width, height) || (back && SDL_QueryTexture(back, &format, nullptr, nullptr, nullptr) != 0))
    return;
  const std::vector<Uint32> partly = readTarget(renderer, width, height);
  tSharedTexture whole(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height), SDL_DestroyTexture);
  if (partly.empty() || !whole || SDL_SetRenderTarget(renderer, whole.get()) != 0) return;
  const std::vector<tRunPlan> plans = planRun(renderer, queue.current, 0);
  for (std::size_t i = 0; i < queue.current.size(); ++i) runPlanned(renderer, queue.current, i, plans[i]);
  const std::vector<Uint32> drawn = readTarget(renderer, width, height);
  SDL_SetRenderTarget(renderer, back);
  ++partialFrameChecks.checked;
  if (drawn != partly) ++partialFrameChecks.differing;
}

// An empty list for the next frame, nothing of it drawn yet.
void startNextFrame() {
  queue.current.clear();
  queue.run = 0;
  queue.changed = false;
  queue.drawnWhole = false;
  queue.drawnInParts = false;
  queue.redrawnParts.clear();
}

}  // namespace

void QueueDraw(tDrawCommand command) {
  if (drawRecordingOn) return RecordDraw(command);
  queue.current.push_back(std::move(command));
}

void RunQueuedDraws(SDL_Renderer* renderer) {
  if (queue.run == queue.current.size()) return;
  if (queue.run == 0 && queue.backBufferHoldsLast && sameList(queue.current, queue.lastDrawn)) {
    queue.run = queue.current.size();
    return;
  }
  queue.changed = true;
  if (queue.run == 0 && queue.backBufferHoldsLast && redrawChangedParts(renderer)) {
    if (checkingPartialFrames) checkAgainstWhole(renderer);
    return;
  }
  queue.drawnWhole = true;
  const std::vector<tRunPlan> plans = planRun(renderer, queue.current, queue.run);
  for (; queue.run < queue.current.size(); ++queue.run) runPlanned(renderer, queue.current, queue.run, plans[queue.run]);
}

tFrameChange EndQueuedFrame(SDL_Renderer* renderer) {
  RunQueuedDraws(renderer);
  tFrameChange change;
  change.changed = queue.changed || !sameList(queue.current, queue.lastDrawn);
  // A frame that differs without having been drawn (an empty list) is taken as whole; one drawn
  // in parts where no pixel changed shows nothing new.
  change.whole = change.changed && (queue.drawnWhole || !queue.drawnInParts);
  if (!change.whole) change.parts.swap(queue.redrawnParts);
  if (!change.whole && change.parts.empty()) change.changed = false;
  queue.lastDrawn.swap(queue.current);
  startNextFrame();
  queue.backBufferHoldsLast = true;
  return change;
}

void DiscardQueuedFrame() {
  if (queue.run > 0) queue.backBufferHoldsLast = false;
  startNextFrame();
}

void ForgetDrawnFrame() { queue.backBufferHoldsLast = false; }

void DropQueuedDraws() {
  queue = tQueue();
}

void SetPartialFrameCheck(bool on) { checkingPartialFrames = on; }

tPartialFrameChecks PartialFrameChecks() { return partialFrameChecks; }

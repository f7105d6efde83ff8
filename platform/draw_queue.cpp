// The frame's command list, the last drawn frame's list beside it, and running them.
#include "platform/draw_queue.h"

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
  SDL_Rect redrawnArea{0, 0, 0, 0};  // where it was drawn when only its changed part was
};

tQueue queue;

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

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

// Where this frame differs from the last drawn one, when only a few plain copies changed (a
// blinking caret, the pointer): the frames share their start and end, and every command that
// reaches the changed area is a plain copy. Null where the whole frame must be drawn.
std::optional<SDL_Rect> changedArea(const std::vector<tDrawCommand>& now, const std::vector<tDrawCommand>& last,
                                    const SDL_Rect& whole) {
  if (now.empty() || last.empty() || now.front().kind != tDrawCommand::eKind::CLEAR || !same(now.front(), last.front()))
    return std::nullopt;
  std::size_t head = 1;
  while (head < now.size() && head < last.size() && same(now[head], last[head])) ++head;
  std::size_t tail = 0;
  while (tail < now.size() - head && tail < last.size() - head &&
         same(now[now.size() - 1 - tail], last[last.size() - 1 - tail]))
    ++tail;
  SDL_Rect area{0, 0, 0, 0};
  for (const auto* list : {&now, &last})
    for (std::size_t i = head; i < list->size() - tail; ++i) {
      const std::optional<SDL_Rect> box = copiedBox((*list)[i]);
      if (!box) return std::nullopt;
      area = unite(area, *box);
    }
  SDL_Rect inside;
  if (!SDL_IntersectRect(&area, &whole, &inside)) return SDL_Rect{0, 0, 0, 0};
  if (inside.w * inside.h * 4 > whole.w * whole.h) return std::nullopt;
  for (std::size_t i = 1; i < now.size(); ++i) {
    const SDL_Rect reach = boundsOf(now[i]);
    if (!copiedBox(now[i]) && SDL_HasIntersection(&reach, &inside)) return std::nullopt;
  }
  return inside;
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

// Whether the copies right after position `from` overwrite the whole target without blending, so
// a clear before them changes no pixel that stays: a row of opaque pictures, each as tall as the
// target (the menu's sky). Only on a renderer that places copies by truncation.
bool overwrittenWhole(SDL_Renderer* renderer, const std::vector<tDrawCommand>& list, std::size_t from) {
  if (from >= list.size() || list[from].kind != tDrawCommand::eKind::COPY || !placesCopiesByTruncation(renderer))
    return false;
  SDL_Rect whole{0, 0, 0, 0};
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (!target || SDL_QueryTexture(target, nullptr, nullptr, &whole.w, &whole.h) != 0) return false;
  std::vector<std::pair<int, int>> spans;
  for (std::size_t i = from; i < list.size(); ++i) {
    const tDrawCommand& c = list[i];
    if (c.kind != tDrawCommand::eKind::COPY || c.blend != SDL_BLENDMODE_NONE) break;
    const int x = int(c.target.x), y = int(c.target.y), w = int(c.target.w), h = int(c.target.h);
    if (y > 0 || y + h < whole.h) break;
    spans.emplace_back(x, x + w);
  }
  std::sort(spans.begin(), spans.end());
  int coveredTo = 0;
  for (const auto& [left, right] : spans) {
    if (left > coveredTo) break;
    coveredTo = std::max(coveredTo, right);
  }
  return coveredTo >= whole.w;
}

// Draws the frame into the part that changed only; the rest of the back buffer already holds it.
bool redrawChangedArea(SDL_Renderer* renderer) {
  SDL_Rect whole{0, 0, 0, 0};
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (!target || SDL_QueryTexture(target, nullptr, nullptr, &whole.w, &whole.h) != 0) return false;
  const std::optional<SDL_Rect> area = changedArea(queue.current, queue.lastDrawn, whole);
  if (!area) return false;
  if (area->w > 0 && area->h > 0) {
    SDL_RenderSetClipRect(renderer, &*area);
    // A clear ignores the clip rectangle, so the cleared part is filled instead.
    const SDL_Color& clear = queue.current.front().colour;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer, &*area);
    for (std::size_t i = 1; i < queue.current.size(); ++i) runOne(renderer, queue.current[i]);
    SDL_RenderSetClipRect(renderer, nullptr);
  }
  queue.redrawnArea = unite(queue.redrawnArea, *area);
  queue.run = queue.current.size();
  return true;
}

}  // namespace

void QueueDraw(tDrawCommand command) { queue.current.push_back(std::move(command)); }

void RunQueuedDraws(SDL_Renderer* renderer) {
  if (queue.run == queue.current.size()) return;
  if (queue.run == 0 && queue.backBufferHoldsLast && sameList(queue.current, queue.lastDrawn)) {
    queue.run = queue.current.size();
    return;
  }
  queue.changed = true;
  if (queue.run == 0 && queue.backBufferHoldsLast && redrawChangedArea(renderer)) return;
  queue.drawnWhole = true;
  for (; queue.run < queue.current.size(); ++queue.run) {
    const tDrawCommand& c = queue.current[queue.run];
    if (c.kind == tDrawCommand::eKind::CLEAR && overwrittenWhole(renderer, queue.current, queue.run + 1)) continue;
    runOne(renderer, c);
  }
}

tFrameChange EndQueuedFrame(SDL_Renderer* renderer) {
  RunQueuedDraws(renderer);
  tFrameChange change;
  change.changed = queue.changed || !sameList(queue.current, queue.lastDrawn);
  // A frame that differs without having drawn anything (an empty list) is taken as whole.
  change.whole = change.changed && (queue.drawnWhole || queue.redrawnArea.w <= 0);
  change.area = change.whole ? SDL_Rect{0, 0, 0, 0} : queue.redrawnArea;
  queue.lastDrawn.swap(queue.current);
  queue.current.clear();
  queue.run = 0;
  queue.changed = false;
  queue.drawnWhole = false;
  queue.redrawnArea = SDL_Rect{0, 0, 0, 0};
  queue.backBufferHoldsLast = true;
  return change;
}

void DiscardQueuedFrame() {
  if (queue.run > 0) queue.backBufferHoldsLast = false;
  queue.current.clear();
  queue.run = 0;
  queue.changed = false;
  queue.drawnWhole = false;
  queue.redrawnArea = SDL_Rect{0, 0, 0, 0};
}

void ForgetDrawnFrame() { queue.backBufferHoldsLast = false; }

void DropQueuedDraws() {
  queue = tQueue();
}

// The frame's command list, the last drawn frame's list beside it, and running them.
#include "platform/draw_queue.h"

#include <vector>

namespace {

struct tQueue {
  std::vector<tDrawCommand> current;
  std::vector<tDrawCommand> lastDrawn;
  std::size_t run = 0;             // commands of `current` already in the back buffer
  bool backBufferHoldsLast = false;  // the back buffer shows `lastDrawn` run whole
  bool changed = false;            // this frame drew something not in `lastDrawn`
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

}  // namespace

void QueueDraw(tDrawCommand command) { queue.current.push_back(std::move(command)); }

void RunQueuedDraws(SDL_Renderer* renderer) {
  if (queue.run == queue.current.size()) return;
  if (queue.run == 0 && queue.backBufferHoldsLast && sameList(queue.current, queue.lastDrawn)) {
    queue.run = queue.current.size();
    return;
  }
  queue.changed = true;
  for (; queue.run < queue.current.size(); ++queue.run) runOne(renderer, queue.current[queue.run]);
}

bool EndQueuedFrame(SDL_Renderer* renderer) {
  RunQueuedDraws(renderer);
  const bool changed = queue.changed || !sameList(queue.current, queue.lastDrawn);
  queue.lastDrawn.swap(queue.current);
  queue.current.clear();
  queue.run = 0;
  queue.changed = false;
  queue.backBufferHoldsLast = true;
  return changed;
}

void DiscardQueuedFrame() {
  if (queue.run > 0) queue.backBufferHoldsLast = false;
  queue.current.clear();
  queue.run = 0;
  queue.changed = false;
}

void ForgetDrawnFrame() { queue.backBufferHoldsLast = false; }

void DropQueuedDraws() {
  queue = tQueue();
}

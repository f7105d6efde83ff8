// The frame's command list, the last drawn frame's list beside it, and running them: whole, only
// where the frame changed, or once more whole on the side to check a frame drawn in parts.
#include "platform/draw_queue.h"

#include "platform/display_internal.h"
#include "platform/draw_queue_changes.h"
#include "platform/draw_queue_commands.h"
#include "platform/draw_queue_hidden.h"
#include "platform/draw_queue_plan.h"
#include "platform/draw_queue_run.h"
#include "platform/draw_record.h"

#include <optional>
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
};

tQueue queue;

bool checkingPartialFrames = false;
tPartialFrameChecks partialFrameChecks;

// Draws the frame into the parts that changed only; the rest of the back buffer already holds it.
bool redrawChangedParts(SDL_Renderer* renderer) {
  SDL_Rect whole{0, 0, 0, 0};
  if (!targetSize(renderer, whole.w, whole.h)) return false;
  int width = 0, height = 0;
  const bool addsUp = plansShortcuts(renderer, width, height);
  std::optional<std::vector<SDL_Rect>> parts =
      changedParts(queue.current, queue.lastDrawn, whole, addsUp, queue.overwritten, queue.changedPixels);
  if (!parts) return false;
  const SDL_Color& clear = queue.current.front().colour;
  // What later pictures hide is left out here too: the plan holds for every pixel of the frame.
  const std::vector<tRunPlan> plans = planRun(renderer, queue.current, 0, queue.overwritten, &*parts);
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
  const std::vector<tRunPlan> plans = planRun(renderer, queue.current, 0, queue.overwritten);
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
  if (queue.run == 0 && queue.backBufferHoldsLast && sameCommandList(queue.current, queue.lastDrawn)) {
    queue.run = queue.current.size();
    return;
  }
  queue.changed = true;
  if (queue.run == 0 && queue.backBufferHoldsLast && redrawChangedParts(renderer)) {
    if (checkingPartialFrames) checkAgainstWhole(renderer);
    return;
  }
  queue.drawnWhole = true;
  const std::vector<tRunPlan> plans = planRun(renderer, queue.current, queue.run, queue.overwritten);
  for (; queue.run < queue.current.size(); ++queue.run) runPlanned(renderer, queue.current, queue.run, plans[queue.run]);
}

tFrameChange EndQueuedFrame(SDL_Renderer* renderer) {
  RunQueuedDraws(renderer);
  tFrameChange change;
  change.changed = queue.changed || !sameCommandList(queue.current, queue.lastDrawn);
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
  dropKeptForRuns();
}

void SetPartialFrameCheck(bool on) { checkingPartialFrames = on; }

tPartialFrameChecks PartialFrameChecks() { return partialFrameChecks; }


// Planning a frame's commands from the last back, and which renderers it is done for.
#include "platform/draw_queue_plan.h"

#include "platform/display_internal.h"
#include "platform/draw_queue_commands.h"
#include "platform/renderer_choice.h"

#include <optional>
#include <string_view>
#include <utility>

namespace {

// The renderer places a copy at its target rectangle with each coordinate truncated; only there
// does it write every pixel, and only on the processor is that sure to the pixel.
bool placesCopiesByTruncation(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == SOFTWARE_RENDER_DRIVER;
}

// Cutting a copy into parts costs a draw call each, and a stretched one a scaling into scratch
// first: only worth it when much of the copy is hidden.
bool worthCutting(const tDrawCommand& c, const tPixelBox& box, const std::vector<tPixelBox>& parts) {
  long long showing = 0;
  for (const tPixelBox& p : parts) showing += p.area();
  if (oneToOne(c)) return showing * 4 <= box.area() * 3;
  return box.w <= kLargestScratch && box.h <= kLargestScratch && showing * 2 <= box.area();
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

}  // namespace

bool targetSize(SDL_Renderer* renderer, int& width, int& height) {
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
    return SDL_QueryTexture(target, nullptr, nullptr, &width, &height) == 0;
  const SDL_Surface* back = ProcessorBackBuffer(renderer);
  if (!back) return false;
  width = back->w, height = back->h;
  return true;
}
bool plansShortcuts(SDL_Renderer* renderer, int& width, int& height) {
  return DrawingShortcuts() && targetSize(renderer, width, height) && placesCopiesByTruncation(renderer);
}
std::vector<tRunPlan> planRun(SDL_Renderer* renderer, const std::vector<tDrawCommand>& list, std::size_t from,
                              tOverwrittenPixels& over, const std::vector<SDL_Rect>* within) {
  std::vector<tRunPlan> plans(list.size());
  int width = 0, height = 0;
  if (!plansShortcuts(renderer, width, height)) return plans;
  over.reset(width, height);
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

// Running planned commands, with the scratch and layer textures kept from frame to frame.
#include "platform/draw_queue_run.h"

#include "platform/display_internal.h"
#include "platform/draw_queue_commands.h"
#include "platform/draw_queue_light.h"
#include "platform/processor_copy.h"

#include <algorithm>
#include <optional>

namespace {

// Kept between frames so that no frame makes them anew.
struct tKeptForRuns {
  tSharedTexture scratch;          // stretched pictures shown in parts go through it
  tSharedTexture layer;            // additive copies added up on the processor land in it
  std::vector<tPixel> layerPixels;
  std::vector<tPixel> stretchedPixels;
};

tKeptForRuns kept;

}  // namespace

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

namespace {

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
  SDL_Texture* scratch = kept.scratch.get();
  if (scratch && SDL_QueryTexture(scratch, &has, nullptr, &w, &h) == 0 && has == format && w >= width && h >= height)
    return scratch;
  w = std::max(w, roomFor(width)), h = std::max(h, roomFor(height));
  kept.scratch.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h), SDL_DestroyTexture);
  return kept.scratch.get();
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
  piece.texture = kept.scratch;
  for (const tPixelBox& part : plan.parts) copyPart(renderer, piece, part, SDL_Point{-box->x, -box->y});
  return true;
}

// A streaming texture of at least width x height for added-up layers.
SDL_Texture* layerTexture(SDL_Renderer* renderer, int width, int height) {
  int w = 0, h = 0;
  SDL_Texture* layer = kept.layer.get();
  if (layer && SDL_QueryTexture(layer, nullptr, nullptr, &w, &h) == 0 && w >= width && h >= height) return layer;
  w = std::max(w, roomFor(width)), h = std::max(h, roomFor(height));
  kept.layer.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h),
                    SDL_DestroyTexture);
  return kept.layer.get();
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
  AddCopiesUp(layer, copies, parts, kept.stretchedPixels);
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
  std::vector<tPixel>& layer = kept.layerPixels;
  // Room for the whole target at once: fresh memory every frame would fault its pages in again.
  int targetW = 0, targetH = 0;
  targetSize(renderer, targetW, targetH);
  layer.reserve(std::max(std::size_t(area.w) * area.h, std::size_t(targetW) * std::size_t(targetH)));
  layer.assign(std::size_t(area.w) * area.h, base);
  const std::vector<tAddedCopy> copies = addedCopiesOf(list, start, plan);
  AddCopiesUp(tLayerPixels{layer.data(), area.w, area}, copies, parts, kept.stretchedPixels);
  const SDL_Rect all{0, 0, area.w, area.h};
  if (SDL_UpdateTexture(texture, &all, layer.data(), area.w * int(sizeof(tPixel))) != 0) return false;
  tDrawCommand piece;
  piece.kind = tDrawCommand::eKind::COPY;
  piece.texture = kept.layer;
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
  if (!CopyOnProcessor(back, c.texture.get(), c.source, SDL_Point{box->x, box->y}, c.blend, c.colour, parts))
    return false;
  CountShortcut(EShortcut::COPIED);
  return true;
}

}  // namespace

void runPlanned(SDL_Renderer* renderer, const std::vector<tDrawCommand>& list, std::size_t i, const tRunPlan& plan,
                const tPixelBox* within) {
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

void dropKeptForRuns() { kept = tKeptForRuns(); }

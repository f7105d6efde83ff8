// Drawing images, rectangles and lines into the back buffer in the drawing state in force.
// Upright quads are copied (RenderCopy/RenderCopyEx), turned ones drawn as two triangles.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display_internal.h"
#include "platform/draw_queue.h"
#include "platform/draw_queue_hidden.h"
#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "platform/texture_cache.h"

namespace {

// How a blend mode is put to the renderer: its SDL blend, which texture kind, which vertex colour.
struct tBlendRecipe {
  SDL_BlendMode sdlBlend = SDL_BLENDMODE_BLEND;
  ETextureKind kind = ETextureKind::PLAIN;
  SDL_Color colour{255, 255, 255, 255};
  int threshold = 128;
  bool drawsNothing = false;
};

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 255.f))); }

tBlendRecipe recipeFor(EBlend blend) {
  int r, g, b;
  GetDrawColour(r, g, b);
  const float a = GetDrawAlpha();
  tBlendRecipe recipe;
  recipe.colour = SDL_Color{Uint8(r), Uint8(g), Uint8(b), channel(a * 255.f)};
  switch (blend) {
    case EBlend::SOLID:
      recipe.sdlBlend = SDL_BLENDMODE_NONE;
      recipe.colour.a = 255;
      break;
    case EBlend::ALPHA: recipe.sdlBlend = SDL_BLENDMODE_BLEND; break;
    case EBlend::LIGHT: recipe.sdlBlend = SDL_BLENDMODE_ADD; break;
    case EBlend::SHADE:
      // dst * src where opaque, untouched where transparent: multiply over premultiplied colour.
      recipe.sdlBlend = SDL_BLENDMODE_MUL;
      recipe.kind = ETextureKind::PREMULTIPLIED;
      recipe.colour = SDL_Color{channel(r * a), channel(g * a), channel(b * a), channel(a * 255.f)};
      break;
    case EBlend::MASK: {
      // An alpha test at one half of texture alpha times draw alpha: a texture whose alpha is
      // already 0 or 255 at the matching threshold, drawn without partial blending.
      recipe.sdlBlend = SDL_BLENDMODE_BLEND;
      recipe.kind = ETextureKind::THRESHOLDED;
      recipe.colour.a = 255;
      // Texture alpha times draw alpha must reach one half: 127.5 of 255, so 128 at full alpha.
      if (a * 255.f < 127.5f) {
        recipe.drawsNothing = true;
      } else {
        recipe.threshold = int(std::ceil(127.5f / a - 1e-4f));
      }
      break;
    }
  }
  // Blended or added at no alpha, a picture leaves every pixel as it was; the night sky of a card
  // level stands at alpha 0 for the whole level and would be blended over the window every frame.
  if ((blend == EBlend::ALPHA || blend == EBlend::LIGHT) && recipe.colour.a == 0) recipe.drawsNothing = true;
  return recipe;
}

// The drawing state's placement of the local rectangle (x0, y0, w, h) at (x, y), as one quad.
struct tQuad {
  tPlacement placement;
  float x0, y0, w, h;
};

// A quad that stays an upright rectangle on the display (turned by a multiple of a right angle
// on square pixels, or not at all) goes through RenderCopyEx, which every renderer maps
// texel-exactly; the software renderer's own rotation shrinks other angles, so they go as triangles.
bool copiesUpright(const SDL_Rect& source, float sx, float sy, float sw, float sh) {
  const bool turned = std::fmod(GetDrawRotation(), 360.f) != 0;
  const bool rightAngle = std::fmod(GetDrawRotation(), 90.f) == 0;
  const bool squarePixels = std::abs(PhysicalPerVirtualX() - PhysicalPerVirtualY()) < 1e-4f;
  return (!turned || (rightAngle && squarePixels)) && float(source.x) == sx && float(source.y) == sy &&
         float(source.w) == sw && float(source.h) == sh;
}

// The first display pixel at or after an edge lying at v pixels: a pixel belongs to a quad when
// its centre lies inside it. Rounding each edge by itself gives two quads that share an edge the
// same pixel there, so stretched pieces laid edge to edge meet without a gap or an overlap;
// rounding a quad's position and size apart (as the software renderer does) leaves gaps.
float pixelEdge(float v) { return std::ceil(v - 0.5f); }

// The pixel box of a quad that stays upright (unturned, mirrored or half turned): each edge is
// the rounded image of a virtual edge, summed in virtual units as callers lay their pieces out.
SDL_FRect uprightBox(const tQuad& quad, float px, float py) {
  float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
  for (float lx : {quad.x0, quad.x0 + quad.w}) {
    for (float ly : {quad.y0, quad.y0 + quad.h}) {
      const tPoint v = quad.placement.toVirtual(lx, ly);
      left = std::min(left, v.x);
      right = std::max(right, v.x);
      top = std::min(top, v.y);
      bottom = std::max(bottom, v.y);
    }
  }
  const float x0 = pixelEdge(left * px), y0 = pixelEdge(top * py);
  return SDL_FRect{x0, y0, pixelEdge(right * px) - x0, pixelEdge(bottom * py) - y0};
}

// Which frame, in which kind of texture, and the part of it a draw copies.
struct tTextureSource {
  const TImagePtr& image;
  int frame;
  ETextureKind kind;
  int threshold;
  SDL_Rect source;
  tFrameTexture frameTexture() const { return TextureForFrame(image, frame, kind, threshold); }
};

// An additive copy of a plain picture, which the draw queue can add up on the processor.
bool addsUpFromPicture(const tTextureSource& from, const tDrawCommand& command) {
  return command.kind == tDrawCommand::eKind::COPY && command.blend == SDL_BLENDMODE_ADD &&
         from.kind == ETextureKind::PLAIN;
}

// A renderer that scales on the processor would stretch the picture on every draw; a picture
// drawn at the same size frame after frame is scaled once and copied 1:1 from then on. Its colour
// modulation is baked in where the blend allows, so the copy takes the renderer's fast blitters;
// so is a mirroring, which makes it a plain copy (one the frame can redraw in parts).
tFrameTexture scaledOnce(const tTextureSource& from, int width, int height, tDrawCommand& command, int flip) {
  if (!RendererScalesOnProcessor() || (width == from.source.w && height == from.source.h && flip == 0)) return {};
  // Additive pictures are added up on the processor from the picture itself (glows grow every
  // frame, so a picture scaled once would be made for a frame or two and thrown away).
  if (addsUpFromPicture(from, command) && DrawingShortcuts()) return {};
  const bool bakeTint = command.blend == SDL_BLENDMODE_BLEND || command.blend == SDL_BLENDMODE_NONE;
  const SDL_Color tint = bakeTint ? command.colour : SDL_Color{255, 255, 255, 255};
  tFrameTexture scaled =
      ScaledTextureForFrame(from.image, from.frame, from.kind, from.threshold, from.source, width, height, tint, flip);
  if (!scaled.texture) return {};
  command.source = SDL_Rect{0, 0, width, height};
  if (bakeTint) command.colour = SDL_Color{255, 255, 255, command.colour.a};
  return scaled;
}

// Degrees past the last whole turn, in [0, 360).
float turnRemainder(float degrees) {
  const float r = std::fmod(degrees, 360.f);
  return r < 0 ? r + 360.f : r;
}

// A blended 1:1 copy of a large texture goes in runs of its tiles: clear runs would change no
// pixel and are left out, opaque ones land the same copied as blended at full alpha.
void queueCopy(tDrawCommand command, const tFrameTexture& texture) {
  const SDL_Rect source = command.source;
  const bool oneToOne = command.kind == tDrawCommand::eKind::COPY && float(source.w) == command.target.w &&
                        float(source.h) == command.target.h;
  const tAlphaTiles* tiles = texture.tiles.get();
  if (!oneToOne || command.blend != SDL_BLENDMODE_BLEND || !tiles || source.x < 0 || source.y < 0 ||
      source.x + source.w > tiles->width || source.y + source.h > tiles->height) {
    QueueDraw(std::move(command));
    return;
  }
  const int size = tAlphaTiles::SIZE;
  const float dx = command.target.x - float(source.x), dy = command.target.y - float(source.y);
  for (int row = source.y / size; row * size < source.y + source.h; ++row) {
    const int y0 = std::max(source.y, row * size), y1 = std::min(source.y + source.h, (row + 1) * size);
    for (int column = source.x / size; column * size < source.x + source.w;) {
      const tAlphaTiles::eClass kind = tiles->at(column, row);
      int end = column + 1;
      while (end * size < source.x + source.w && tiles->at(end, row) == kind) ++end;
      if (kind != tAlphaTiles::CLEAR) {
        const int x0 = std::max(source.x, column * size), x1 = std::min(source.x + source.w, end * size);
        tDrawCommand part = command;
        part.source = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
        part.target = SDL_FRect{float(x0) + dx, float(y0) + dy, float(x1 - x0), float(y1 - y0)};
        if (kind == tAlphaTiles::OPAQUE && command.colour.a == 255) part.blend = SDL_BLENDMODE_NONE;
        QueueDraw(std::move(part));
      }
      column = end;
    }
  }
}

void copyQuad(const tQuad& quad, const tTextureSource& from, const tBlendRecipe& recipe) {
  const float px = PhysicalPerVirtualX(), py = PhysicalPerVirtualY();
  const tPlacement& p = quad.placement;
  const float turn = turnRemainder(GetDrawRotation());
  // A half turn is a mirror both ways, so it lands on the same pixel edges as an unturned copy.
  const bool halfTurn = turn == 180.f;
  const int flip = ((p.scaleX < 0) != halfTurn ? SDL_FLIP_HORIZONTAL : 0) |
                   ((p.scaleY < 0) != halfTurn ? SDL_FLIP_VERTICAL : 0);
  SDL_FRect target;
  SDL_FPoint centre{0, 0};
  float angle = 0;
  if (turn == 0 || halfTurn) {
    target = uprightBox(quad, px, py);
  } else {
    // Quarter turns are left to the renderer: the unturned box, turned about the anchor.
    tQuad unturned = quad;
    unturned.placement.cosine = 1;
    unturned.placement.sine = 0;
    target = uprightBox(unturned, px, py);
    centre = SDL_FPoint{p.anchorX * px - target.x, p.anchorY * py - target.y};
    angle = turn;
  }
  if (target.w <= 0 || target.h <= 0) return;
  tDrawCommand command;
  command.source = from.source;
  command.target = target;
  command.colour = recipe.colour;
  command.blend = recipe.sdlBlend;
  tFrameTexture texture;
  if (angle == 0) {
    // Plain copies skip the software renderer's rotation pass, which costs a surface per draw.
    command.kind = tDrawCommand::eKind::COPY;
    texture = scaledOnce(from, int(target.w), int(target.h), command, flip);
  }
  if (!texture.texture && (flip != 0 || angle != 0)) {
    command.kind = tDrawCommand::eKind::COPY_EX;
    command.angle = angle;
    command.centre = centre;
    command.flip = flip;
  }
  if (!texture.texture) texture = from.frameTexture();
  if (!texture.texture) return;
  command.texture = texture.texture;
  if (addsUpFromPicture(from, command)) {
    command.picture = from.image;
    command.pictureFrame = from.frame;
    command.picturePart = from.source;
  }
  // Full alpha over everything blends to the picture itself; copying it is the cheap way there.
  if (command.blend == SDL_BLENDMODE_BLEND && command.colour.a == 255 && texture.opaque)
    command.blend = SDL_BLENDMODE_NONE;
  queueCopy(std::move(command), texture);
}

void geometryQuad(const tQuad& quad, const tTextureSource& from, float u0, float v0, float u1, float v1,
                  const tBlendRecipe& recipe) {
  const tFrameTexture texture = from.frameTexture();
  if (!texture.texture) return;
  const float px = PhysicalPerVirtualX(), py = PhysicalPerVirtualY();
  const float x1 = quad.x0 + quad.w, y1 = quad.y0 + quad.h;
  const std::array<tPoint, 4> local{{{quad.x0, quad.y0}, {x1, quad.y0}, {x1, y1}, {quad.x0, y1}}};
  const std::array<SDL_FPoint, 4> uv{{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
  // Unturned or half-turned quads keep their edges on whole pixels like the copies do. A quarter
  // turn must not: the software renderer would take its axis-aligned corners for a plain copy
  // and lose the turn.
  const bool edgesOnPixels = std::abs(quad.placement.sine) < 1e-6f;
  std::array<SDL_Vertex, 4> corners{};
  for (int i = 0; i < 4; ++i) {
    const tPoint v = quad.placement.toVirtual(local[i].x, local[i].y);
    SDL_FPoint position{v.x * px, v.y * py};
    if (edgesOnPixels) position = SDL_FPoint{pixelEdge(position.x), pixelEdge(position.y)};
    corners[i] = SDL_Vertex{position, recipe.colour, uv[i]};
  }
  tDrawCommand command;
  command.kind = tDrawCommand::eKind::GEOMETRY;
  command.texture = texture.texture;
  command.blend = recipe.sdlBlend;
  command.colour = SDL_Color{255, 255, 255, 255};
  command.corners = corners;
  QueueDraw(std::move(command));
}

// Source rectangle (sx, sy, sw, sh) of a frame onto the local rectangle (x0, y0, w, h) at (x, y).
void drawFramePart(const TImagePtr& image, int frame, float x, float y, float x0, float y0, float w, float h,
                   float sx, float sy, float sw, float sh) {
  // Nobody would see it: the frame is thrown away at the flip anyway.
  if (!OpenDisplayContext() || IsWindowShowingNothing() || !image || frame < 0 || frame >= image->frameCount())
    return;
  tBlendRecipe recipe = recipeFor(GetBlendMode());
  if (recipe.drawsNothing) return;
  const tQuad quad{CurrentPlacement(x, y), x0, y0, w, h};
  const tTextureSource from{image, frame, recipe.kind, recipe.threshold, SDL_Rect{int(sx), int(sy), int(sw), int(sh)}};
  if (copiesUpright(from.source, sx, sy, sw, sh)) {
    copyQuad(quad, from, recipe);
    return;
  }
  // The frame's size without its pixels: a packed frame stays packed.
  const float iw = float(image->frameWidth(frame)), ih = float(image->frameHeight(frame));
  geometryQuad(quad, from, sx / iw, sy / ih, (sx + sw) / iw, (sy + sh) / ih, recipe);
}

// Rectangles are a white texel stretched, so they take every blend mode the images take.
const TImagePtr& whiteTexel() {
  static const TImagePtr texel = CreateImageFromPixmap(TPixmap(1, 1, 0xFFFFFFFFu), 0);
  return texel;
}

void fillLocalRect(float x, float y, float x0, float y0, float w, float h) {
  drawFramePart(whiteTexel(), 0, x, y, x0, y0, w, h, 0, 0, 1, 1);
}

}  // namespace

void DrawImage(const TImagePtr& image, float x, float y, int frame) {
  if (!image) return;
  const float w = float(image->width()), h = float(image->height());
  drawFramePart(image, frame, x, y, -image->handleX(), -image->handleY(), w, h, 0, 0, w, h);
}

void DrawImageStretched(const TImagePtr& image, float x, float y, float width, float height, int frame) {
  if (!image || image->width() <= 0 || image->height() <= 0) return;
  const float w = float(image->width()), h = float(image->height());
  // The handle keeps its place on the picture, so it stretches with it.
  drawFramePart(image, frame, x, y, -image->handleX() * width / w, -image->handleY() * height / h, width,
                height, 0, 0, w, h);
}

void DrawSubImage(const TImagePtr& image, float x, float y, float w, float h, float sx, float sy, float sw,
                  float sh, int frame) {
  if (!image || sw <= 0 || sh <= 0) return;
  drawFramePart(image, frame, x, y, -image->handleX() * w / sw, -image->handleY() * h / sh, w, h, sx, sy, sw,
                sh);
}

void DrawRect(float x, float y, float width, float height) { fillLocalRect(x, y, 0, 0, width, height); }

void DrawLine(float x1, float y1, float x2, float y2) {
  // A quad along the line through the pixel centres, as wide as the line width, with square ends:
  // a width-1 line covers the pixels from one end point to the other, both included.
  const float dx = x2 - x1, dy = y2 - y1;
  const float length = std::sqrt(dx * dx + dy * dy);
  const float half = GetLineWidth() * 0.5f;
  if (half <= 0) return;
  const float ux = length > 0 ? dx / length : 1.f, uy = length > 0 ? dy / length : 0.f;
  const float degrees = std::atan2(uy, ux) * 180.f / 3.14159265f;
  const float rotation = GetDrawRotation();
  const float scaleX = GetDrawScaleX(), scaleY = GetDrawScaleY();
  // The line's own direction is a rotation of a horizontal bar about its first end point.
  SetDrawRotation(rotation + degrees);
  SetDrawScale(1, 1);
  fillLocalRect(x1 + 0.5f, y1 + 0.5f, -half, -half, length + 2 * half, 2 * half);
  SetDrawRotation(rotation);
  SetDrawScale(scaleX, scaleY);
}

void TileImage(const TImagePtr& image, float x, float y, int frame) {
  if (!image || image->width() <= 0 || image->height() <= 0) return;
  const float w = float(image->width()), h = float(image->height());
  const float rotation = GetDrawRotation(), scaleX = GetDrawScaleX(), scaleY = GetDrawScaleY();
  SetDrawRotation(0);
  SetDrawScale(1, 1);
  const float startX = std::fmod(x, w) - (std::fmod(x, w) > 0 ? w : 0);
  const float startY = std::fmod(y, h) - (std::fmod(y, h) > 0 ? h : 0);
  for (float ty = startY; ty < GetVirtualHeight(); ty += h)
    for (float tx = startX; tx < GetVirtualWidth(); tx += w)
      drawFramePart(image, frame, tx, ty, 0, 0, w, h, 0, 0, w, h);
  SetDrawRotation(rotation);
  SetDrawScale(scaleX, scaleY);
}

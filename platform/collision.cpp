// Collision layers and image-against-image tests. Shapes are frames (their opaque pixels) or
// rectangles, placed like drawing places them; two shapes touch when some point of virtual space,
// sampled at unit centres over the overlap of their bounding boxes, lies inside both.
#include "platform/collision.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/draw_state.h"
#include "platform/opaque_mask.h"

namespace {

// An axis-aligned box in virtual space. A zero or negative extent counts as empty, so boxes that
// only share an edge do not overlap.
struct tBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// A placed shape: placement maps local points to virtual space, and the shape's pixels are counted
// from (pixelX0, pixelY0) over width by height.
struct tShape {
  tPlacement placement;
  float pixelX0 = 0;  // local point of the shape's pixel (0, 0): minus the handle for frames
  float pixelY0 = 0;
  std::shared_ptr<const tOpaqueMask> mask;  // null: a solid rectangle
  float width = 0;
  float height = 0;
  tBox box;

  bool contains(float vx, float vy) const {
    float lx, ly;
    if (!placement.toLocal(vx, vy, lx, ly)) return false;
    const float u = lx - pixelX0, v = ly - pixelY0;
    // The bounds are half-open, so u equal to width lies outside and int(u) stays inside the mask.
    // The negated form also rejects NaN coordinates.
    if (!(u >= 0 && v >= 0 && u < width && v < height)) return false;
    return !mask || mask->opaqueAt(int(u), int(v));
  }
};

// Takes the bounds of the four transformed corners, so a turned placement still gets an
// axis-aligned box. Corners mapped to (0,0), (0,4), (-2,4) and (-2,0) give a box from x -2 to 0
// and y 0 to 4.
tBox placedBox(const tPlacement& p, float x0, float y0, float x1, float y1) {
  const tPoint corners[4] = {p.toVirtual(x0, y0), p.toVirtual(x1, y0), p.toVirtual(x1, y1), p.toVirtual(x0, y1)};
  tBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const tPoint& c : corners) {
    box.x0 = std::min(box.x0, c.x);
    box.y0 = std::min(box.y0, c.y);
    box.x1 = std::max(box.x1, c.x);
    box.y1 = std::max(box.y1, c.y);
  }
  return box;
}

// Yields nothing for a missing or fully transparent frame or a zero scale, since such a shape can
// touch nothing. The box covers only the mask's opaque extent, which narrows the area sampled
// later.
std::optional<tShape> frameShape(const TImagePtr& image, int frame, const tPlacement& placement) {
  auto mask = OpaqueMaskFor(image, frame);
  if (!mask || mask->empty() || placement.scaleX == 0 || placement.scaleY == 0) return std::nullopt;
  tShape s;
  s.placement = placement;
  s.pixelX0 = -image->handleX();
  s.pixelY0 = -image->handleY();
  s.width = float(mask->width);
  s.height = float(mask->height);
  s.box = placedBox(placement, s.pixelX0 + mask->minX, s.pixelY0 + mask->minY, s.pixelX0 + mask->maxX,
                    s.pixelY0 + mask->maxY);
  s.mask = std::move(mask);
  return s;
}

// A negative width or height extends the rectangle left or up from its point: width -3 gives
// pixelX0 -3 and width 3, covering local x from -3 to 0.
std::optional<tShape> rectShape(float width, float height, const tPlacement& placement) {
  if (width == 0 || height == 0 || placement.scaleX == 0 || placement.scaleY == 0) return std::nullopt;
  tShape s;
  s.placement = placement;
  s.pixelX0 = std::min(0.f, width);
  s.pixelY0 = std::min(0.f, height);
  s.width = std::abs(width);
  s.height = std::abs(height);
  s.box = placedBox(placement, s.pixelX0, s.pixelY0, s.pixelX0 + s.width, s.pixelY0 + s.height);
  return s;
}

// Samples the centre of each unit cell over the boxes' overlap, widened to whole units. An overlap
// from x 2.3 to 4.1 samples 2.5, 3.5 and 4.5, so the cost grows with the overlap's area.
bool shapesTouch(const tShape& a, const tShape& b) {
  const tBox box{std::max(a.box.x0, b.box.x0), std::max(a.box.y0, b.box.y0), std::min(a.box.x1, b.box.x1),
                 std::min(a.box.y1, b.box.y1)};
  if (box.empty()) return false;
  const int i0 = int(std::floor(box.x0)), i1 = int(std::ceil(box.x1));
  const int j0 = int(std::floor(box.y0)), j1 = int(std::ceil(box.y1));
  for (int j = j0; j < j1; ++j) {
    const float vy = j + 0.5f;
    for (int i = i0; i < i1; ++i) {
      const float vx = i + 0.5f;
      // b is tested only where a already contains the point, and the first shared point ends the
      // search.
      if (a.contains(vx, vy) && b.contains(vx, vy)) return true;
    }
  }
  return false;
}

// A registered shape with the layer bits it still occupies; ClearCollisionLayers removes bits
// until none are left.
struct tEntry {
  tShape shape;
  std::uint32_t layers;
  tCollisionId id;
};

// One registry shared by every layer call. Entries stay until all their layers are cleared, and
// new ones are appended at the back.
std::vector<tEntry> entries;  // oldest first

std::vector<tCollisionId> collideAndRegister(const std::optional<tShape>& shape, std::uint32_t collideMask,
                                             std::uint32_t writeMask, tCollisionId id) {
  std::vector<tCollisionId> hits;
  if (!shape) return hits;
  if (collideMask != 0) {
    // Walking from the back returns the hits newest first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
      if ((it->layers & collideMask) && shapesTouch(*shape, it->shape)) hits.push_back(it->id);
  }
  // Registration comes after the test, so a shape never hits itself. A zero writeMask tests
  // without registering.
  if (writeMask != 0) entries.push_back(tEntry{*shape, writeMask, id});
  return hits;
}

}  // namespace

void ClearCollisionLayers(std::uint32_t mask) {
  // An entry on several layers survives until all its bits are cleared. Mask 0b011 on an entry
  // with layers 0b110 leaves 0b100, and only entries left at zero are erased.
  for (tEntry& e : entries) e.layers &= ~mask;
  std::erase_if(entries, [](const tEntry& e) { return e.layers == 0; });
}

std::vector<tCollisionId> CollideImageWithLayers(const TImagePtr& image, float x, float y, int frame,
                                                 std::uint32_t collideMask, std::uint32_t writeMask,
                                                 tCollisionId id) {
  return collideAndRegister(frameShape(image, frame, CurrentPlacement(x, y)), collideMask, writeMask, id);
}

std::vector<tCollisionId> CollideRectWithLayers(float x, float y, float width, float height,
                                                std::uint32_t collideMask, std::uint32_t writeMask,
                                                tCollisionId id) {
  return collideAndRegister(rectShape(width, height, CurrentPlacement(x, y)), collideMask, writeMask, id);
}

bool ImagesOverlap(const TImagePtr& a, float ax, float ay, int aFrame, const TImagePtr& b, float bx, float by,
                   int bFrame) {
  return TransformedImagesOverlap(a, ax, ay, aFrame, 0, 1, 1, b, bx, by, bFrame, 0, 1, 1);
}

bool TransformedImagesOverlap(const TImagePtr& a, float ax, float ay, int aFrame, float aRotation,
                              float aScaleX, float aScaleY, const TImagePtr& b, float bx, float by, int bFrame,
                              float bRotation, float bScaleX, float bScaleY) {
  const auto shapeA = frameShape(a, aFrame, MakePlacement(ax, ay, aScaleX, aScaleY, aRotation));
  const auto shapeB = frameShape(b, bFrame, MakePlacement(bx, by, bScaleX, bScaleY, bRotation));
  // If either shape is missing (an empty frame or a zero scale), the images do not overlap.
  return shapeA && shapeB && shapesTouch(*shapeA, *shapeB);
}

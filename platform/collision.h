// Pixel-exact hit tests: images registered on numbered layers (bit masks) and images tested
// against each other. A pixel takes part when isOpaque() holds for it (alpha >= 128).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/image.h"

// Whatever the caller uses to recognise what it registered (an index, a pointer value, a code).
using tCollisionId = std::intptr_t;

// Empties every layer whose bit is set in mask.
void ClearCollisionLayers(std::uint32_t mask);

// Tests the frame, placed and transformed with the drawing state in force now (scale, rotation,
// origin, the image's handle), against the layers of collideMask, then registers it on the
// layers of writeMask with id. Returns the ids hit, most recently registered first.
std::vector<tCollisionId> CollideImageWithLayers(const TImagePtr& image, float x, float y, int frame,
                                                 std::uint32_t collideMask, std::uint32_t writeMask,
                                                 tCollisionId id = 0);
// The same for an axis-aligned rectangle (scaled and rotated by the drawing state about its corner).
std::vector<tCollisionId> CollideRectWithLayers(float x, float y, float width, float height,
                                                std::uint32_t collideMask, std::uint32_t writeMask,
                                                tCollisionId id = 0);

// Two frames at the given positions, each with its handle, no scale or rotation.
bool ImagesOverlap(const TImagePtr& a, float ax, float ay, int aFrame, const TImagePtr& b, float bx,
                   float by, int bFrame);
// Two frames, each with its own rotation (degrees) and scale, placed by its handle.
bool TransformedImagesOverlap(const TImagePtr& a, float ax, float ay, int aFrame, float aRotation,
                              float aScaleX, float aScaleY, const TImagePtr& b, float bx, float by,
                              int bFrame, float bRotation, float bScaleX, float bScaleY);

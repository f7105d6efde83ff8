// Textures made lazily from images' CPU frames, so a change of display or renderer loses nothing;
// for renderers that scale on the processor, also frames scaled once to the size they are drawn at.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/image.h"
#include "platform/texture_cache_memory.h"

enum class ETextureKind {
  PLAIN,
  PREMULTIPLIED,  // colour times alpha, for the multiply blend
  THRESHOLDED,    // alpha 0 or 255 by a threshold, for the mask blend
};

// A large texture cut into square tiles, each clear, opaque or mixed, so a copy can skip the clear
// parts and copy the opaque ones without blending.
struct tAlphaTiles {
  enum eClass : std::uint8_t { CLEAR, OPAQUE, MIXED };
  static constexpr int SIZE = 32;
  int width = 0, height = 0;
  int columns = 0, rows = 0;
  std::vector<eClass> classes;  // row by row
  eClass at(int column, int row) const { return classes[std::size_t(row) * columns + column]; }
};

struct tFrameTexture {
  std::shared_ptr<SDL_Texture> texture;  // null when it cannot be made
  bool opaque = false;                   // every texel has full alpha
  std::shared_ptr<const tAlphaTiles> tiles;  // for large textures only
};

// The texture of a frame in its current version.
tFrameTexture TextureForFrame(const TImagePtr& image, int frame, ETextureKind kind, int threshold = 128);
// The part `source` of a frame scaled to width x height exactly as the software renderer scales a
// copy (nearest, or linear for filtered images), its colour multiplied by tint as the renderer's
// colour modulation does, and mirrored by flip (SDL_RendererFlip bits) after the scaling, as the
// renderer mirrors a flipped copy. Null until the same scaling was asked for in an earlier frame
// too, so a size that changes every frame is never kept.
tFrameTexture ScaledTextureForFrame(const TImagePtr& image, int frame, ETextureKind kind, int threshold,
                                    const SDL_Rect& source, int width, int height, SDL_Color tint, int flip = 0);
// Drops textures of images nobody holds any more and those not drawn since the last sweep.
void SweepUnusedTextures();
// Counts flips, so scaled textures know the frame they were asked for in.
void CountTextureFrame();


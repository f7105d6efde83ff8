// Textures made lazily from images' CPU frames, so a change of display or renderer loses nothing.
#pragma once

#include <SDL.h>

#include "platform/image.h"

enum class ETextureKind {
  PLAIN,
  PREMULTIPLIED,  // colour times alpha, for the multiply blend
  THRESHOLDED,    // alpha 0 or 255 by a threshold, for the mask blend
};

// The texture of a frame in its current version; null when it cannot be made.
SDL_Texture* TextureForFrame(const TImagePtr& image, int frame, ETextureKind kind, int threshold = 128);
// Drops every texture (the renderer is going away or lost its textures).
void DropAllTextures();
// Drops textures of images nobody holds any more.
void SweepUnusedTextures();

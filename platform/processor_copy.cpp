// 1:1 copies drawn by the processor, their pixels read from the texture as it is locked.
#include "platform/processor_copy.h"

#include "platform/processor_blend.h"
#include "platform/processor_check.h"

namespace {

// The part, the copy's own box and the surface bounds together, so no row or column outside any of
// the three is written.
tPixelBox clippedToCopy(const tPixelBox& part, const tPixelBox& copy, const SDL_Surface& target) {
  return BoxIntersection(BoxIntersection(part, copy), tPixelBox{0, 0, target.w, target.h});
}

// Pitch counts bytes, so the row is found from a byte pointer; ptrdiff_t keeps y * pitch from
// overflowing int.
tPixel* rowOf(void* pixels, int pitch, int y) {
  return reinterpret_cast<tPixel*>(static_cast<Uint8*>(pixels) + std::ptrdiff_t(y) * pitch);
}

}  // namespace

bool CopyOnProcessor(SDL_Surface* target, SDL_Texture* texture, const SDL_Rect& source, SDL_Point at,
                     SDL_BlendMode blendMode, SDL_Color mod, const std::vector<tPixelBox>& parts) {
  // The check runs first; when it fails the copy is not tried and false leaves it to SDL.
  return ProcessorDrawsMatchSdl() && CopyOnProcessorUnchecked(target, texture, source, at, blendMode, mod, parts);
}

bool CopyOnProcessorUnchecked(SDL_Surface* target, SDL_Texture* texture, const SDL_Rect& source, SDL_Point at,
                              SDL_BlendMode blendMode, SDL_Color mod, const std::vector<tPixelBox>& parts) {
  const tBlendModulation modulation{mod.r, mod.g, mod.b, mod.a};
  // A blended copy is taken under any modulation, a replacing one only unmodulated; every other
  // mode is left to SDL.
  if (blendMode != SDL_BLENDMODE_BLEND && !(blendMode == SDL_BLENDMODE_NONE && modulation.none())) return false;
  const ECopyBlend blend = blendMode == SDL_BLENDMODE_BLEND ? ECopyBlend::BLEND : ECopyBlend::REPLACE;
  Uint32 format = 0;
  int access = 0, width = 0, height = 0;
  // Pixels are written directly without locking the surface, so a surface that must be locked is
  // turned down; the source must lie wholly inside the texture.
  if (!target || SDL_MUSTLOCK(target) || target->format->format != SDL_PIXELFORMAT_RGB888 ||
      SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING || source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 ||
      source.x + source.w > width || source.y + source.h > height)
    return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  const tPixelBox copy{at.x, at.y, source.w, source.h};
  for (const tPixelBox& part : parts) {
    const tPixelBox q = clippedToCopy(part, copy, *target);
    // Target row y reads source row source.y + (y - at.y), from column source.x + (q.x - at.x).
    // Example: at (10, 5), source from (2, 3), q.x = 12 and y = 7 read row 5 from column 4.
    for (int y = q.y; y < q.y + q.h; ++y)
      CopyRowAsSdl(rowOf(target->pixels, target->pitch, y) + q.x,
                   rowOf(pixels, pitch, source.y + y - at.y) + (source.x + q.x - at.x), q.w, blend, modulation);
  }
  // Nothing between lock and unlock returns early, so each lock is undone here.
  SDL_UnlockTexture(texture);
  return true;
}

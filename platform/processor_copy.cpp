// Copies drawn by the processor, and the check that SDL draws them the same way.
#include "platform/processor_copy.h"

#include <memory>

#include "platform/processor_blend.h"

namespace {

tPixelBox clippedToCopy(const tPixelBox& part, const tPixelBox& copy, const SDL_Surface& target) {
  return BoxIntersection(BoxIntersection(part, copy), tPixelBox{0, 0, target.w, target.h});
}

tPixel* rowOf(void* pixels, int pitch, int y) {
  return reinterpret_cast<tPixel*>(static_cast<Uint8*>(pixels) + std::ptrdiff_t(y) * pitch);
}

// A sample of every source alpha and colour over a spread of target colours.
struct tBlendSample {
  static constexpr int WIDTH = 256, HEIGHT = 64;
  std::vector<tPixel> sources, targets;
  tBlendSample() : sources(WIDTH * HEIGHT), targets(WIDTH * HEIGHT) {
    for (int i = 0; i < WIDTH * HEIGHT; ++i) {
      const int a = i & 255, c = (i * 97 + (i >> 8) * 31) & 255, d = (i * 59 + 13) & 255;
      sources[i] = makePixel(a, c, 255 - c, (c * 37) & 255);
      targets[i] = makePixel(0, d, d ^ 0x5A, 255 - d);
    }
  }
};

}  // namespace

long long CopyDifferencesFromSdl(const std::vector<tPixel>& sources, const std::vector<tPixel>& targets, int width,
                                 ECopyBlend blend, tBlendModulation mod) {
  if (width <= 0 || sources.size() != targets.size() || sources.size() % std::size_t(width) != 0) return -1;
  const int height = int(sources.size() / std::size_t(width));
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> bySdl(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
  if (!bySdl) return -1;
  for (int y = 0; y < height; ++y)
    std::copy_n(targets.data() + std::size_t(y) * width, width, rowOf(bySdl->pixels, bySdl->pitch, y));
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(SDL_CreateSoftwareRenderer(bySdl.get()),
                                                                          SDL_DestroyRenderer);
  if (!renderer) return -1;
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture(
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
      SDL_DestroyTexture);
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, sources.data(), width * 4) != 0) return -1;
  SDL_SetTextureBlendMode(texture.get(), blend == ECopyBlend::BLEND ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture.get(), mod.red, mod.green, mod.blue);
  SDL_SetTextureAlphaMod(texture.get(), mod.alpha);
  if (SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr) != 0) return -1;
  SDL_RenderFlush(renderer.get());
  std::vector<tPixel> here = targets;
  long long differing = 0;
  for (int y = 0; y < height; ++y) {
    tPixel* row = here.data() + std::size_t(y) * width;
    CopyRowAsSdl(row, sources.data() + std::size_t(y) * width, width, blend, mod);
    const tPixel* sdlRow = rowOf(bySdl->pixels, bySdl->pitch, y);
    for (int x = 0; x < width; ++x) differing += ((row[x] ^ sdlRow[x]) & 0x00FFFFFFu) != 0;
  }
  return differing;
}

bool ProcessorCopiesMatchSdl() {
  static const bool match = [] {
    const tBlendSample sample;
    const struct {
      ECopyBlend blend;
      tBlendModulation mod;
    } kinds[] = {{ECopyBlend::REPLACE, {}},
                 {ECopyBlend::BLEND, {}},
                 {ECopyBlend::BLEND, {255, 255, 255, 128}},
                 {ECopyBlend::BLEND, {200, 100, 50, 255}},
                 {ECopyBlend::BLEND, {1, 254, 128, 77}}};
    for (const auto& kind : kinds)
      if (CopyDifferencesFromSdl(sample.sources, sample.targets, tBlendSample::WIDTH, kind.blend, kind.mod) != 0) {
        SDL_Log("This SDL copies pictures otherwise than expected: it draws them all itself.");
        return false;
      }
    return true;
  }();
  return match;
}

bool CopyOnProcessor(SDL_Surface* target, SDL_Texture* texture, const SDL_Rect& source, SDL_Point at,
                     SDL_BlendMode blendMode, SDL_Color mod, const std::vector<tPixelBox>& parts) {
  const tBlendModulation modulation{mod.r, mod.g, mod.b, mod.a};
  if (blendMode != SDL_BLENDMODE_BLEND && !(blendMode == SDL_BLENDMODE_NONE && modulation.none())) return false;
  const ECopyBlend blend = blendMode == SDL_BLENDMODE_BLEND ? ECopyBlend::BLEND : ECopyBlend::REPLACE;
  Uint32 format = 0;
  int access = 0, width = 0, height = 0;
  if (!target || SDL_MUSTLOCK(target) || target->format->format != SDL_PIXELFORMAT_RGB888 ||
      SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING || source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 ||
      source.x + source.w > width || source.y + source.h > height || !ProcessorCopiesMatchSdl())
    return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  const tPixelBox copy{at.x, at.y, source.w, source.h};
  for (const tPixelBox& part : parts) {
    const tPixelBox q = clippedToCopy(part, copy, *target);
    for (int y = q.y; y < q.y + q.h; ++y)
      CopyRowAsSdl(rowOf(target->pixels, target->pitch, y) + q.x,
                   rowOf(pixels, pitch, source.y + y - at.y) + (source.x + q.x - at.x), q.w, blend, modulation);
  }
  SDL_UnlockTexture(texture);
  return true;
}

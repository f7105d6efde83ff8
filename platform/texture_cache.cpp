// Texture cache keyed by image id, frame and kind; a frame's version decides when to remake.
#include "platform/texture_cache.h"

#include <map>
#include <memory>
#include <tuple>

#include "platform/display_internal.h"

namespace {

struct tTextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

struct tCachedTexture {
  std::unique_ptr<SDL_Texture, tTextureDeleter> texture;
  std::uint64_t version = 0;
  int threshold = 0;
  std::weak_ptr<TImage> owner;
};

using tKey = std::tuple<std::uint64_t, int, ETextureKind>;
std::map<tKey, tCachedTexture> cache;

TPixmap convertedPixels(const TPixmap& frame, ETextureKind kind, int threshold) {
  TPixmap out = frame.Copy();
  tPixel* p = out.data();
  const std::size_t count = std::size_t(out.width()) * out.height();
  for (std::size_t i = 0; i < count; ++i) {
    const int a = pixelAlpha(p[i]);
    if (kind == ETextureKind::PREMULTIPLIED) {
      p[i] = makePixel(a, (pixelRed(p[i]) * a + 127) / 255, (pixelGreen(p[i]) * a + 127) / 255,
                       (pixelBlue(p[i]) * a + 127) / 255);
    } else if (kind == ETextureKind::THRESHOLDED) {
      p[i] = (p[i] & 0x00FFFFFFu) | (a >= threshold ? 0xFF000000u : 0u);
    }
  }
  return out;
}

SDL_Texture* makeTexture(const TImage& image, int frame, ETextureKind kind, int threshold) {
  tDisplayContext* display = OpenDisplayContext();
  if (!display) return nullptr;
  const TPixmap& source = image.frame(frame);
  if (source.empty()) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(display->renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, source.width(), source.height());
  if (!texture) return nullptr;
  const TPixmap pixels = kind == ETextureKind::PLAIN ? TPixmap() : convertedPixels(source, kind, threshold);
  const TPixmap& upload = kind == ETextureKind::PLAIN ? source : pixels;
  SDL_UpdateTexture(texture, nullptr, upload.data(), upload.width() * int(sizeof(tPixel)));
  SDL_SetTextureScaleMode(texture,
                          (image.flags() & IMAGE_FILTERED) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture;
}

}  // namespace

SDL_Texture* TextureForFrame(const TImagePtr& image, int frame, ETextureKind kind, int threshold) {
  if (!image || frame < 0 || frame >= image->frameCount()) return nullptr;
  tCachedTexture& entry = cache[tKey{image->id(), frame, kind}];
  const bool stale = !entry.texture || entry.version != image->frameVersion(frame) ||
                     (kind == ETextureKind::THRESHOLDED && entry.threshold != threshold);
  if (stale) {
    entry.texture.reset(makeTexture(*image, frame, kind, threshold));
    entry.version = image->frameVersion(frame);
    entry.threshold = threshold;
    entry.owner = image;
  }
  return entry.texture.get();
}

void DropAllTextures() { cache.clear(); }

void SweepUnusedTextures() {
  std::erase_if(cache, [](const auto& item) { return item.second.owner.expired(); });
}

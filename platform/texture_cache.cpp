// Texture cache keyed by image id, frame and kind; a frame's version decides when to remake.
#include "platform/texture_cache.h"

#include <algorithm>
#include <unordered_map>
#include <memory>
#include <tuple>

#include "platform/display_internal.h"
#include "platform/draw_queue.h"

namespace {

struct tCachedTexture {
  tFrameTexture made;
  std::uint64_t version = 0;
  int threshold = 0;
  std::weak_ptr<TImage> owner;
  std::uint64_t lastFrame = 0;   // the flip count when last asked for
  bool usedSinceSweep = false;
};

// Every glyph of every text asks once a frame, so the caches are hashed.
struct tKeyHash {
  template <typename... tParts>
  std::size_t operator()(const std::tuple<tParts...>& key) const {
    std::size_t h = 0;
    std::apply([&](const auto&... part) { ((h = h * 1099511628211ull ^ std::size_t(part)), ...); }, key);
    return h;
  }
};

using tKey = std::tuple<std::uint64_t, int, ETextureKind>;
std::unordered_map<tKey, tCachedTexture, tKeyHash> cache;

// Scaled ones: also the source rectangle, the size and the colour baked in.
using tScaledKey = std::tuple<std::uint64_t, int, ETextureKind, int, int, int, int, int, int, std::uint32_t, int>;
std::unordered_map<tScaledKey, tCachedTexture, tKeyHash> scaledCache;
std::uint64_t frameCount = 0;
// Scaled pixels kept at most: the game's backdrops at a large window, twice over.
constexpr std::size_t SCALED_BYTES_CAP = 48u << 20;
std::size_t scaledBytes = 0;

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

bool allOpaque(const tPixel* pixels, int width, int height, int pitchPixels) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (pixelAlpha(pixels[std::size_t(y) * pitchPixels + x]) != 255) return false;
  return true;
}

// Worth cutting only where a copy covers many pixels.
constexpr int TILED_FROM_PIXELS = 128 * 128;

std::shared_ptr<const tAlphaTiles> alphaTiles(const tPixel* pixels, int width, int height, int pitchPixels) {
  if (width * height < TILED_FROM_PIXELS) return nullptr;
  auto tiles = std::make_shared<tAlphaTiles>();
  const int size = tAlphaTiles::SIZE;
  tiles->width = width;
  tiles->height = height;
  tiles->columns = (width + size - 1) / size;
  tiles->rows = (height + size - 1) / size;
  tiles->classes.reserve(std::size_t(tiles->columns) * tiles->rows);
  for (int row = 0; row < tiles->rows; ++row)
    for (int column = 0; column < tiles->columns; ++column) {
      bool anyClear = false, anySolid = false, anyPartial = false;
      for (int y = row * size; y < std::min(height, (row + 1) * size); ++y)
        for (int x = column * size; x < std::min(width, (column + 1) * size); ++x) {
          const int a = pixelAlpha(pixels[std::size_t(y) * pitchPixels + x]);
          anyClear |= a == 0;
          anySolid |= a == 255;
          anyPartial |= a != 0 && a != 255;
        }
      tiles->classes.push_back(anyPartial || (anyClear && anySolid) ? tAlphaTiles::MIXED
                               : anySolid                           ? tAlphaTiles::OPAQUE
                                                                    : tAlphaTiles::CLEAR);
    }
  return tiles;
}

void destroyTexture(SDL_Texture* t) { SDL_DestroyTexture(t); }

tFrameTexture upload(const tPixel* pixels, int width, int height, int pitchBytes, bool filtered) {
  tDisplayContext* display = OpenDisplayContext();
  if (!display) return {};
  // On the processor a streaming texture is a surface whose pixels can be read without a copy,
  // so the draw queue can blend it itself.
  const int access = RendererScalesOnProcessor() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* texture = SDL_CreateTexture(display->renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height);
  if (!texture) return {};
  SDL_UpdateTexture(texture, nullptr, pixels, pitchBytes);
  SDL_SetTextureScaleMode(texture, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const int pitchPixels = pitchBytes / int(sizeof(tPixel));
  return {std::shared_ptr<SDL_Texture>(texture, destroyTexture), allOpaque(pixels, width, height, pitchPixels),
          alphaTiles(pixels, width, height, pitchPixels)};
}

// The frame's own pixels for a plain texture (no copy), converted ones in `converted` otherwise.
const TPixmap& pixelsOf(const TImage& image, int frame, ETextureKind kind, int threshold, TPixmap& converted) {
  const TPixmap& source = image.frame(frame);
  if (kind == ETextureKind::PLAIN) return source;
  converted = convertedPixels(source, kind, threshold);
  return converted;
}

tFrameTexture makeTexture(const TImage& image, int frame, ETextureKind kind, int threshold) {
  TPixmap converted;
  const TPixmap& pixels = pixelsOf(image, frame, kind, threshold, converted);
  if (pixels.empty()) return {};
  return upload(pixels.data(), pixels.width(), pixels.height(), pixels.width() * int(sizeof(tPixel)),
                (image.flags() & IMAGE_FILTERED) != 0);
}

// The software renderer scales a copy by SDL's own stretch into a surface of the texture's
// format; the same calls here give the same pixels once instead of every frame.
// Colour modulation as the renderer's blitters do it, once: each channel times tint over 255.
void tintPixels(SDL_Surface* surface, SDL_Color tint) {
  if (tint.r == 255 && tint.g == 255 && tint.b == 255) return;
  for (int y = 0; y < surface->h; ++y) {
    tPixel* row = reinterpret_cast<tPixel*>(static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      row[x] = makePixel(pixelAlpha(row[x]), pixelRed(row[x]) * tint.r / 255, pixelGreen(row[x]) * tint.g / 255,
                         pixelBlue(row[x]) * tint.b / 255);
  }
}

// Mirrors the picture left to right and/or top to bottom.
void mirrorPixels(SDL_Surface* surface, int flip) {
  for (int y = 0; y < surface->h; ++y) {
    tPixel* row = reinterpret_cast<tPixel*>(static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch);
    if (flip & SDL_FLIP_HORIZONTAL) std::reverse(row, row + surface->w);
  }
  if (!(flip & SDL_FLIP_VERTICAL)) return;
  auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
  for (int top = 0, bottom = surface->h - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(bytes + std::size_t(top) * surface->pitch, bytes + std::size_t(top) * surface->pitch + surface->w * 4,
                     bytes + std::size_t(bottom) * surface->pitch);
}

tFrameTexture makeScaledTexture(const TImage& image, int frame, ETextureKind kind, int threshold,
                                const SDL_Rect& source, int width, int height, SDL_Color tint, int flip) {
  TPixmap converted;
  const TPixmap& pixels = pixelsOf(image, frame, kind, threshold, converted);
  if (pixels.empty()) return {};
  // SDL only reads the source surface; it takes no const pixels.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<tPixel*>(pixels.data()), pixels.width(),
                                                         pixels.height(), 32, pixels.width() * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  tFrameTexture made;
  if (from && to) {
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect part = source, whole{0, 0, width, height};
    const bool filtered = (image.flags() & IMAGE_FILTERED) != 0;
    const int failed = filtered ? SDL_SoftStretchLinear(from, &part, to, &whole) : SDL_BlitScaled(from, &part, to, &whole);
    if (failed == 0) tintPixels(to, tint);
    if (failed == 0) mirrorPixels(to, flip);
    if (failed == 0)
      made = upload(static_cast<const tPixel*>(to->pixels), width, height, to->pitch, filtered);
  }
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return made;
}

bool stale(const tCachedTexture& entry, const TImage& image, int frame, ETextureKind kind, int threshold) {
  return !entry.made.texture || entry.version != image.frameVersion(frame) ||
         (kind == ETextureKind::THRESHOLDED && entry.threshold != threshold);
}

// Once a frame is a texture, nothing draws from its pixels until the texture goes: they are kept
// deflated meanwhile, and inflated again to make the next texture or for whatever else reads them.
void remember(tCachedTexture& entry, const TImagePtr& image, int frame, int threshold, tFrameTexture made) {
  entry.made = std::move(made);
  entry.version = image->frameVersion(frame);
  entry.threshold = threshold;
  entry.owner = image;
  if (entry.made.texture) image->packFrame(frame);
}

// Frames of textures kept: pixels read since (a hit-test mask, a composed picture) go back to
// their deflated copy.
void packDrawnFrame(const std::weak_ptr<TImage>& owner, int frame) {
  if (const TImagePtr image = owner.lock()) image->packFrame(frame);
}

std::size_t bytesOf(int width, int height) { return std::size_t(width) * std::size_t(height) * 4; }

// The unscaled texture a picture was drawn from while its scaled copy was being asked for goes as
// soon as the copy is made, not at the next sweep: both held at once is what a screen's first
// frames would peak at. One still drawn unscaled in this frame stays.
void dropUnscaledUnlessDrawnThisFrame(const tKey& key) {
  const auto unscaled = cache.find(key);
  if (unscaled != cache.end() && unscaled->second.lastFrame != frameCount) cache.erase(unscaled);
}

}  // namespace

tFrameTexture TextureForFrame(const TImagePtr& image, int frame, ETextureKind kind, int threshold) {
  if (!image || frame < 0 || frame >= image->frameCount()) return {};
  tCachedTexture& entry = cache[tKey{image->id(), frame, kind}];
  entry.usedSinceSweep = true;
  entry.lastFrame = frameCount;
  if (stale(entry, *image, frame, kind, threshold))
    remember(entry, image, frame, threshold, makeTexture(*image, frame, kind, threshold));
  return entry.made;
}

tFrameTexture ScaledTextureForFrame(const TImagePtr& image, int frame, ETextureKind kind, int threshold,
                                    const SDL_Rect& source, int width, int height, SDL_Color tint, int flip) {
  if (!image || frame < 0 || frame >= image->frameCount() || width <= 0 || height <= 0) return {};
  const std::uint32_t packedTint = std::uint32_t(tint.r) << 16 | std::uint32_t(tint.g) << 8 | tint.b;
  const tScaledKey key{image->id(), frame, kind, source.x, source.y, source.w, source.h, width, height, packedTint, flip};
  auto found = scaledCache.find(key);
  if (found == scaledCache.end()) {
    // First asked for: only noted. Drawn at this size again in a later frame, it is made.
    tCachedTexture& noted = scaledCache[key];
    noted.lastFrame = frameCount;
    noted.usedSinceSweep = true;
    return {};
  }
  tCachedTexture& entry = found->second;
  entry.usedSinceSweep = true;
  if (!stale(entry, *image, frame, kind, threshold)) {
    entry.lastFrame = frameCount;
    return entry.made;
  }
  if (entry.lastFrame == frameCount || scaledBytes + bytesOf(width, height) > SCALED_BYTES_CAP) {
    entry.lastFrame = frameCount;
    return {};
  }
  if (entry.made.texture) scaledBytes -= bytesOf(width, height);
  remember(entry, image, frame, threshold, makeScaledTexture(*image, frame, kind, threshold, source, width, height, tint, flip));
  entry.lastFrame = frameCount;
  if (entry.made.texture) {
    scaledBytes += bytesOf(width, height);
    dropUnscaledUnlessDrawnThisFrame(tKey{image->id(), frame, kind});
  }
  return entry.made;
}

void DropAllTextures() {
  DropQueuedDraws();
  cache.clear();
  scaledCache.clear();
  scaledBytes = 0;
}

void SweepUnusedTextures() {
  // A texture not drawn since the last sweep goes too (a picture now drawn only from its scaled
  // copy, a screen left behind); its image makes it again when it is next drawn.
  for (auto item = cache.begin(); item != cache.end();) {
    const bool drop = item->second.owner.expired() || !item->second.usedSinceSweep;
    item->second.usedSinceSweep = false;
    if (!drop && item->second.made.texture) packDrawnFrame(item->second.owner, std::get<1>(item->first));
    item = drop ? cache.erase(item) : std::next(item);
  }
  for (auto item = scaledCache.begin(); item != scaledCache.end();) {
    tCachedTexture& entry = item->second;
    const bool drop = !entry.usedSinceSweep || (entry.made.texture && entry.owner.expired());
    entry.usedSinceSweep = false;
    if (!drop) {
      if (entry.made.texture) packDrawnFrame(entry.owner, std::get<1>(item->first));
      ++item;
      continue;
    }
    if (entry.made.texture) scaledBytes -= bytesOf(std::get<7>(item->first), std::get<8>(item->first));
    item = scaledCache.erase(item);
  }
}

namespace {

// Window-sized pictures of a screen that is gone (or of a window that shows nothing) are not kept
// until the next sweep: the next screen's own would be held beside them. A picture drawn again is
// made again from its image.
constexpr std::size_t kLargeTextureBytes = 256u << 10;
constexpr std::uint64_t kIdleFlipsOfLargeTextures = 8;

bool largeAndIdle(const tCachedTexture& entry, std::size_t bytes) {
  return entry.made.texture && bytes >= kLargeTextureBytes && frameCount - entry.lastFrame > kIdleFlipsOfLargeTextures;
}

void dropIdleLargeTextures() {
  for (auto item = scaledCache.begin(); item != scaledCache.end();) {
    const std::size_t bytes = bytesOf(std::get<7>(item->first), std::get<8>(item->first));
    if (!largeAndIdle(item->second, bytes)) {
      ++item;
      continue;
    }
    scaledBytes -= bytes;
    item = scaledCache.erase(item);
  }
  for (auto item = cache.begin(); item != cache.end();) {
    const tAlphaTiles* tiles = item->second.made.tiles.get();
    const std::size_t bytes = tiles ? bytesOf(tiles->width, tiles->height) : 0;
    item = largeAndIdle(item->second, bytes) ? cache.erase(item) : std::next(item);
  }
}

}  // namespace

void CountTextureFrame() {
  ++frameCount;
  // Every flip, not every few: kept a few flips longer, a gone screen's pictures still sit beside
  // the next one's when a card level opens, its peak 15 MiB higher. The walk itself is cheap.
  dropIdleLargeTextures();
}

std::size_t TextureBytesHeld() {
  std::size_t bytes = 0;
  for (const auto& item : cache) {
    int width = 0, height = 0;
    if (item.second.made.texture && SDL_QueryTexture(item.second.made.texture.get(), nullptr, nullptr, &width, &height) == 0)
      bytes += bytesOf(width, height);
  }
  return bytes + scaledBytes;
}

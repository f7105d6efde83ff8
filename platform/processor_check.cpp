// The processor's copies and glows drawn beside SDL's software renderer on small samples: every
// alpha in every column of rows whose widths bring each step into play (eight, four and one pixel
// at a time), over a spread of colours, each source made and read as the game's own are.
#include "platform/processor_check.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/draw_queue_light.h"
#include "platform/image.h"
#include "platform/processor_copy.h"
#include "platform/processor_fault.h"

namespace {

using tSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using tRenderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
using tTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

tPixel* surfaceRow(const SDL_Surface& surface, int y) {
  return reinterpret_cast<tPixel*>(static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t(y) * surface.pitch);
}

// Two back buffers as the game's own (RGB888) holding the same targets: one SDL's software
// renderer draws into, one the processor does. Kept for every sample drawn on the same targets,
// so the check does not take fresh memory (and fault its pages in) for each.
class tSideBySide {
 public:
  tSideBySide(const std::vector<tPixel>& targets, int width) : targets_(targets), width_(width) {
    if (width <= 0 || targets.empty() || targets.size() % std::size_t(width) != 0) return;
    const int height = int(targets.size() / std::size_t(width));
    bySdl_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    here_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (bySdl_) renderer_.reset(SDL_CreateSoftwareRenderer(bySdl_.get()));
  }
  bool ready() const { return bySdl_ && here_ && renderer_; }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  SDL_Surface* here() const { return here_.get(); }
  int width() const { return width_; }
  int height() const { return here_->h; }

  // Both back to the targets.
  void reset() {
    for (int y = 0; y < height(); ++y) {
      const tPixel* row = targets_.data() + std::size_t(y) * width_;
      std::copy_n(row, width_, surfaceRow(*bySdl_, y));
      std::copy_n(row, width_, surfaceRow(*here_, y));
    }
  }

  // Pixels whose colour (the top byte is none) differs between the two.
  long long differences() const {
    long long differing = 0;
    for (int y = 0; y < height(); ++y) {
      const tPixel *sdlRow = surfaceRow(*bySdl_, y), *row = surfaceRow(*here_, y);
      for (int x = 0; x < width_; ++x) differing += ((row[x] ^ sdlRow[x]) & 0x00FFFFFFu) != 0;
    }
    return differing;
  }

 private:
  const std::vector<tPixel>& targets_;
  int width_;
  tSurface bySdl_{nullptr, SDL_FreeSurface}, here_{nullptr, SDL_FreeSurface};
  tRenderer renderer_{nullptr, SDL_DestroyRenderer};
};

// A picture made into a texture the way the game makes its own for the software renderer.
tTexture textureOf(SDL_Renderer* renderer, const tPixel* pixels, int width, int height, bool filtered) {
  tTexture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height),
                   SDL_DestroyTexture);
  if (texture && SDL_UpdateTexture(texture.get(), nullptr, pixels, width * int(sizeof(tPixel))) != 0) texture.reset();
  if (texture) SDL_SetTextureScaleMode(texture.get(), filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture;
}

// One copy of a sample: the part of the picture it shows and where it lands (stretched where the
// two differ in size).
struct tSampleCopy {
  SDL_Rect source, target;
};

// The copies drawn by SDL with the blend mode and modulation given.
bool drawnBySdl(const tSideBySide& bench, SDL_Texture* texture, SDL_BlendMode blend, SDL_Color mod,
                const std::vector<tSampleCopy>& copies) {
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(texture, mod.a);
  for (const tSampleCopy& copy : copies)
    if (SDL_RenderCopy(bench.renderer(), texture, &copy.source, &copy.target) != 0) return false;
  SDL_RenderFlush(bench.renderer());
  return true;
}

SDL_Color colourOf(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) { return SDL_Color{r, g, b, a}; }

// The differences from SDL of 1:1 `copies` of `texture` onto the bench's targets.
long long copyDifferences(tSideBySide& bench, SDL_Texture* texture, ECopyBlend blend, tBlendModulation mod,
                          const std::vector<tSampleCopy>& copies) {
  const SDL_BlendMode blendMode = blend == ECopyBlend::BLEND ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  const SDL_Color colour = colourOf(mod.red, mod.green, mod.blue, mod.alpha);
  bench.reset();
  if (!drawnBySdl(bench, texture, blendMode, colour, copies)) return -1;
  for (const tSampleCopy& copy : copies) {
    const SDL_Rect& t = copy.target;
    if (!CopyOnProcessorUnchecked(bench.here(), texture, copy.source, SDL_Point{t.x, t.y}, blendMode, colour,
                                  {tPixelBox{t.x, t.y, t.w, t.h}}))
      return -1;
  }
  return bench.differences();
}

TImagePtr glowImageOf(TPixmap picture, bool filtered) {
  return std::make_shared<TImage>(std::vector<TPixmap>{std::move(picture)}, filtered ? IMAGE_FILTERED : 0);
}

// The differences from SDL of `copies` of `image`'s one frame (made into `texture`) added onto
// the bench's targets.
long long glowDifferences(tSideBySide& bench, SDL_Texture* texture, const TImagePtr& image, tLightModulation mod,
                          const std::vector<tSampleCopy>& copies) {
  const SDL_Color colour = colourOf(mod.red, mod.green, mod.blue, mod.alpha);
  bench.reset();
  if (!drawnBySdl(bench, texture, SDL_BLENDMODE_ADD, colour, copies)) return -1;
  tDrawCommand glow;
  glow.kind = tDrawCommand::eKind::COPY;
  glow.blend = SDL_BLENDMODE_ADD;
  glow.colour = colour;
  glow.picture = image;
  std::vector<tDrawCommand> glows(copies.size(), glow);
  std::vector<tAddedCopy> added;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const SDL_Rect& t = copies[i].target;
    glows[i].picturePart = copies[i].source;
    added.push_back(tAddedCopy{&glows[i], tPixelBox{t.x, t.y, t.w, t.h}});
    if (!AddsUpOnProcessor(glows[i], added.back().box)) return -1;
  }
  const tPixelBox all{0, 0, bench.width(), bench.height()};
  SDL_Surface& here = *bench.here();
  std::vector<tPixel> scratch;
  AddCopiesUp(tLayerPixels{surfaceRow(here, 0), here.pitch / int(sizeof(tPixel)), all}, added, {all}, scratch);
  return bench.differences();
}

// Widths that take every step of a row: one by one alone (1, 3), four at a time alone (4), four
// then one by one (7), eight at a time alone (8), eight then one by one (9, 17), and a long row
// through all three (101). Side by side in one sample, every column meeting every alpha.
constexpr int kSampleWidths[] = {1, 3, 4, 7, 8, 9, 17, 101};
constexpr int kSampleRows = 256;

int sampleWidth() {
  int total = 0;
  for (const int width : kSampleWidths) total += width;
  return total;
}

tPixel sampleSource(int x, int y) {
  const int c = (x * 97 + y * 31) & 255;
  return makePixel((y + x * 7) & 255, c, 255 - c, (c * 37) & 255);
}

tPixel sampleTarget(int x, int y) {
  const int d = (x * 59 + y * 113 + 13) & 255;
  return makePixel(0, d, d ^ 0x5A, 255 - d);
}

std::vector<tPixel> sampleOf(tPixel (*pixel)(int, int), int width, int height) {
  std::vector<tPixel> pixels(std::size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[std::size_t(y) * width + x] = pixel(x, y);
  return pixels;
}

// One copy per sample width, side by side: each shows a picture's part `thirdsWide` and
// `thirdsHigh` thirds of the size it lands at.
std::vector<tSampleCopy> sampleCopies(int thirdsWide, int thirdsHigh) {
  std::vector<tSampleCopy> copies;
  int sourceX = 0, targetX = 0;
  for (const int width : kSampleWidths) {
    const int sourceW = std::max(1, width * thirdsWide / 3), sourceH = std::max(1, kSampleRows * thirdsHigh / 3);
    copies.push_back({SDL_Rect{sourceX, 0, sourceW, sourceH}, SDL_Rect{targetX, 0, width, kSampleRows}});
    sourceX += sourceW;
    targetX += width;
  }
  return copies;
}

// The picture the copies show their parts of.
TPixmap samplePicture(const std::vector<tSampleCopy>& copies) {
  int width = 0, height = 0;
  for (const tSampleCopy& copy : copies)
    width = std::max(width, copy.source.x + copy.source.w), height = std::max(height, copy.source.y + copy.source.h);
  TPixmap picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.WritePixel(x, y, sampleSource(x, y));
  return picture;
}

bool copiesMatch(tSideBySide& bench) {
  const struct {
    ECopyBlend blend;
    tBlendModulation mod;
  } kinds[] = {{ECopyBlend::REPLACE, {}},
               {ECopyBlend::BLEND, {}},
               {ECopyBlend::BLEND, {255, 255, 255, 128}},
               {ECopyBlend::BLEND, {200, 100, 50, 255}},
               {ECopyBlend::BLEND, {1, 254, 128, 77}}};
  const std::vector<tSampleCopy> copies = sampleCopies(3, 3);
  const TPixmap picture = samplePicture(copies);
  const tTexture texture = textureOf(bench.renderer(), picture.data(), picture.width(), picture.height(), false);
  if (!texture) return false;
  for (const auto& kind : kinds)
    if (copyDifferences(bench, texture.get(), kind.blend, kind.mod, copies) != 0) return false;
  return true;
}

// Glows at their size, stretched nearest (through SDL's own stretch), and stretched with linear
// filtering both larger and smaller (sampled on the way).
bool glowsMatch(tSideBySide& bench) {
  const struct {
    bool filtered;
    int thirdsWide, thirdsHigh;
  } kinds[] = {{false, 3, 3}, {false, 2, 2}, {true, 2, 2}, {true, 4, 4}};
  const tLightModulation mods[] = {{}, {1, 254, 128, 77}};
  for (const auto& kind : kinds) {
    const std::vector<tSampleCopy> copies = sampleCopies(kind.thirdsWide, kind.thirdsHigh);
    const TImagePtr image = glowImageOf(samplePicture(copies), kind.filtered);
    const TPixmap& picture = image->frame(0);
    const tTexture texture =
        textureOf(bench.renderer(), picture.data(), picture.width(), picture.height(), kind.filtered);
    if (!texture) return false;
    for (const tLightModulation& mod : mods)
      if (glowDifferences(bench, texture.get(), image, mod, copies) != 0) return false;
  }
  return true;
}

bool drawsMatch() {
  const std::vector<tPixel> targets = sampleOf(sampleTarget, sampleWidth(), kSampleRows);
  tSideBySide bench(targets, sampleWidth());
  return bench.ready() && copiesMatch(bench) && glowsMatch(bench);
}

}  // namespace

long long CopyDifferencesFromSdl(const std::vector<tPixel>& sources, const std::vector<tPixel>& targets, int width,
                                 ECopyBlend blend, tBlendModulation mod) {
  tSideBySide bench(targets, width);
  if (sources.size() != targets.size() || !bench.ready()) return -1;
  const tTexture texture = textureOf(bench.renderer(), sources.data(), width, bench.height(), false);
  const SDL_Rect all{0, 0, width, bench.height()};
  return texture ? copyDifferences(bench, texture.get(), blend, mod, {{all, all}}) : -1;
}

long long GlowDifferencesFromSdl(const TPixmap& picture, bool filtered, const std::vector<tPixel>& targets, int width,
                                 tLightModulation mod) {
  tSideBySide bench(targets, width);
  if (picture.empty() || !bench.ready()) return -1;
  const tTexture texture = textureOf(bench.renderer(), picture.data(), picture.width(), picture.height(), filtered);
  const SDL_Rect whole{0, 0, picture.width(), picture.height()}, all{0, 0, width, bench.height()};
  return texture ? glowDifferences(bench, texture.get(), glowImageOf(picture, filtered), mod, {{whole, all}}) : -1;
}

bool ProcessorDrawsMatchSdl() {
  static unsigned checkedWithFault = ~0u;
  static bool match = false;
  if (checkedWithFault != OneByOneFaultGeneration()) {
    checkedWithFault = OneByOneFaultGeneration();
    match = drawsMatch();
    if (!match) SDL_Log("This SDL draws pictures otherwise than expected: it draws them all itself.");
  }
  return match;
}

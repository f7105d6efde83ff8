// The interface and top bar art drawn on demand into a folder of its own per test process.
#include "art_rendered_images.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>

#include "build_settings.h"

#include "tools/assetgen/art/interface_art_catalogue.h"
#include "tools/assetgen/hq/hq_art.h"
#include "tools/assetgen/hud/hud_art.h"
#include "tools/assetgen/levelhud/level_hud_art.h"
#include "tools/assetgen/maphud/map_hud_art.h"

namespace {

// One folder per test process: the test runner starts many at once.
class tRenderFolder {
 public:
  // The folder is named after the process id, so parallel test processes never share files.
  // Anything left under that name by an earlier process is removed first, so the folder starts as
  // empty as `written_`.
  tRenderFolder()
      : path_(std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / ("art_rendered_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path_);
  }
  // Uses the error_code overload of remove_all, so a folder that cannot be deleted at process exit
  // does not throw out of a destructor.
  ~tRenderFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // Copying is deleted because a copy's destructor would delete the folder while the original
  // still hands out paths into it.
  tRenderFolder(const tRenderFolder&) = delete;
  tRenderFolder& operator=(const tRenderFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Draws a picture the first time a test asks for it.
  void ensure(const std::string& relativePath) {
    // The path is recorded before anything is drawn, so each picture is drawn at most once per
    // process. A path that no catalogue entry holds is recorded as well, and no file is ever
    // written for it.
    if (!written_.insert(relativePath).second) return;
    // On each first request the full catalogue is rebuilt from the five lists, interface first,
    // then top bar, level HUD, map HUD and headquarters. Entries are moved out of the returned
    // temporaries.
    std::vector<art::tInterfaceImage> catalogue = art::interfaceImages();
    for (art::tInterfaceImage& image : art::hudImages()) catalogue.push_back(std::move(image));
    for (art::tInterfaceImage& image : art::levelHudImages()) catalogue.push_back(std::move(image));
    for (art::tInterfaceImage& image : art::mapHudImages()) catalogue.push_back(std::move(image));
    for (art::tInterfaceImage& image : hqart::hqImages()) catalogue.push_back(std::move(image));
    // Every entry whose path matches is drawn and written. If two entries share a path, the later
    // one overwrites the file.
    for (const art::tInterfaceImage& image : catalogue)
      if (image.path == relativePath) {
        // This uses the same encodePng call and black-pixel choice as the art output tests, so the
        // file holds exactly the bytes those tests compare the game folder against.
        const std::vector<std::uint8_t> png = art::encodePng(image.draw(), image.black);
        const std::filesystem::path file = path_ / image.path;
        // Game paths are nested, for example graphics/gui/, so the parent folders are created
        // before the file is opened.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
      }
  }

 private:
  std::filesystem::path path_;
  std::set<std::string> written_;
};

// This is a function-local static, built on first use. Its destructor runs at process exit, after
// every test, and deletes the folder then.
tRenderFolder& renderFolder() {
  static tRenderFolder folder;
  return folder;
}

}  // namespace

// ensure runs before the path is returned, so the file exists by the time the caller opens it.
std::filesystem::path renderedArtFile(const std::string& relativePath) {
  renderFolder().ensure(relativePath);
  return renderFolder().path() / relativePath;
}

std::string renderedArtUrl(const std::string& relativePath) { return renderedArtFile(relativePath).string(); }

// EXPECT_NE is non-fatal, so a null image still comes back; callers must check it before use, as
// expectLoadsAsItsFrames does with ASSERT_TRUE.
TImagePtr loadRenderedStrip(const std::string& relativePath, int frameWidth, int frameHeight, int frames) {
  TImagePtr image = LoadImageStrip(renderedArtUrl(relativePath), frameWidth, frameHeight, 0, frames);
  EXPECT_NE(image, nullptr) << relativePath << " does not load as " << frames << " frames of " << frameWidth << "x"
                            << frameHeight;
  return image;
}

// A load failure yields an empty TPixmap instead of stopping the test, so later size or pixel
// checks report their own failures.
TPixmap loadRenderedPicture(const std::string& relativePath) {
  std::optional<TPixmap> pixmap = LoadPixmap(renderedArtUrl(relativePath));
  EXPECT_TRUE(pixmap.has_value()) << relativePath << " does not load";
  return pixmap ? *pixmap : TPixmap();
}

// An empty pixmap has no rows and counts 0.
int opaquePixelCount(const TPixmap& pixmap) {
  int count = 0;
  for (int y = 0; y < pixmap.height(); ++y)
    for (int x = 0; x < pixmap.width(); ++x) count += isOpaque(pixmap.ReadPixel(x, y));
  return count;
}

// A strip of 3 frames of 32x32 must be one picture of 96x32. The ASSERT_TRUE below returns only
// from this helper. A blankFrame of -1 never equals a frame index, so every frame must have an
// opaque pixel.
void expectLoadsAsItsFrames(const tArtStrip& strip, int blankFrame) {
  SCOPED_TRACE(strip.path);
  const TPixmap whole = loadRenderedPicture(strip.path);
  EXPECT_EQ(whole.width(), strip.frameWidth * strip.frames);
  EXPECT_EQ(whole.height(), strip.frameHeight);
  const TImagePtr image = loadRenderedStrip(strip.path, strip.frameWidth, strip.frameHeight, strip.frames);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->frameCount(), strip.frames);
  for (int f = 0; f < strip.frames; ++f)
    if (f != blankFrame) {
      EXPECT_GT(opaquePixelCount(image->frame(f)), 0) << "frame " << f;
    }
}

// An empty list, or a missing first file, counts as an ungenerated folder. GTEST_SKIP returns only
// from this helper, though it marks the calling test as skipped.
void expectGameFolderHoldsAsDrawn(const std::vector<art::tInterfaceImage>& images) {
  const std::filesystem::path gameDir = QUARRENDEL_GAME_DIR;
  if (images.empty() || !std::filesystem::exists(gameDir / images.front().path)) {
    GTEST_SKIP() << "game folder not generated";
  }
  // Compares raw bytes. A file that cannot be opened reads as an empty vector, so a picture
  // missing from the game folder fails the comparison.
  const auto bytes = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  for (const art::tInterfaceImage& image : images)
    EXPECT_EQ(bytes(gameDir / image.path), bytes(renderedArtFile(image.path))) << image.path;
}

// The weights sum to 1, so white gives 1 and pure red (255, 0, 0) gives 0.3.
double luminance(tPixel p) { return (0.3 * pixelRed(p) + 0.59 * pixelGreen(p) + 0.11 * pixelBlue(p)) / 255.0; }

// The rectangle is half-open: x1 and y1 are excluded. The sum is divided by its area, so callers
// pass x1 > x0 and y1 > y0.
double meanLuminance(const TPixmap& picture, int x0, int y0, int x1, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) sum += luminance(picture.ReadPixel(x, y));
  return sum / ((x1 - x0) * (y1 - y0));
}

// The interface art drawn once per test run into a folder under the build tree.
#include "art_rendered_images.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tools/assetgen/art/interface_art_catalogue.h"

const std::filesystem::path& renderedArtFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path path = std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / "art_rendered_images";
    std::filesystem::remove_all(path);
    for (const art::tInterfaceImage& image : art::interfaceImages()) {
      const std::vector<std::uint8_t> png = art::encodePng(image.draw(), image.black);
      const std::filesystem::path file = path / image.path;
      std::filesystem::create_directories(file.parent_path());
      std::ofstream out(file, std::ios::binary);
      out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
    return path;
  }();
  return folder;
}

std::string renderedArtUrl(const std::string& relativePath) { return (renderedArtFolder() / relativePath).string(); }

TImagePtr loadRenderedStrip(const std::string& relativePath, int frameWidth, int frameHeight, int frames) {
  TImagePtr image = LoadImageStrip(renderedArtUrl(relativePath), frameWidth, frameHeight, 0, frames);
  EXPECT_NE(image, nullptr) << relativePath << " does not load as " << frames << " frames of " << frameWidth << "x"
                            << frameHeight;
  return image;
}

TPixmap loadRenderedPicture(const std::string& relativePath) {
  std::optional<TPixmap> pixmap = LoadPixmap(renderedArtUrl(relativePath));
  EXPECT_TRUE(pixmap.has_value()) << relativePath << " does not load";
  return pixmap ? *pixmap : TPixmap();
}

int opaquePixelCount(const TPixmap& pixmap) {
  int count = 0;
  for (int y = 0; y < pixmap.height(); ++y)
    for (int x = 0; x < pixmap.width(); ++x) count += isOpaque(pixmap.ReadPixel(x, y));
  return count;
}

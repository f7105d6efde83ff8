// A folder of small pictures written for one test, standing in for the game folder's art:
// dataPath points at it for the test's length. Header-only: it takes the test executable's
// build folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "shell/game_paths.h"
#include "support/fmf_fixture.h"

class tPictureFolder {
 public:
  // A fresh folder under the build folder, named after the running test.
  tPictureFolder() : savedDataPath_(dataPath) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / "picture_folders" /
           (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    dataPath = root.string() + "/";
  }
  ~tPictureFolder() {
    dataPath = savedDataPath_;
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  tPictureFolder(const tPictureFolder&) = delete;
  tPictureFolder& operator=(const tPictureFolder&) = delete;

  // Writes the picture as a PNG at the path inside the folder ("graphics/gui/x.png").
  void write(const std::string& relativePath, const TPixmap& picture) const {
    const std::filesystem::path path = root / relativePath;
    std::filesystem::create_directories(path.parent_path());
    const std::vector<std::uint8_t> png = encodeTestPng(picture);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  }

  // Vertical bands of the given colours, each bandWidth wide.
  static TPixmap bands(const std::vector<tPixel>& colours, int bandWidth, int height) {
    TPixmap picture(int(colours.size()) * bandWidth, height, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < picture.width(); ++x) picture.WritePixel(x, y, colours[std::size_t(x / bandWidth)]);
    return picture;
  }

  std::filesystem::path root;

 private:
  std::string savedDataPath_;
};

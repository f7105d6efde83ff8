// A throw-away game folder for the front-end and help tests: small generated pictures under
// graphics/, every sound of the game as a short silent sample, and dataPath pointing there.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/pixmap.h"

// Colours of the fixture pictures, so that pixel tests can tell the layers apart.
constexpr tPixel CITY_COLOUR = makePixel(255, 20, 140, 40);
constexpr tPixel CLOUD_COLOUR = makePixel(255, 90, 90, 200);
constexpr tPixel BIRD_LEFT_HALF = makePixel(255, 230, 30, 30);
constexpr tPixel BIRD_RIGHT_HALF = makePixel(255, 240, 220, 30);
constexpr tPixel PLANE_COLOUR = makePixel(255, 250, 250, 250);

class tTestGameFolder {
 public:
  // City tiles are opaque from row 64 down with a skyline above; clouds fill rows 100 to 199 of
  // their frames; birds are a bar, left half and right half in two colours; the overlay is a
  // vignette, clear in the middle. The menu gadgets are plain bars and frames.
  tTestGameFolder();
  ~tTestGameFolder();
  tTestGameFolder(const tTestGameFolder&) = delete;
  tTestGameFolder& operator=(const tTestGameFolder&) = delete;

  void writePicture(const std::string& relativePath, const TPixmap& picture) const;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::string savedDataPath_;
};

// A picture of frameCount frames of w by h side by side, each filled with colour.
TPixmap solidStrip(int w, int h, int frameCount, tPixel colour);

// Images: frame strips kept on the CPU (for hit tests and pixel work) and turned into
// textures lazily by the display, so a change of display keeps every loaded picture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixmap.h"

class TStream;

// Load flags, combinable.
enum : int {
  IMAGE_MASKED = 1,       // draw with the mask blend's alpha test where asked
  IMAGE_FILTERED = 2,     // linear filtering when scaled
  IMAGE_MIPMAPPED = 4,    // accepted for compatibility; the software path ignores it
  IMAGE_DEFAULT_FLAGS = IMAGE_FILTERED,
};

class TImage {
 public:
  TImage(std::vector<TPixmap> frames, int flags);

  int width() const { return width_; }
  int height() const { return height_; }
  int frameCount() const { return int(frames_.size()); }
  int flags() const { return flags_; }

  float handleX() const { return handleX_; }
  float handleY() const { return handleY_; }
  void setHandle(float x, float y) { handleX_ = x; handleY_ = y; }

  const TPixmap& frame(int i) const { return frames_.at(i); }
  // Changes pixels of a frame; call frameChanged() afterwards so the next draw shows them.
  TPixmap& editFrame(int i) { return frames_.at(i); }
  void frameChanged(int i);

  // Bumped by frameChanged; the display compares it against the texture it made.
  std::uint64_t frameVersion(int i) const { return versions_.at(i); }
  // Unique per image for the display's texture cache.
  std::uint64_t id() const { return id_; }

 private:
  std::vector<TPixmap> frames_;
  std::vector<std::uint64_t> versions_;
  int width_ = 0;
  int height_ = 0;
  int flags_ = 0;
  float handleX_ = 0;
  float handleY_ = 0;
  std::uint64_t id_ = 0;
};

using TImagePtr = std::shared_ptr<TImage>;

// Decodes PNG or JPEG (chosen by content). Returns null when the data is not a picture.
std::optional<TPixmap> DecodePicture(const std::vector<std::uint8_t>& bytes);
std::optional<TPixmap> LoadPixmap(const std::string& url);

// Whole pictures as one frame; strips cut row by row into frames of frameWidth x frameHeight.
// Null when the file or picture cannot be read. The handle is (0, 0) unless automatic
// centring is on, then the frame centre.
TImagePtr LoadImage(const std::string& url, int flags = IMAGE_DEFAULT_FLAGS);
TImagePtr LoadImageStrip(const std::string& url, int frameWidth, int frameHeight, int firstFrame,
                         int frameCount, int flags = IMAGE_DEFAULT_FLAGS);
// From an open stream at its current position; the stream moves past the picture, also past one
// that does not decode when its end can be told from its structure.
TImagePtr LoadImageFromStream(TStream& stream, int flags = IMAGE_DEFAULT_FLAGS);
TImagePtr CreateImageFromPixmap(const TPixmap& pixmap, int flags = IMAGE_DEFAULT_FLAGS);
TImagePtr CreateImageFromFrames(std::vector<TPixmap> frames, int flags = IMAGE_DEFAULT_FLAGS);

void SetImageHandle(const TImagePtr& image, float x, float y);
void CentreImageHandle(const TImagePtr& image);
void SetAutoImageCentre(bool on);
bool GetAutoImageCentre();

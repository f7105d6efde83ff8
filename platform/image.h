// Images: frame strips kept on the CPU (for hit tests and pixel work) and turned into
// textures lazily by the display, so a change of display keeps every loaded picture. A frame that
// nothing reads for a while may be kept deflated; reading it brings its pixels back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "platform/pixmap_pack.h"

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

  // The frame's pixels, inflated first when the frame was packed. The reference holds until the
  // frame is next packed (the display packs frames it made textures of, at a flip).
  const TPixmap& frame(int i) const;
  int frameWidth(int i) const { return sizes_.at(i).width; }
  int frameHeight(int i) const { return sizes_.at(i).height; }
  // Changes pixels of a frame; call frameChanged() afterwards so the next draw shows them.
  TPixmap& editFrame(int i);
  void frameChanged(int i);

  // Lets go of the frame's pixels and keeps them deflated until something reads them again; a
  // frame that would not shrink keeps its pixels. Cheap once packed: the deflated copy stays
  // until the frame is edited.
  void packFrame(int i) const;
  bool framePacked(int i) const { return frames_.at(i).empty() && packed_.at(i).has_value(); }

  // Bumped by frameChanged; the display compares it against the texture it made.
  std::uint64_t frameVersion(int i) const { return versions_.at(i); }
  // Unique per image for the display's texture cache.
  std::uint64_t id() const { return id_; }

 private:
  struct tSize {
    int width = 0, height = 0;
  };
  // Packing changes what a frame is kept as, never its pixels: hence mutable.
  mutable std::vector<TPixmap> frames_;
  mutable std::vector<std::optional<tPackedPixmap>> packed_;
  // Frames found not worth packing are not deflated again.
  mutable std::vector<bool> unpackable_;
  std::vector<tSize> sizes_;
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
// centring is on, then the frame centre. Their frames come packed (PackImageFrames).
TImagePtr LoadImage(const std::string& url, int flags = IMAGE_DEFAULT_FLAGS);
TImagePtr LoadImageStrip(const std::string& url, int frameWidth, int frameHeight, int firstFrame,
                         int frameCount, int flags = IMAGE_DEFAULT_FLAGS);
// From an open stream at its current position; the stream moves past the picture, also past one
// that does not decode when its end can be told from its structure.
TImagePtr LoadImageFromStream(TStream& stream, int flags = IMAGE_DEFAULT_FLAGS);
TImagePtr CreateImageFromPixmap(const TPixmap& pixmap, int flags = IMAGE_DEFAULT_FLAGS);
// Takes the pixels over instead of copying them.
TImagePtr CreateImageFromPixmap(TPixmap&& pixmap, int flags = IMAGE_DEFAULT_FLAGS);
TImagePtr CreateImageFromFrames(std::vector<TPixmap> frames, int flags = IMAGE_DEFAULT_FLAGS);

// Keeps every frame deflated until something reads it (pictures held for a whole screen or run).
void PackImageFrames(const TImagePtr& image);

void SetImageHandle(const TImagePtr& image, float x, float y);
void CentreImageHandle(const TImagePtr& image);
void SetAutoImageCentre(bool on);
bool GetAutoImageCentre();

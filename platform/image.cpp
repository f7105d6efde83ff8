// Images: frames kept on the CPU, made from pixmaps, bytes or an open stream; handles.
#include "platform/image.h"

#include <atomic>

#include "platform/picture_codec.h"
#include "platform/stream.h"

namespace {

std::atomic<std::uint64_t> nextImageId{1};
bool autoCentre = false;

TImagePtr finishImage(TImagePtr image) {
  if (image && autoCentre) CentreImageHandle(image);
  return image;
}

}  // namespace

TImage::TImage(std::vector<TPixmap> frames, int flags)
    : frames_(std::move(frames)),
      packed_(frames_.size()),
      unpackable_(frames_.size(), false),
      versions_(frames_.size(), 0),
      flags_(flags),
      id_(nextImageId++) {
  sizes_.reserve(frames_.size());
  for (const TPixmap& f : frames_) sizes_.push_back({f.width(), f.height()});
  if (!frames_.empty()) {
    width_ = frames_.front().width();
    height_ = frames_.front().height();
  }
}

const TPixmap& TImage::frame(int i) const {
  TPixmap& pixels = frames_.at(i);
  if (pixels.empty() && packed_.at(i)) pixels = UnpackPixmap(*packed_[std::size_t(i)]);
  return pixels;
}

TPixmap& TImage::editFrame(int i) {
  frame(i);
  // The pixels are about to change: a deflated copy would bring back the old ones.
  packed_.at(i).reset();
  unpackable_.at(i) = false;
  return frames_.at(i);
}

void TImage::packFrame(int i) const {
  TPixmap& pixels = frames_.at(i);
  if (pixels.empty()) return;
  if (!packed_.at(i)) {
    if (unpackable_.at(i)) return;
    packed_[std::size_t(i)] = PackPixmap(pixels);
    if (!packed_[std::size_t(i)]) {
      unpackable_[std::size_t(i)] = true;
      return;
    }
  }
  pixels = TPixmap();
}

void TImage::frameChanged(int i) {
  ++versions_.at(i);
  // Whoever changed the pixels held the frame through editFrame, which dropped the packed copy;
  // this covers a caller that wrote through a kept reference. A packed frame was not written.
  if (frames_.at(i).empty()) return;
  packed_.at(i).reset();
  unpackable_.at(i) = false;
}

std::optional<TPixmap> DecodePicture(const std::vector<std::uint8_t>& bytes) {
  auto picture = DecodePictureAt(bytes.data(), bytes.size());
  if (!picture) return std::nullopt;
  return std::move(picture->pixmap);
}

TImagePtr LoadImageFromStream(TStream& stream, int flags) {
  tByteReader& reader = stream.reader();
  const std::size_t start = reader.position();
  if (start >= stream.bytes().size()) return nullptr;
  const std::uint8_t* data = stream.bytes().data() + start;
  const std::size_t size = stream.bytes().size() - start;
  auto picture = DecodePictureAt(data, size);
  if (!picture) {
    // What follows the picture stays readable when its end can still be found.
    if (const std::optional<std::size_t> extent = PictureExtentAt(data, size)) reader.seek(start + *extent);
    return nullptr;
  }
  reader.seek(start + picture->bytesUsed);
  return CreateImageFromPixmap(std::move(picture->pixmap), flags);
}

void PackImageFrames(const TImagePtr& image) {
  if (!image) return;
  for (int i = 0; i < image->frameCount(); ++i) image->packFrame(i);
}

TImagePtr CreateImageFromPixmap(const TPixmap& pixmap, int flags) {
  return CreateImageFromFrames({pixmap}, flags);
}

TImagePtr CreateImageFromPixmap(TPixmap&& pixmap, int flags) {
  std::vector<TPixmap> frames;
  frames.push_back(std::move(pixmap));
  return CreateImageFromFrames(std::move(frames), flags);
}

TImagePtr CreateImageFromFrames(std::vector<TPixmap> frames, int flags) {
  if (frames.empty() || frames.front().empty()) return nullptr;
  return finishImage(std::make_shared<TImage>(std::move(frames), flags));
}

void SetImageHandle(const TImagePtr& image, float x, float y) {
  if (image) image->setHandle(x, y);
}

void CentreImageHandle(const TImagePtr& image) {
  if (image) image->setHandle(image->width() * 0.5f, image->height() * 0.5f);
}

void SetAutoImageCentre(bool on) { autoCentre = on; }
bool GetAutoImageCentre() { return autoCentre; }

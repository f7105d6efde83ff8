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
    : frames_(std::move(frames)), versions_(frames_.size(), 0), flags_(flags), id_(nextImageId++) {
  if (!frames_.empty()) {
    width_ = frames_.front().width();
    height_ = frames_.front().height();
  }
}

void TImage::frameChanged(int i) { ++versions_.at(i); }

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
  return CreateImageFromPixmap(picture->pixmap, flags);
}

TImagePtr CreateImageFromPixmap(const TPixmap& pixmap, int flags) {
  return CreateImageFromFrames({pixmap}, flags);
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

// Images: frames kept on the CPU, loading whole pictures and strips, handles.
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

std::optional<TPixmap> LoadPixmap(const std::string& url) {
  tStreamResult result = ReadWholeStream(url);
  if (!result.ok()) return std::nullopt;
  return DecodePicture(result.bytes);
}

TImagePtr LoadImage(const std::string& url, int flags) {
  auto pixmap = LoadPixmap(url);
  if (!pixmap) return nullptr;
  return CreateImageFromPixmap(*pixmap, flags);
}

TImagePtr LoadImageStrip(const std::string& url, int frameWidth, int frameHeight, int firstFrame,
                         int frameCount, int flags) {
  if (frameWidth <= 0 || frameHeight <= 0 || firstFrame < 0 || frameCount <= 0) return nullptr;
  auto pixmap = LoadPixmap(url);
  if (!pixmap) return nullptr;
  const int columns = pixmap->width() / frameWidth;
  const int rows = pixmap->height() / frameHeight;
  // A strip that asks for more frames than the picture holds is bad data, not a shorter strip.
  if (columns == 0 || firstFrame + frameCount > columns * rows) return nullptr;
  std::vector<TPixmap> frames;
  frames.reserve(std::size_t(frameCount));
  for (int f = firstFrame; f < firstFrame + frameCount; ++f)
    frames.push_back(pixmap->Window((f % columns) * frameWidth, (f / columns) * frameHeight, frameWidth,
                                    frameHeight));
  return CreateImageFromFrames(std::move(frames), flags);
}

TImagePtr LoadImageFromStream(TStream& stream, int flags) {
  tByteReader& reader = stream.reader();
  const std::size_t start = reader.position();
  if (start >= stream.bytes().size()) return nullptr;
  auto picture = DecodePictureAt(stream.bytes().data() + start, stream.bytes().size() - start);
  if (!picture) return nullptr;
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

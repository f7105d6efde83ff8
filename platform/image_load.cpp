// Loading pictures by path or "zip::" URL through the stream layer: whole images and frame strips,
// kept packed until drawn or read.
#include "platform/image.h"
#include "platform/stream.h"

std::optional<TPixmap> LoadPixmap(const std::string& url) {
  tStreamResult result = ReadWholeStream(url);
  if (!result.ok()) return std::nullopt;
  return DecodePicture(result.bytes);
}

TImagePtr LoadImage(const std::string& url, int flags) {
  auto pixmap = LoadPixmap(url);
  if (!pixmap) return nullptr;
  TImagePtr image = CreateImageFromPixmap(std::move(*pixmap), flags);
  PackImageFrames(image);
  return image;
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
  pixmap.reset();  // the strip's frames are copies: the whole picture is not needed to pack them
  TImagePtr image = CreateImageFromFrames(std::move(frames), flags);
  PackImageFrames(image);
  return image;
}

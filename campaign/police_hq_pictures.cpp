/*
 * Loads headquarters pictures from below dataPath. When one cannot be loaded, it ends the game
 * through FatalError and names the file.
 */
#include "campaign/police_hq_pictures.h"

#include "platform/fatal.h"
#include "shell/game_paths.h"

namespace {
[[noreturn]] void missing(const std::string& file) { FatalError("Cannot load the picture " + file); }
}  // namespace

TPixmap loadHqPixmap(const std::string& file) {
  std::optional<TPixmap> pixmap = LoadPixmap(dataPath + file);
  // An empty pixmap counts as missing too.
  if (!pixmap || pixmap->empty()) missing(file);
  return std::move(*pixmap);
}

TImagePtr loadHqImage(const std::string& file) {
  TImagePtr image = LoadImage(dataPath + file);
  if (!image) missing(file);
  return image;
}

// Every picture of the game shell, its menus and front end: where it goes and how it is drawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/art/png_encoder.h"

namespace art {

enum class tDestination {
  gameFolder,     // a loose file under the game folder
  splashArchive,  // an entry of data/splash.bin
};

struct tInterfaceImage {
  std::string path;  // relative to the game folder, or the archive entry
  tDestination destination;
  tBlackPixels black;
  std::function<tCanvas()> draw;
};

// The usual catalogue entry: a loose file under the game folder, pure black lifted.
tInterfaceImage gameFile(std::string path, std::function<tCanvas()> draw, tBlackPixels black = tBlackPixels::lift);

std::vector<tInterfaceImage> interfaceImages();

}  // namespace art

// The interface, top bar, level HUD and headquarters art drawn as the tests ask for it and written to a folder
// under the build tree, so the tests load it with the game's own image loader, the way the game will.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/image.h"
#include "tools/assetgen/art/interface_art_catalogue.h"

// A catalogue picture drawn and written at its game path (splash entries under "splash/").
std::filesystem::path renderedArtFile(const std::string& relativePath);
std::string renderedArtUrl(const std::string& relativePath);

// Loads a strip cut as the game cuts it; fails the calling test when it does not load.
TImagePtr loadRenderedStrip(const std::string& relativePath, int frameWidth, int frameHeight, int frames);
TPixmap loadRenderedPicture(const std::string& relativePath);

int opaquePixelCount(const TPixmap& pixmap);

// A strip as the game's loader asks for it; a single picture is a strip of one frame.
struct tArtStrip {
  const char* path;
  int frameWidth, frameHeight, frames;
};
// The file is exactly its frames in one row and loads cut into them, every frame with an opaque
// pixel but blankFrame (-1: none may be blank).
void expectLoadsAsItsFrames(const tArtStrip& strip, int blankFrame = -1);

// When the build generated the game folder: it holds every one of the pictures byte for byte as
// drawn here.
void expectGameFolderHoldsAsDrawn(const std::vector<art::tInterfaceImage>& images);

// Light of a pixel, 0 (black) to 1 (white), and its mean over the rectangle x0..x1, y0..y1.
double luminance(tPixel p);
double meanLuminance(const TPixmap& picture, int x0, int y0, int x1, int y1);

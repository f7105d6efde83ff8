// The interface, top bar, level HUD and headquarters art drawn as the tests ask for it and written to a folder
// under the build tree, so the tests load it with the game's own image loader, the way the game will.
#pragma once

#include <filesystem>
#include <string>

#include "platform/image.h"

// A catalogue picture drawn and written at its game path (splash entries under "splash/").
std::filesystem::path renderedArtFile(const std::string& relativePath);
std::string renderedArtUrl(const std::string& relativePath);

// Loads a strip cut as the game cuts it; fails the calling test when it does not load.
TImagePtr loadRenderedStrip(const std::string& relativePath, int frameWidth, int frameHeight, int frames);
TPixmap loadRenderedPicture(const std::string& relativePath);

int opaquePixelCount(const TPixmap& pixmap);

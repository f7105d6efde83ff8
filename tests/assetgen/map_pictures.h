// The city map's pictures drawn once per test process, kept as canvases for the placement
// checks and written to a folder so the game's own loader reads them as the game will.
#pragma once

#include <string>

#include "platform/image.h"
#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/map/map_checks.h"

// Canvas of a map picture by its game path ("graphics/map/...").
const art::tCanvas& mapCanvas(const std::string& relativePath);
// The pictures that the generator checks the map spots against.
mapart::tMapPictures generatedMapPictures();
// Loaded with the game's loader, cut as the game cuts it.
TImagePtr loadMapStrip(const std::string& relativePath, int frameWidth, int frameHeight, int frames);

// Writes catalogue pictures where the game looks for them (the game folder or the splash
// archive) and lists them for the contact sheet; shared by every step that keeps a catalogue.
#pragma once

#include <vector>

#include "tools/assetgen/art/interface_art_catalogue.h"
#include "tools/assetgen/core/generator.h"

namespace art {

void writeCatalogueImage(tGenContext& ctx, const tInterfaceImage& image);
// Draws and encodes the pictures side by side, then writes them in catalogue order, so the
// files, the archive and the contact sheet come out the same with any number of threads.
void writeCatalogueImages(tGenContext& ctx, const std::vector<tInterfaceImage>& images);

}  // namespace art

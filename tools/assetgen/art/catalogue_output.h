// Writes a catalogue picture where the game looks for it (the game folder or the splash
// archive) and lists it for the contact sheet; shared by every step that keeps a catalogue.
#pragma once

#include "tools/assetgen/art/interface_art_catalogue.h"
#include "tools/assetgen/core/generator.h"

namespace art {

void writeCatalogueImage(tGenContext& ctx, const tInterfaceImage& image);

}  // namespace art

// Loading headquarters' pictures from the game folder: the screen cannot be drawn without any of
// them, so a missing or unreadable one ends the game naming the file.
#pragma once

#include <string>

#include "platform/image.h"
#include "platform/pixmap.h"

// file is relative to the game folder, e.g. "graphics/hq/fan.png".
TPixmap loadHqPixmap(const std::string& file);
TImagePtr loadHqImage(const std::string& file);

// What the level HUD's parts and the prize wheel share: loading their pictures from
// graphics/hud/ and testing the pointer against a picture drawn on screen.
#pragma once

#include <string>

#include "platform/image.h"

// A picture of graphics/hud/ behind dataPath; null when it cannot be read (its drawing and
// hit tests then show and find nothing).
TImagePtr loadHudImage(const std::string& file, bool centred);
TImagePtr loadHudStrip(const std::string& file, int frameWidth, int frameHeight, int frames, bool centred);

// Whether the pointer's 2 by 2 collision image at the mouse position (truncated) overlaps the
// frame placed at (x, y) by its handle with that rotation and scale.
bool pointerOverImage(const TImagePtr& image, float x, float y, int frame, float rotation = 0, float scale = 1);

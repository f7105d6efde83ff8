// What the police computer's three image buttons share: their pictures, the pointer test
// against a drawn frame and the one-line tooltip.
#pragma once

#include <string>

#include "platform/image.h"

// A strip of graphics/hq/ behind dataPath, handle centred; null when it cannot be read.
TImagePtr loadComputerStrip(const std::string& file, int frameWidth, int frameHeight, int frames);
// The locale text id as the tooltip's header, without a body.
void setComputerTooltip(int textId);
// Whether a left click landed this step (the GUI's click record).
bool leftClickThisStep();

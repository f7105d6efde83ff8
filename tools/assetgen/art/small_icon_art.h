// Small clickable pictures: the full-screen window buttons, the info box's close button and
// the player list's delete icon.
#pragma once

#include "tools/assetgen/art/art_canvas.h"

namespace art {

// 5 frames of 64 x 64, drawn at a quarter: to-window glyph, close glyph, hit shape,
// to-window background, close background.
tCanvas drawWindowButtons();
tCanvas drawInfoBoxClose();  // 2 frames of 32 x 32: the button, its highlight
tCanvas drawTrashIcon();     // 32 x 32

}  // namespace art

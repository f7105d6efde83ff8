// The drawn mouse pointer and the loading indicator.
#pragma once

#include "tools/assetgen/art/art_canvas.h"

namespace art {

tCanvas drawMousePointer();  // 2 frames of 64 x 64, hot spot at the top-left: normal, intro
tCanvas drawLoader();        // 10 frames of 64 x 64: progress 1 to 10 of 10

}  // namespace art

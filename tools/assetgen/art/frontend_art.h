// The front end's backdrop: the harbour skyline at dusk, the sky with its clouds, the birds,
// the plane and the shading overlay.
#pragma once

#include "tools/assetgen/art/art_canvas.h"

namespace art {

// The panoramas scroll endlessly: the last frame runs on into the first. `startColumn` rolls
// the picture sideways (the game uses 0; another value shows that the ends join).
tCanvas drawCitySkyline(int startColumn = 0);  // 8 frames of 128 x 128
tCanvas drawCloudSky(int startColumn = 0);     // 2 frames of 512 x 512
tCanvas drawBird();                            // 9 frames of 64 x 64: one wing beat, flying right
tCanvas drawPlane();                           // 160 x 64, flying left and climbing
tCanvas drawOverlay();                         // 200 x 150 alpha shading, stretched over the screen

}  // namespace art

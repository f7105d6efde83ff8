// The end-of-level icon rows: clue, lead and nothing-found icons, and the award medals.
#pragma once

#include "tools/assetgen/art/art_canvas.h"

namespace art {

tCanvas drawInvestigationIcons();  // 3 cells of 64 x 64: clue, lead, nothing found
tCanvas drawAwardIcons();          // 21 frames of 64 x 64: award bits 0 to 19, then no award

}  // namespace art

// The GUI toolkit's frames and gadgets: nine-part frames (panel, tooltip, info box) and the
// three-part bars (button, text box, slider track) with the knob and the checkbox.
#pragma once

#include "tools/assetgen/art/art_canvas.h"

namespace art {

tCanvas drawPanelFrame();    // 9 frames of 32 x 32
tCanvas drawTooltipFrame();  // 9 frames of 8 x 8
tCanvas drawInfoBoxFrame();  // 9 frames of 32 x 32
tCanvas drawButton();        // 3 frames of 32 x 32: left cap, middle, right cap
tCanvas drawTextBox();       // 3 frames of 32 x 32
tCanvas drawSlider();        // 4 frames of 32 x 32: track caps and middle, then the knob
tCanvas drawCheckbox();      // 2 frames of 32 x 32: unchecked, checked

}  // namespace art

// The game's name plate for the main menu, its window icon, and the splash pictures.
#pragma once

#include "tools/assetgen/art/art_canvas.h"

namespace art {

tCanvas drawGameLogo();     // 520 x 150, drawn centred at the top of the main menu
tCanvas drawWindowIcon();   // 64 x 64
tCanvas drawMakerSplash();  // 1024 x 768: the maker's logo card
tCanvas drawBlackSplash();  // 1024 x 768 black

}  // namespace art

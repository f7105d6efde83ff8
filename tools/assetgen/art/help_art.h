// The help pop-up's pictures: the turning star behind the icon, the icon for events without
// one of their own, and the icons of the help events by what they are about.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/art/art_canvas.h"

namespace art {

tCanvas drawHelpStar();  // 48 x 48, drawn at 2 and 1.6 times, turning
tCanvas drawNoIcon();    // 56 x 56

struct tHelpIcon {
  int eventId;
  tCanvas (*draw)();
};
// One icon per help event id the game fires, 56 x 56 each.
std::vector<tHelpIcon> helpEventIcons();

}  // namespace art

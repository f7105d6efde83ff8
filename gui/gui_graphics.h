// The toolkit's images: gadget frames, the logo, the full-screen window buttons and icons.
#pragma once

#include <array>

#include "platform/image.h"

class tGUIGraphics {
 public:
  // Loads every image; a missing file leaves its image empty, which then draws nothing.
  void load();

  TImagePtr imgPanel, imgButton, imgCheckbox, imgTextbox, imgSlider, imgMaximize, imgLogo;
};

class tGUIIconCache {
 public:
  // Slot 0 is the trash icon of the player list; the other slots stay empty.
  void load();

  std::array<TImagePtr, 10> icon;
};

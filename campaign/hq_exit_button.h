// The exit sign of police headquarters: it glows under the pointer and leads back to the map.
#pragma once

#include <cstdint>

#include "platform/image.h"

class tPoliceHQ;

class tHQExitButton {
 public:
  // Loads "graphics/hq/exit.png" with its handle at its centre.
  explicit tHQExitButton(tPoliceHQ& hq);

  void Update();
  void clickCheck();
  void Draw() const;

  TImagePtr IMG;
  std::uint8_t mouseOver = 0;
  int x = 760;
  int y = 90;

 private:
  tPoliceHQ& hq_;
};

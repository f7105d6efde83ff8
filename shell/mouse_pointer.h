// The pointer the game draws itself, and the 2 by 2 image every pointer hit test collides.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"
#include "shell/current_screen.h"

class tMousePointer {
 public:
  tMousePointer();

  void Draw();
  // Pointer type 1 uses the system pointer; the others hide it and draw the game's own.
  void pointerChanged();
  void makeMouseCollider();
  void Update();

  TImagePtr IMG;
  TImagePtr imgMouseCollider;
  std::uint8_t inWindow = 0;
  int Frame = 0;
};

extern std::shared_ptr<tMousePointer> mousePointer;

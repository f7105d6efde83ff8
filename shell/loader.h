// The loading indicator: a small animation in the bottom-right corner that advances one frame
// per step of progress while the start-up and each screen load.
#pragma once

#include <memory>

#include "platform/image.h"

class tLoader {
 public:
  tLoader();

  void Reset();
  // Raises the target (at most 9) and draws a frame for every whole step up to it.
  void setVal(float value);
  void Update();
  void Draw() const;

  TImagePtr IMG;
  float val = 0;
  float targetVal = 0;
  int x = 774;
  int y = 574;
};

extern std::shared_ptr<tLoader> loader;
// Moves the loading indicator on, when one is showing.
void setLoaderValue(float value);

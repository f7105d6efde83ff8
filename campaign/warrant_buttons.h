// The button beside the felon on the police computer: a warrant once the case's cash goal is
// reached, else closing the case without one.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"

class tWarrantButtons {
 public:
  static constexpr int CLOSE_CASE = 0;
  static constexpr int WARRANT = 1;

  static std::shared_ptr<tWarrantButtons> Create(float x, float y, float scale);
  void Draw();
  void Update();
  std::uint8_t clickCheck() const;

  float x = 0;
  float y = 0;
  float scale = 1;
  int buttonID = CLOSE_CASE;
  std::uint8_t mouseOver = 0;
  TImagePtr IMG;  // close-case face, warrant face, pulse, hover
  float highlightAlpha = 0;
};

// The police computer's automatic-assignment button: it rules out every suspect whose clue
// matches a culprit clue the player holds. Shown only while such a match exists.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"

class tAssignClues {
 public:
  static std::shared_ptr<tAssignClues> Create(float x, float y, float scale);
  void Draw();
  void Update();
  std::uint8_t clickCheck() const;

  float x = 0;
  float y = 0;
  float scale = 1;
  std::uint8_t mouseOver = 0;
  std::uint8_t visible = 0;
  TImagePtr IMG;  // face, pulse, hover
  float highlightAlpha = 0;
};

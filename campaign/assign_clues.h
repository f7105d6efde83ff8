// The police computer's automatic-assignment button: it rules out every suspect whose clue
// matches a culprit clue the player holds. Shown only while such a match exists.
#pragma once

#include <cstdint>
#include <memory>

#include "campaign/pulsing_button.h"

// IMG: face, pulse, hover.
class tAssignClues : public tPulsingButton {
 public:
  static std::shared_ptr<tAssignClues> Create(float x, float y, float scale);
  void Draw();
  void Update();

  std::uint8_t visible = 0;
};

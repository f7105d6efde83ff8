// The button beside the felon on the police computer: a warrant once the case's cash goal is
// reached, else closing the case without one.
#pragma once

#include <memory>

#include "campaign/pulsing_button.h"

// IMG: close-case face, warrant face, pulse, hover.
class tWarrantButtons : public tPulsingButton {
 public:
  static constexpr int CLOSE_CASE = 0;
  static constexpr int WARRANT = 1;

  static std::shared_ptr<tWarrantButtons> Create(float x, float y, float scale);
  void Draw();
  void Update();

  int buttonID = CLOSE_CASE;
};

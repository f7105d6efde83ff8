// The button edges every screen reads once per step: presses since the last step, the left
// button held, and its release.
#pragma once

#include <array>
#include <cstdint>

class tMouseClick {
 public:
  void Update();
  // Forgets presses and holds, then the platform's mouse state (screens call it when pausing).
  void btnReset();
  std::uint8_t leftClick() const { return mouseclick[1]; }
  std::uint8_t rightClick() const { return mouseclick[2]; }

  std::array<std::uint8_t, 3> mouseclick{};
  std::uint8_t _lastMouseHeld = 0;
  std::uint8_t mouseHeld = 0;
  std::uint8_t mouseReleased = 0;
};

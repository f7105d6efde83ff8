// The police computer: the suspects of the open case, the culprit's clues to match against them,
// and the warrant or the closing of the case.
#pragma once

#include <cstdint>
#include <memory>

#include "campaign/computer_links.h"

class tComputer {
 public:
  // One computer per headquarters object; the links are how it hands back.
  static std::shared_ptr<tComputer> Create(const tComputerLinks& links);

  // Rebuilds every panel from the open case and the player's clues (the map calls this as it
  // opens).
  void resetPanels();
  // Runs the screen until the player leaves it; always 0.
  int Play();
  // 1 when a clue the player holds could be matched to a suspect now.
  int canCluesBeAssigned();
  // 1 warrant, 2 case closed without one (the close-case confirmation calls this with 2).
  void doConviction(int verdict);
  void pause(int paused, int allChannels);
  void requestMenu();

  std::uint8_t isPaused = 0;
  std::uint8_t BACKTOMENU = 0;
  std::uint8_t BACKTODESK = 0;
  int CONVICTED = 0;
  tComputerLinks links;
};

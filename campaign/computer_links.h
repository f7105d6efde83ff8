// What the police computer reaches outside itself when it hands back: the headquarters it runs
// in and the city map behind it. The headquarters of each map visit connects these.
#pragma once

#include <functional>
#include <memory>

class tSoundHandler;

struct tComputerLinks {
  // Headquarters' sound player (sound set 4): "computer_on" and "computer_off" play on it.
  std::function<std::shared_ptr<tSoundHandler>()> hqAudio;
  // After the power button: headquarters' timing is reset and it runs again.
  std::function<void()> hqResume;
  // Headquarters' BACKTOMAP / BACKTOMENU set with its fader at full black and idle.
  std::function<void()> hqBackToMap;
  std::function<void()> hqBackToMenu;
  // Headquarters rebuilds its trophy wall after a plaque was awarded.
  std::function<void()> hqReloadBackground;
  // The map behind: reloadNeeded after a verdict, and the camera back on headquarters.
  std::function<void()> mapReloadNeeded;
  std::function<void(int nodeId, bool instant)> mapCentreOnNode;
};

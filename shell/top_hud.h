// The top bar of the map, headquarters, the police computer and the card level: the screen's
// title, the player's cash and the rank meter with its promotion flash.
#pragma once

#include <memory>
#include <string>

#include "platform/image.h"

// The rank insignia with a progress bar towards the next rank.
class tRankometer {
 public:
  static constexpr int TOP_RANK = 6;
  static constexpr int FLASH_TICKS = 50;  // five seconds of the tick clock

  TImagePtr imgInsignia;  // one frame per rank 0 to 6
  TImagePtr imgBar;       // frame 0 the empty bar, frame 1 the filled one
  int x = 0;              // where the insignia sits
  int y = 0;
  int rkX = 28;  // the bar's offset from the insignia
  int rkY = -20;
  float flasherAlpha = 0;
  int flasherStop = 0;  // tick count at which the promotion flash ends; 0 ends it at once

  static std::shared_ptr<tRankometer> Create(int x, int y);
  void updateFlasherAlpha();
  void startFlasher();
  void Draw();

 private:
  void drawProgressBar(float rankProgress) const;
};

class tTopHud {
 public:
  static constexpr int FRAMES = 13;

  TImagePtr IMG;  // 13 frames of 64 by 64, drawn side by side
  int yPos = 0;
  std::shared_ptr<tRankometer> rankometer;
  float cashAlpha = 0;  // pulses 0 to 0.5 while the case's cash goal is not met
  // The map node name of the scene being played; the card level sets it for its title.
  std::u16string sceneName;

  static std::shared_ptr<tTopHud> Create(int y);
  void Draw();
  void Update();
  void drawHUDText();
  // The title of the running screen; empty on screens that show none.
  std::u16string title() const;
};

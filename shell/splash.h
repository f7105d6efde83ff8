// The splash screen: ident pictures, the maker's logo, then black, each fading in over the last
// and holding for five seconds or until a click.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/background_image.h"
#include "shell/game_timing.h"

struct tSplashImage {
  std::shared_ptr<tBackgroundImage> IMG;
  float Alpha = 0;
  std::uint8_t canFade = 1;
};

class tSplash {
 public:
  tSplash();

  int Play();
  void updateLogic();
  void drawScreen();
  void showNext();
  void loadGraphics();

  std::vector<tSplashImage> IMG;
  int imgPtr = 0;
  int splashDelay = 50;
  int nextSplashTime = -1;
  tGameTiming timing;
  std::uint8_t SPLASH_DONE = 0;
};

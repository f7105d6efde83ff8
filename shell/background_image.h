// A full-screen picture cut into 128 by 128 tiles, drawn stretched to any rectangle.
#pragma once

#include <memory>
#include <string>

#include "platform/image.h"
#include "shell/screen_fader.h"

class tBackgroundImage {
 public:
  static std::shared_ptr<tBackgroundImage> loadBKGFromExistingPixmap(const TPixmap& pixmap, int flags);

  void draw();
  void drawBKGImageRect(double x, double y, double w, double h) const;

  TImagePtr img;
  tScreenFader fader;
  int width = 0;
  int Height = 0;
  int framesWidth = 0;
  int framesHeight = 0;
  int numFrames = 0;
};

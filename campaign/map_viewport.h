// The window through which the city map is seen, and the black bands drawn around it.
#pragma once

#include <memory>

class tGameMapViewport {
 public:
  static std::shared_ptr<tGameMapViewport> Create(int x, int y, int w, int h);

  void SetSize(int x, int y, int w, int h);
  // Black over whatever of the 800 by 600 screen lies outside the window.
  void drawBorders() const;

  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int width = 0;
  int Height = 0;
};

// The wide city panorama of the intro and outro: three frames that slide slowly to the right
// after a short wait, with birds crossing in front of them.
#pragma once

#include <list>
#include <memory>

#include "platform/image.h"
#include "shell/front_end_backdrop.h"

class tBigScrollingBackground {
 public:
  static constexpr int FRAMES = 3;
  static constexpr float FRAME_SIZE = 512;
  static constexpr int BIRD_FRAMES = 9;
  // The pan stops for good after this many screen pixels.
  static constexpr float MAX_PAN = 399;
  static constexpr float MAX_SCROLL_SPEED = 0.25f;
  static constexpr float SCROLL_ACCELERATION = 0.005f;
  // The pan waits this many ticks of the tick clock after Create.
  static constexpr int SCROLL_DELAY_TICKS = 20;
  // Birds enter and leave this far outside the screen.
  static constexpr float BIRD_MARGIN = 50;

  tBigScrollingBackground();

  // colour 1: the coloured panorama (outro), else the plain one (intro). Start times count from
  // the tick clock's count now, so a screen creates it after setting that count.
  static std::shared_ptr<tBigScrollingBackground> Create(int colour);

  void Draw() const;
  void Update();
  void addBird();
  void updateBirds();
  void drawBirds() const;

  TImagePtr IMG;
  TImagePtr imgBird;
  int firstFrame = 0;
  float xOffset = 0;
  float maxOffset = 0;
  float scaleRatio = 1;
  int scrollingStart = 0;
  float scrollSpeed = 0;
  std::list<tBird> birdlist;
  int _nextBirdAt = 0;
};

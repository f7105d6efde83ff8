// The main menu's backdrop: a city skyline at dusk scrolling slowly left under drifting clouds,
// with birds near and far and now and then a plane climbing across, all under a dark vignette.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "platform/image.h"
#include "shell/sound_handler.h"

class tScrollingClouds {
 public:
  tScrollingClouds();

  void Draw() const;
  void Update();

  TImagePtr imgClouds;
  int firstFrame = 0;
  float xOffset = 0;
  float scaleRatio = 1;
};

struct tBird {
  float x = 0;
  float y = 0;
  float scale = 0;
  float speed = 0;  // negative flies left
  float Frame = 0;
};

struct tPlane {
  float x = 0;
  float y = 0;
  float speed = 0;
  float scale = 0;
};

class tScrollingBackground {
 public:
  static constexpr int CITY_FRAMES = 8;
  static constexpr int BIRD_FRAMES = 9;
  // Birds up to this scale fly behind the city, larger ones in front of it.
  static constexpr float FAR_BIRD_SCALE = 0.35f;

  tScrollingBackground();

  void Draw() const;
  void drawPlane() const;
  void drawBirds(int front) const;
  void updatePlanes();
  void drawOverlay() const;
  void updateBirds();
  void addPlane();
  void addBird();
  void Update();

  TImagePtr imgCity;
  TImagePtr imgBird;
  TImagePtr imgPlane;
  TImagePtr imgOverlay;
  int firstFrame = 0;
  float xOffset = 0;
  tScrollingClouds clouds;
  std::list<tBird> birdList;
  std::list<tPlane> planeList;
  int _nextBirdAt = 0;
  int _nextPlaneAt = 0;
  tSoundHandlerPtr audio;
  float scale = 3;
};

// The bottom bar of the city map and of police headquarters: the day, the open scenes and clues
// held, the map-pin and magnifier buttons, and the message ticker with its click-for-more icon.
#pragma once

#include <memory>

#include "campaign/map_hud_links.h"
#include "campaign/message_queue.h"
#include "platform/image.h"

class tMapHud {
 public:
  static constexpr int FRAMES = 13;
  static constexpr int HOVER_NONE = 0, HOVER_MAP_PIN = 1, HOVER_MAGNIFIER = 2;

  // Made by each map visit from the last screen result; the links are how the bar reaches the
  // map, headquarters and the police computer of that visit.
  static std::shared_ptr<tMapHud> Create(int y, int lastResult, const tMapHudLinks& links);

  void Update();
  void Draw();
  void drawHover();
  void drawHUDText();
  void drawClick();
  void updateHover();
  void clickCheck();
  void updateClick();

  int yPos = 0;
  TImagePtr IMG;
  TImagePtr imgClick;  // frames 0 and 1 blink, frame 2 is the glow
  TImagePtr imgHover;  // also the buttons' hit shape
  int _clickFrame = 0;
  float clickAlpha = 0;
  int xClick = 535;
  int yClick = 0;
  std::shared_ptr<tMessageQueue> messageQueue;
  int mapPinX = 595;
  int magGlassX = 708;
  int hover = HOVER_NONE;
  tMapHudLinks links;

 private:
  bool pointerOverButton(int x) const;
};

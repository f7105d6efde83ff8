// The top bar of the map, headquarters, the police computer and the card level: the screen's
// title, the player's cash and the rank meter with its promotion flash.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/image.h"

// What the bar reads from the rest of the game; the screen that owns the bar connects it.
struct tTopHudLinks {
  std::function<int()> currentScreen;
  std::function<int()> rank;
  std::function<float()> rankProgress;  // 0 to 100 towards the next rank
  std::function<int()> cash;
  std::function<int()> requiredCash;
  std::function<std::string()> cashString;  // the profile's ready-made cash text
  std::function<std::string(int id)> localeText;
  std::function<std::string()> sceneName;  // the card level's map node name
  std::function<int()> ticks;              // the tick clock's count
  // TBitmapFont.DrawText of the ui font: align 0 left, 1 centre, 2 right.
  std::function<void(const std::string& text, float x, float y, bool useFontBlends, int align)> drawText;
};

class tRankometer {
 public:
  static constexpr int TOP_RANK = 6;
  TImagePtr imgInsignia;
  TImagePtr imgBar;
  int x = 0;
  int y = 0;
  int rkX = 28;
  int rkY = -20;
  float flasherAlpha = 0;
  int flasherStop = 0;

  static std::shared_ptr<tRankometer> Create(int x, int y);
  void updateFlasherAlpha();
  void startFlasher(int ticksNow);
  void Draw(const tTopHudLinks& links);
  // The part of the filled bar shown for a rank progress, never below empty nor above full.
  static float fillWidth(float barWidth, float rankProgress);
};

class tTopHud {
 public:
  static constexpr int FRAMES = 13;
  TImagePtr IMG;
  int yPos = 0;
  std::shared_ptr<tRankometer> rankometer;
  float cashAlpha = 0;
  tTopHudLinks links;

  static std::shared_ptr<tTopHud> Create(int y, tTopHudLinks links);
  void Draw();
  void Update();
  void drawHUDText();
  // The title by screen: map, card level (with the scene's name), headquarters, computer.
  std::string title() const;
};

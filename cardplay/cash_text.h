// The floating "+N" cash texts of the card level, each with two glows turning opposite ways.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

class tCashText {
 public:
  float x = 0, y = 0;
  float Alpha = 6.0f;  // above 1 the text stays opaque: 50 steps of full colour, then 10 of fading
  std::u16string txt;
  float scale = 0.3f;
  std::uint8_t aboveHUD = 0;
  float starAngle1 = 0, starAngle2 = 0;
  float starAngleSpeed1 = 0, starAngleSpeed2 = 0;
};

class tCashTextHandler {
 public:
  // Draws the glows' angles and speeds from the game's generator, in a fixed order.
  void add(int x, int y, int amount, std::uint8_t aboveHUD);
  void Update();
  // Only the texts whose aboveHUD matches: the level draws below and above its HUD.
  void Draw(std::uint8_t aboveHUD) const;

  std::list<std::shared_ptr<tCashText>> List;
};

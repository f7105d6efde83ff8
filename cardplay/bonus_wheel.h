// The prize wheel over the darkened table: opened by the HUD's token, spun until the player
// stops it, settled on one of twelve 30-degree segments whose prize the bonus handler pays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cardplay/bonus_handler.h"

struct tCardTable;
class tBonusWheelIcon;

// The box that names a settled prize: the level puts it on its info-box queue as
// add(250, 400, 300, 100, title, body, flags 17, header justify 1, tooltip locale text 2827)
// and lets the wheel close it.
class iPrizeBox {
 public:
  virtual ~iPrizeBox() = default;
  virtual void show(const std::u16string& title, const std::u16string& body) = 0;
  // The pointer is over the shown box's close button.
  virtual bool closeHovered() const = 0;
  // Takes the shown box off the screen (off the visible list, no current box).
  virtual void close() = 0;
  virtual void Update() = 0;
  virtual void Draw() = 0;
};

enum { WHEEL_HIDDEN = 1, WHEEL_OPENING = 2, WHEEL_OPEN = 3, WHEEL_CLOSING = 4 };
enum { SPIN_STOPPED = 1, SPIN_FULL = 3, SPIN_SLOWING = 4 };
enum { WHEEL_BUTTON_NONE = 0, WHEEL_BUTTON_STOP = 2, WHEEL_BUTTON_CLOSE = 3 };

constexpr int WHEEL_SEGMENTS = 12;
constexpr float WHEEL_SEGMENT_DEGREES = 30.0f;

// The segment under the arrow for a wheel angle in degrees: segment k covers [30k - 15, 30k + 15).
int wheelSegmentAt(float angle);

class tBonusWheel {
 public:
  float x = 0;
  float y = 0;
  float scale = 1;
  float angle = 0;
  float speed = 0;
  float maxSpeed = 10.0f;
  float blurSpeed = 8.0f;
  float Alpha = 0;
  float blurAlpha = 0;
  int State = WHEEL_HIDDEN;
  int spinState = SPIN_STOPPED;
  float decel = 0;
  int buttonOver = WHEEL_BUTTON_NONE;
  std::uint8_t stopClicked = 0;
  float arrowAngle = 0;
  int _lastSeg = 0;
  float segHighlightAlpha = 0;
  float bluesAlpha = 0;
  std::int64_t pausedAt = 0;
  std::uint8_t canPlayHighlightBeep = 0;
  std::shared_ptr<iPrizeBox> infoBox;
  // A prize box is on screen (until the player closes it).
  std::uint8_t ibClose = 0;

  tCardTable* table = nullptr;
  // The HUD icon whose token opens the wheel and is spent by the stop button, and the handler
  // that pays the prize; the level links them (connectLevelMechanics).
  std::weak_ptr<tBonusWheelIcon> icon;
  std::shared_ptr<tBonusHandler> handler;

  static std::shared_ptr<tBonusWheel> Create(tCardTable& table, float x, float y, float scale);
  void drawOverlay();
  void Draw();
  void drawSegHighlight();
  void updateArrow();
  void clickCheck();
  void drawBlues();
  void Update();
  // The prize of the segment under the arrow (_lastSeg), with its random amount.
  std::shared_ptr<tBonus> getBonus();
  void spinUp(bool instant);
  void spinDown();
  int getSegmentID() const;
  void Show();
  void Hide();

 private:
  void updateButtonOver();
  void updateOpenState();
  void settlePrize();
  void updateSegHighlight();
  void closePrizeBox();
};

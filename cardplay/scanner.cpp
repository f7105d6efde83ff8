// The scanner's rise and fall beside the stack, its sounds and its bobbing drawing.
#include "cardplay/scanner.h"

#include <algorithm>
#include <cmath>

#include "cardplay/hud_support.h"
#include "cardplay/level_links.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "shell/draw_routines.h"

namespace {

// Hidden is 200 pixels below the stack; at 25 pixels per Update per axis the rise or fall takes 8
// steps.
constexpr float kHiddenDrop = 200;
constexpr float kStep = 25;
constexpr float kBob = 5;
// 0.1 degree per millisecond makes one bob 3600 milliseconds long, 5 pixels each way.
constexpr double kBobDegreesPerMillisecond = 0.1;

// Never overshoots: from 190 toward 0 the steps run 165, 140 and so on down to 15, then 0.
float approach(float value, float target) {
  if (value < target) return std::min(target, value + kStep);
  return std::max(target, value - kStep);
}

}  // namespace

std::shared_ptr<tScanner> tScanner::Create(tCardTable& table, int x, int y) {
  auto scanner = std::make_shared<tScanner>();
  scanner->table = &table;
  scanner->IMG = loadHudImage("scanner.png", true);
  scanner->stackX = scanner->x = float(x);
  scanner->stackY = scanner->y = float(y);
  // force is needed because isOn already starts at 0; the scanner starts hidden, silent and with
  // no glow.
  scanner->turnOff(true, true);
  return scanner;
}

// Repeated calls do nothing; instant places it at once without glow or sounds.
void tScanner::turnOn(bool instant) {
  if (isOn) return;
  isOn = 1;
  targetX = stackX;
  targetY = stackY;
  if (instant) {
    x = targetX;
    y = targetY;
    return;
  }
  table->setGaugeUndoAlpha(POWERUP_SCANNER);
  table->playSnd("powerup_scanner_on", 1, 1);
  table->playLoopedSnd("powerup_scanner", 1, 1);
}

// force makes the move run even when already off.
void tScanner::turnOff(bool instant, bool force) {
  if (!isOn && !force) return;
  isOn = 0;
  targetX = stackX;
  targetY = stackY + kHiddenDrop;
  if (instant) {
    x = targetX;
    y = targetY;
    return;
  }
  table->setGaugeUndoAlpha(POWERUP_SCANNER);
  table->stopLoopedSnd("powerup_scanner");
  table->playSnd("powerup_scanner_off", 1, 1);
}

void tScanner::Update() {
  x = approach(x, targetX);
  y = approach(y, targetY);
  yOff = float(kBob * std::cos(GetMillisecs() * kBobDegreesPerMillisecond * M_PI / 180.0));
}

void tScanner::Draw() {
  // Drawn tilted by -15 at 0.75 scale; the rotation is reset after so later drawing is not tilted.
  setDrawState(EBlend::ALPHA, 255, 255, 255, -15, 0.75f, 0.75f, 1);
  drawIfLoaded(IMG, x, y + yOff);
  SetDrawRotation(0);
}

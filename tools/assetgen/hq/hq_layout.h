// Where things sit in the headquarters office picture (1024 x 768, shown at 0.78125 to fill the
// 800 x 600 screen) and on the police computer, shared by the drawings and their checks so the
// art lines up with the places the screens draw and hit-test it.
#pragma once

#include <array>

#include "campaign/award_plaques.h"

namespace hqart {

inline constexpr int kPictureWidth = 1024, kPictureHeight = 768;
inline constexpr double kScreenScale = 0.78125;

using tPlace = awardplaques::tPlace;

// The award position table is the game's own (campaign/award_plaques.*): the trophy wall is
// drawn from the same numbers headquarters composes it with.
using awardplaques::kAwardCount;
using awardplaques::extraPlace;
using awardplaques::plaquePlace;

inline constexpr int kPlaqueWidth = 46, kPlaqueHeight = 58;
// The cards-up plaques hang in a row of their own between 3-up's place and the runs' line, which
// leaves too little room for three plaques of full width: theirs is narrower, in the left of
// the same picture size.
inline constexpr int kCardsUpPlaqueWidth = 30;
inline constexpr int plaqueDrawnWidth(int award) { return award <= 2 ? kCardsUpPlaqueWidth : kPlaqueWidth; }
inline constexpr int kExtraWidth = 30, kExtraHeight = 44;

// The monitor's glow is drawn at scale 1 at this screen point; the monitor in the office
// picture fills the same place (screen size kMonitorWidth x kMonitorHeight).
inline constexpr int kMonitorScreenX = 0, kMonitorScreenY = 213;
inline constexpr int kMonitorWidth = 205, kMonitorHeight = 190;

// The fan: five windows of 256 x 320 side by side, each cut into five bands of 256 x 64, drawn
// at (768, 308) of the office picture. Its down-rod hangs from the ceiling at kFanRodX.
inline constexpr int kFanFrames = 5, kFanWindowWidth = 256, kFanWindowHeight = 320, kFanBandHeight = 64;
inline constexpr int kFanX = 768, kFanY = 308;
inline constexpr int kFanRodX = kFanX + kFanWindowWidth / 2;  // picture x of the rod's centre
inline constexpr double kFanRodHalfWidth = 4;

// Smoke rises from the coffee cup at this screen point.
inline constexpr double kCupSmokeScreenX = 645, kCupSmokeScreenY = 465;

// The exit sign, centred on this screen point at scale 1.
inline constexpr int kExitScreenX = 760, kExitScreenY = 90;
inline constexpr int kExitWidth = 76, kExitHeight = 36;

// The photo frame behind a suspect's portrait: the portrait (128 square at 0.3 for 0.375 of
// the frame) stands on the handle's line, centred.
inline constexpr int kPhotoFrameSize = 128, kPhotoHandleX = 64, kPhotoHandleY = 109;

// Nine-piece boxes: 8 x 8 pieces; frame 4 is the inside.
inline constexpr int kBoxPiece = 8;

// The computer's screen glass inside its bezel, in picture pixels.
inline constexpr int kGlassLeft = 20, kGlassTop = 20, kGlassRight = 1004, kGlassBottom = 748;

}  // namespace hqart

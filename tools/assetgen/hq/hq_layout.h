// Where things sit in the headquarters office picture (1024 x 768, shown at 0.78125 to fill the
// 800 x 600 screen) and on the police computer, shared by the drawings and their checks so the
// art lines up with the places the screens draw and hit-test it.
#pragma once

#include <array>

namespace hqart {

inline constexpr int kPictureWidth = 1024, kPictureHeight = 768;
inline constexpr double kScreenScale = 0.78125;

struct tPlace {
  int x, y;
};

inline constexpr int kAwardCount = 20;
// The award position table as the headquarters reads it: rows 0-19 the top-left corner of
// plaque i, rows 20-39 the top-left corner of award i's extra picture (office picture pixels).
inline constexpr std::array<tPlace, 2 * kAwardCount> kAwardPositionRows = {{
    // Plaques: 3-up between its two neighbours, the runs in a line, the warrants' row above,
    // and speed play, full house and clean sweep at the top.
    {332, 267}, {388, 262}, {276, 267}, {440, 258}, {496, 258}, {552, 258}, {608, 258},
    {665, 258}, {721, 258}, {777, 258}, {833, 258}, {108, 169}, {164, 169}, {220, 169},
    {276, 169}, {332, 169}, {388, 169}, {492, 101}, {548, 101}, {436, 101},
    // Extras on the shelves under their rows.
    {439, 349}, {468, 350}, {510, 350}, {552, 350}, {594, 350}, {636, 350}, {677, 350},
    {719, 350}, {761, 350}, {803, 351}, {845, 350}, {138, 220}, {194, 220}, {250, 220},
    {306, 220}, {362, 220}, {418, 220}, {522, 157}, {578, 157}, {466, 157},
}};
inline constexpr tPlace plaquePlace(int award) { return kAwardPositionRows[award]; }
inline constexpr tPlace extraPlace(int award) { return kAwardPositionRows[kAwardCount + award]; }

inline constexpr int kPlaqueWidth = 46, kPlaqueHeight = 58;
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

/*
 * Builds the ceiling fan from one strip picture. Each window of the strip is cut into horizontal
 * bands, and the bands become the frames of one image per picture. Draw stacks the bands of the
 * current picture at the scaled place. Update advances Frame by half a picture per step and wraps
 * at the picture count.
 */
#include "campaign/hq_fan.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "campaign/police_hq_pictures.h"
#include "platform/fatal.h"
#include "shell/draw_routines.h"

namespace {
constexpr char kFanPicture[] = "graphics/hq/fan.png";
// Where the fan hangs in the office picture, before the screen's scale.
constexpr int kPictureX = 768, kPictureY = 308;
}  // namespace

tHQFan::tHQFan() {
  const TPixmap strip = loadHqPixmap(kFanPicture);
  // A smaller picture would cut short windows whose bands no longer line up.
  if (strip.width() < PICTURES * WINDOW_WIDTH || strip.height() < WINDOW_HEIGHT)
    FatalError(std::string("The picture ") + kFanPicture + " is smaller than " + std::to_string(PICTURES * WINDOW_WIDTH) +
               " x " + std::to_string(WINDOW_HEIGHT));
  for (int s = 0; s < PICTURES; ++s) {
    std::vector<TPixmap> bands;
    // Window s starts at s × 256 and band b at b × 64; s = 2, b = 3 cuts (512, 192, 256, 64).
    for (int b = 0; b < BANDS; ++b) bands.push_back(strip.Window(s * WINDOW_WIDTH, b * BAND_HEIGHT, WINDOW_WIDTH, BAND_HEIGHT));
    image[s] = CreateImageFromFrames(std::move(bands));
  }
  // 768 × 0.78125 = 600 and 308 × 0.78125 = 240.625, which truncates to 240.
  x = int(std::trunc(kPictureX * scale));
  y = int(std::trunc(kPictureY * scale));
}

// From 4.5, adding 0.5 gives 5, which wraps to 0.
void tHQFan::Update() { Frame = std::fmod(Frame + 0.5f, float(PICTURES)); }

void tHQFan::Draw() const {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, float(scale), float(scale), 1);
  const TImagePtr& picture = image[std::clamp(int(std::trunc(Frame)), 0, PICTURES - 1)];
  // Each band sits lower by its scaled height, 64 × 0.78125 = 50 pixels.
  for (int b = 0; b < BANDS; ++b) DrawImage(picture, float(x), float(y + b * BAND_HEIGHT * scale), b);
}

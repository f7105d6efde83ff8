// Resonant biquad filter.
#include "tools/assetgen/sound/filters.h"

#include <algorithm>
#include <cmath>

// Works out the cookbook coefficients for the clamped cutoff and divides them all by a0, so
// process needs no division; the history x1_..y2_ is kept, so the cutoff can move while the filter
// runs without resetting it.
void tBiquad::setCutoff(double hz) {
  if (kind_ == tFilterKind::None) return;
  // The upper clamp at 45% of the rate keeps w below pi, where sin(w) would fall to zero.
  hz = std::clamp(hz, 10.0, sampleRate_ * 0.45);
  const double w = 2 * M_PI * hz / sampleRate_;
  const double alpha = std::sin(w) / (2 * q_);
  const double cosw = std::cos(w);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (kind_) {
    case tFilterKind::LowPass: b0 = b2 = (1 - cosw) / 2; b1 = 1 - cosw; break;
    case tFilterKind::HighPass: b0 = b2 = (1 + cosw) / 2; b1 = -(1 + cosw); break;
    case tFilterKind::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;
    case tFilterKind::None: break;
  }
  const double a0 = 1 + alpha;
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2 * cosw / a0;
  a2_ = (1 - alpha) / a0;
}

float tBiquad::process(float x) {
  if (kind_ == tFilterKind::None) return x;
  // Direct form I, from the two previous inputs and outputs; None returns before this.
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

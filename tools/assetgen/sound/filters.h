// Resonant biquad filter (the usual cookbook forms) whose cutoff may move while it runs.
#pragma once

#include "tools/assetgen/sound/synth.h"

class tBiquad {
 public:
  tBiquad(tFilterKind kind, double q, int sampleRate) : kind_(kind), q_(q), sampleRate_(sampleRate) {}
  void setCutoff(double hz);
  float process(float x);

 private:
  tFilterKind kind_;
  double q_;
  int sampleRate_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

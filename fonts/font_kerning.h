// Extra spacing of a bitmap font: added to every character advance and every line advance.
#pragma once

#include <memory>

struct TPrivateFontKerning {
  float HKF = 0;  // unscaled pixels added to every character advance
  float VKF = 0;  // unscaled pixels added to every line advance
};

class TFontKerning {
 public:
  void SetHKerning(float f) { PrivateData->HKF = f; }
  void SetVKerning(float f) { PrivateData->VKF = f; }
  float GetHKerning() const { return PrivateData->HKF; }
  float GetVKerning() const { return PrivateData->VKF; }

  std::shared_ptr<TPrivateFontKerning> PrivateData = std::make_shared<TPrivateFontKerning>();
};

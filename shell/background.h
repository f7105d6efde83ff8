// A full-screen background picture, stretched over the virtual screen.
#pragma once

#include <memory>
#include <string>

#include "platform/image.h"

class tBackground {
 public:
  static std::shared_ptr<tBackground> Create(const std::string& id);
  void Draw() const;

  TImagePtr IMG;
  double xScale = 0;
  double yScale = 0;
};

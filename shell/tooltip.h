// The tooltip box that follows the pointer: a header and an optional wrapped body.
#pragma once

#include <memory>
#include <string>

#include "platform/image.h"
#include "shell/body_text.h"

class tToolTip {
 public:
  tToolTip();

  void Set(const std::u16string& header, const std::u16string& body);
  // Hides it for this step; the texts stay so that setting them again costs nothing.
  void Clear() { visible = 0; }
  void Flush();
  void Draw() const;

  TImagePtr IMG;
  float txtScale = 0.4f;
  int xOffset = 24;
  int yOffset = 24;
  float headerSpace = 20;
  std::u16string txt;
  std::u16string _bodyText;
  std::shared_ptr<tBodyText> BODY;
  int boxWidth = 0;
  int boxHeight = 0;
  int justify = 0;
  std::uint8_t visible = 0;
};

extern std::shared_ptr<tToolTip> toolTip;

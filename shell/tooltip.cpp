#include "shell/tooltip.h"

#include <algorithm>

#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/draw_routines.h"
#include "shell/game_fonts.h"
#include "shell/game_paths.h"
#include "shell/mouse_pointer.h"

std::shared_ptr<tToolTip> toolTip;

tToolTip::tToolTip() { IMG = LoadImageStrip(dataPath + "graphics/gui/tooltip.png", 8, 8, 0, 9); }

void tToolTip::Set(const std::u16string& header, const std::u16string& body) {
  const bool sameTexts = header == txt && body == (BODY ? _bodyText : std::u16string());
  visible = 1;
  if (sameTexts && boxWidth != -9999) return;
  txt = header;
  justify = GetVirtualMouseX() <= GetVirtualWidth() / 2 ? 0 : 2;
  if (!body.empty()) {
    _bodyText = body;
    BODY = std::make_shared<tBodyText>();
    BODY->Set(body, 250, 0.3f, uiFont.get());
  } else {
    BODY.reset();
  }
  const float headerWidth = uiFont ? float(uiFont->GetTxtWidth(header)) * 0.4f : 0.0f;
  boxWidth = int(headerWidth);
  if (BODY) boxWidth = std::max(boxWidth, BODY->getLongestLine());
  const float fontHeight = uiFont ? float(uiFont->GetFontHeight()) * 0.4f : 0.0f;
  boxHeight = int(fontHeight);
  if (BODY) {
    const auto& box = *BODY->notifyBox;
    boxHeight = int(fontHeight + headerSpace + float(int(box.txt.size()) - 1) * box.lineSpacing);
  }
}

void tToolTip::Flush() {
  visible = 0;
  txt.clear();
  _bodyText.clear();
  BODY.reset();
  boxWidth = -9999;
}

namespace {

constexpr float TOOLTIP_FRAME = 8;

// Where the inner box starts along one axis: where the pointer puts it, unless its frame would
// leave the picture; then moved back just far enough (towards the start first, so a box larger
// than the picture keeps its beginning in sight).
float keptOnPicture(float start, float size, float pictureSize) {
  return std::max(std::min(start, pictureSize - TOOLTIP_FRAME - size), TOOLTIP_FRAME);
}

}  // namespace

void tToolTip::Draw() const {
  SetDrawOrigin(0, 0);
  if (!visible || !mousePointer || !mousePointer->inWindow) return;
  setDrawState(3, 255, 255, 255, 0, 1, 1, 1);
  const float mx = GetVirtualMouseX(), my = GetVirtualMouseY();
  const float w = float(boxWidth), h = float(boxHeight);
  // Near the bottom bar or the right edge the box beside the pointer would run off the picture.
  const float x = keptOnPicture(justify == 2 ? mx - w - 24 : mx + 24, w, GetVirtualWidth());
  const float y = keptOnPicture(my - 24, h, GetVirtualHeight());
  if (IMG) {
    DrawImage(IMG, x - TOOLTIP_FRAME, y - TOOLTIP_FRAME, 0);
    DrawImage(IMG, x + w, y - TOOLTIP_FRAME, 2);
    DrawImage(IMG, x - TOOLTIP_FRAME, y + h, 6);
    DrawImage(IMG, x + w, y + h, 8);
    DrawImageStretched(IMG, x, y - TOOLTIP_FRAME, w, TOOLTIP_FRAME, 1);
    DrawImageStretched(IMG, x, y + h, w, TOOLTIP_FRAME, 7);
    DrawImageStretched(IMG, x - TOOLTIP_FRAME, y, TOOLTIP_FRAME, h, 3);
    DrawImageStretched(IMG, x + w, y, TOOLTIP_FRAME, h, 5);
    DrawImageStretched(IMG, x, y, w, h, 4);
  }
  SetDrawScale(0.4f, 0.4f);
  if (uiFont) uiFont->DrawText(txt, x, y, 1, 0);
  if (BODY) BODY->Draw(x, y + 20, 0, uiFont.get(), -1);
}

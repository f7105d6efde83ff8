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

void tToolTip::Draw() const {
  SetDrawOrigin(0, 0);
  if (!visible || !mousePointer || !mousePointer->inWindow) return;
  setDrawState(3, 255, 255, 255, 0, 1, 1, 1);
  const float mx = GetVirtualMouseX(), my = GetVirtualMouseY();
  const float x = justify == 2 ? mx - float(boxWidth) - 24 : mx + 24;
  const float y = my - 24;
  const float w = float(boxWidth), h = float(boxHeight);
  if (IMG) {
    DrawImage(IMG, x - 8, y - 8, 0);
    DrawImage(IMG, x + w, y - 8, 2);
    DrawImage(IMG, x - 8, y + h, 6);
    DrawImage(IMG, x + w, y + h, 8);
    DrawImageStretched(IMG, x, y - 8, w, 8, 1);
    DrawImageStretched(IMG, x, y + h, w, 8, 7);
    DrawImageStretched(IMG, x - 8, y, 8, h, 3);
    DrawImageStretched(IMG, x + w, y, 8, h, 5);
    DrawImageStretched(IMG, x, y, w, h, 4);
  }
  SetDrawScale(0.4f, 0.4f);
  if (uiFont) uiFont->DrawText(txt, x, y, 1, 0);
  if (BODY) BODY->Draw(x, y + 20, 0, uiFont.get(), -1);
}

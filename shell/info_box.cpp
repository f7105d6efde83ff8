// Boxes wait in the queue until the owner has closed the one shown; the frame is nine pieces
// of one strip, the edges and centre stretched around the inner rectangle.
#include "shell/info_box.h"

#include "platform/collision.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/draw_routines.h"
#include "shell/game_paths.h"
#include "shell/mouse_pointer.h"
#include "shell/tooltip.h"

namespace {

// The frame strip holds 9 pieces of 32 by 32: corners 0, 2, 6 and 8, edges 1, 3, 5 and 7, and
// centre 4.
constexpr int kPiece = 32;
constexpr float kTitleScale = 0.4f, kInfoBoxBodyScale = 0.35f;
constexpr int kTitleSpacing = 18, kInfoBoxBodySpacing = 15;
constexpr int kCloseInset = 10;

// Text is blank when it holds only characters up to 32, that is spaces and control codes; an empty
// text is blank too.
bool infoBoxIsBlank(const std::u16string& text) {
  for (char16_t c : text) {
    if (c > 32) return false;
  }
  return true;
}

// A text never set has no notify box and counts 0 lines.
int lineCount(const tBodyText& text) { return text.notifyBox ? int(text.notifyBox->txt.size()) : 0; }

void setWrapped(tBodyText& text, const std::u16string& words, int width, float scale, int spacing) {
  text.Set(words, float(width), scale);
  text.notifyBox->lineSpacing = float(spacing);
}

// justify 1 anchors at the centre, 2 at the right edge, and any other value at the left edge.
int justifiedX(const tInfoBox& box, int justify) {
  if (justify == 1) return box.x + box.width / 2;
  if (justify == 2) return box.x + box.width;
  return box.x;
}

void drawPiece(const TImagePtr& strip, int frame, float hx, float hy, float x, float y) {
  SetImageHandle(strip, hx, hy);
  DrawImage(strip, x, y, frame);
}

void drawStretched(const TImagePtr& strip, int frame, float x, float y, float w, float h) {
  SetImageHandle(strip, 0, 0);
  DrawImageStretched(strip, x, y, w, h, frame);
}

// The handles place corners and edges outside the inner rectangle, so the frame reaches 32 pixels
// beyond each side, while the centre fills x, y, width and Height.
void drawFrame(const TImagePtr& strip, const tInfoBox& b) {
  if (!strip) return;
  const float x = float(b.x), y = float(b.y), w = float(b.width), h = float(b.Height), p = kPiece;
  drawPiece(strip, 0, p, p, x, y);
  drawPiece(strip, 2, 0, p, x + w, y);
  drawPiece(strip, 6, p, 0, x, y + h);
  drawPiece(strip, 8, 0, 0, x + w, y + h);
  drawStretched(strip, 1, x, y - p, w, p);
  drawStretched(strip, 7, x, y + h, w, p);
  drawStretched(strip, 3, x - p, y, p, h);
  drawStretched(strip, 5, x + w, y, p, h);
  drawStretched(strip, 4, x, y, w, h);
}

}  // namespace

tInfoBoxQueue::tInfoBoxQueue() {
  imgFrame = LoadImageStrip(dataPath + "graphics/gui/gui_infobox.png", kPiece, kPiece, 0, 9);
  imgClose = LoadImageStrip(dataPath + "graphics/gui/gui_infobox_close.png", kPiece, kPiece, 0, 2);
  if (imgClose) SetImageHandle(imgClose, 0, kPiece);
}

tInfoBoxPtr tInfoBoxQueue::add(int x, int y, int width, int height, const std::u16string& title,
                               const std::u16string& body, std::uint8_t flags, int headerJustify,
                               const std::u16string& tooltip) {
  auto box = std::make_shared<tInfoBox>();
  box->x = x;
  box->y = y;
  box->width = width;
  box->Height = height;
  setWrapped(box->titleText, title, width, kTitleScale, kTitleSpacing);
  // 18 pixels per title line: a two-line title gives 36.
  box->headerSpace = int(float(kTitleSpacing) * float(lineCount(box->titleText)));
  const bool bodyBlank = infoBoxIsBlank(body);
  // A blank body is never set, so it counts 0 lines.
  if (!bodyBlank) setWrapped(box->bodyText, body, width, kInfoBoxBodyScale, kInfoBoxBodySpacing);
  const int bodyLines = lineCount(box->bodyText);
  box->titleY = y;
  box->headerJustify = headerJustify;

  // A later flag overrides an earlier one.
  if (flags & INFOBOX_BODY_LEFT) box->bodyJustify = 0;
  if (flags & INFOBOX_BODY_RIGHT) box->bodyJustify = 2;
  // Passing no flags at all also centres the body.
  if ((flags & INFOBOX_BODY_CENTRE) || flags == 0) box->bodyJustify = 1;

  const int hs = box->headerSpace;
  if ((flags & INFOBOX_CENTRE_VERTICALLY) && !(flags & INFOBOX_FIT_HEIGHT)) {
    // Centres the body lines below the header: y 100, height 200, header 18 and 3 lines give 209 -
    // 15 - 7.5 = 186.5, stored as 186.
    box->bodyY = int(double(y + hs + (height - hs) / 2) - double(bodyLines - 1) * kInfoBoxBodySpacing / 2.0 -
                     kInfoBoxBodySpacing / 2.0);
  } else {
    box->bodyY = y + hs;
  }
  if (flags & INFOBOX_FIT_HEIGHT) {
    // The header, 15 pixels per body line and half a header: 18 + 45 + 9 = 72; a blank body leaves
    // just 18.
    box->Height = bodyBlank ? hs : int(hs + kInfoBoxBodySpacing * bodyLines + hs / 2);
    if (flags & INFOBOX_KEEP_BOTTOM) {
      // Keeps the requested bottom edge: asking for 200 and fitting 72 moves the box, title and
      // body down by 128.
      const int drop = height - box->Height;
      box->y += drop;
      box->titleY += drop;
      box->bodyY += drop;
    }
  }
  // With the close strip's handle at its bottom-left, the button covers closeX to closeX + 32 and
  // closeY - 32 to closeY, over the frame's top-right corner.
  box->closeX = box->x + width - kCloseInset;
  box->closeY = box->y + kCloseInset;
  box->tooltipText = tooltip;
  box->imgClose = imgClose;
  queueList.push_back(box);
  return box;
}

void tInfoBoxQueue::Update() {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  // Only one box leaves the queue at a time; the next waits until currentInfoBox is cleared.
  if (!currentInfoBox && !queueList.empty()) {
    currentInfoBox = queueList.front();
    queueList.pop_front();
    visibleList.push_back(currentInfoBox);
  }
  const TImagePtr collider = mousePointer ? mousePointer->imgMouseCollider : nullptr;
  // The mouse position is truncated to whole pixels before the overlap test.
  const float mx = float(int(GetVirtualMouseX())), my = float(int(GetVirtualMouseY()));
  for (const tInfoBoxPtr& box : visibleList) {
    box->mouseOver = collider && box->imgClose &&
                     ImagesOverlap(collider, mx, my, 0, box->imgClose, float(box->closeX), float(box->closeY), 0);
    // The tooltip is set again on every update while the close button is hovered.
    if (box->mouseOver && !box->tooltipText.empty() && toolTip) toolTip->Set(box->tooltipText, u"");
  }
}

void tInfoBoxQueue::Draw() const {
  for (const tInfoBoxPtr& box : visibleList) {
    setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
    drawFrame(imgFrame, *box);
    drawIfLoaded(box->imgClose, float(box->closeX), float(box->closeY), 0);
    if (box->mouseOver) {
      // The highlight adds frame 1 with the light blend at half alpha; alpha blending is restored
      // before the text is drawn.
      SetBlendMode(EBlend::LIGHT);
      SetDrawAlpha(0.5f);
      drawIfLoaded(box->imgClose, float(box->closeX), float(box->closeY), 1);
      SetDrawAlpha(1);
      SetBlendMode(EBlend::ALPHA);
    }
    box->titleText.Draw(float(justifiedX(*box, box->headerJustify)), float(box->titleY), box->headerJustify);
    box->bodyText.Draw(float(justifiedX(*box, box->bodyJustify)), float(box->bodyY), box->bodyJustify);
  }
}

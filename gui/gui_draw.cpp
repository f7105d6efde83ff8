// Drawing the shown pages: gadget frames, texts, the hover glow, page extras and the window buttons.
#include <cmath>

#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "shell/draw_routines.h"
#include "shell/game_fonts.h"

namespace {

// Alpha for gadgets whose own or page's enabled flag is off; disabled pages also draw their extras
// at it.
constexpr float kDisabledAlpha = 0.25f;

float fontHeight() { return uiFont ? float(uiFont->GetFontHeight()) : 0.0f; }

// The level-end page shows the "cards left" note only while the running level has cards left
// and did not end by the search power-up.
bool levelHasCardsLeft() {
  // Missing hooks count as no cards left.
  const tScreenHooks* level = screenHooks(SCREEN_LEVEL);
  if (!level || !level->cardsOut || level->cardsOut() <= 0) return false;
  return !(level->searchDone && level->searchDone());
}

}  // namespace

// The left cap (frame 0) hangs left of g.x by its handle and the right cap (frame 2) starts at the
// right edge, both at the gadget's scale; the middle (frame 1) is stretched over the width at
// scale 1 and is _edgeWidth high.
void tGUI::drawThreePart(const TImagePtr& image, const tGUIGadget& g) {
  if (!image) return;
  SetDrawScale(g.scale, g.scale);
  SetImageHandle(image, 32, 0);
  DrawImage(image, float(g.x), float(g.y), 0);
  SetImageHandle(image, 0, 0);
  DrawImage(image, float(g.x + g.width), float(g.y), 2);
  SetDrawScale(1, 1);
  DrawImageStretched(image, float(g.x), float(g.y), float(g.width), g._edgeWidth, 1);
}

void tGUI::drawSliderKnob(const tGUIGadget& g) {
  const TImagePtr& image = guiGraphics.imgSlider;
  if (!image) return;
  SetDrawScale(1, 1);
  CentreImageHandle(image);
  // The knob is centred on the step position, at the gadget's vertical centre.
  DrawImage(image, float(g.x) + float(g.slider_pos) * g.sliderStepSize, float(g._centreY), 3);
}

void tGUI::drawPanel(const tGUIGadget& g) {
  const TImagePtr& image = guiGraphics.imgPanel;
  if (!image) return;
  const float e = g._edgeWidth, x = float(g.x), y = float(g.y), w = float(g.width), h = float(g.Height);
  struct tCorner {
    int frame;
    float handleX, handleY, x, y;
  };
  // Frames 0 to 8 form a 3 by 3 grid: corners 0, 2, 6 and 8 are placed by their handles outside
  // the rectangle's corners, edges 1, 3, 5 and 7 are stretched _edgeWidth thick along its sides,
  // and 4 fills the middle.
  const tCorner corners[] = {{0, 32, 32, x, y}, {2, 0, 32, x + w, y}, {6, 32, 0, x, y + h}, {8, 0, 0, x + w, y + h}};
  SetDrawScale(g.scale, g.scale);
  for (const tCorner& c : corners) {
    SetImageHandle(image, c.handleX, c.handleY);
    DrawImage(image, c.x, c.y, c.frame);
  }
  SetDrawScale(1, 1);
  SetImageHandle(image, 0, 0);
  DrawImageStretched(image, x - e, y, e, h, 3);
  DrawImageStretched(image, x + w, y, e, h, 5);
  DrawImageStretched(image, x, y - e, w, e, 1);
  DrawImageStretched(image, x, y + h, w, e, 7);
  DrawImageStretched(image, x, y, w, h, 4);
}

void tGUI::drawGadget(const tGUIGadget& g, float alpha) {
  SetDrawAlpha(alpha);
  switch (g.gadgetType) {
    case GADGET_BUTTON: drawThreePart(guiGraphics.imgButton, g); break;
    case GADGET_TEXTBOX: drawThreePart(guiGraphics.imgTextbox, g); break;
    case GADGET_SLIDER:
      drawThreePart(guiGraphics.imgSlider, g);
      drawSliderKnob(g);
      break;
    case GADGET_CHECKBOX:
      if (const TImagePtr& image = guiGraphics.imgCheckbox) {
        SetDrawScale(g.scale, g.scale);
        SetImageHandle(image, 0, 0);
        DrawImage(image, float(g.x), float(g.y), g.checked ? 1 : 0);
      }
      break;
    case GADGET_ICON:
      if (g.iconID >= 0 && g.iconID < int(iconCache.icon.size()) && iconCache.icon[std::size_t(g.iconID)]) {
        SetDrawScale(g.scale, g.scale);
        SetDrawRotation(g.iconRotation);
        DrawImage(iconCache.icon[std::size_t(g.iconID)], float(g.x), float(g.y), 0);
        SetDrawRotation(0);
      }
      break;
    case GADGET_PANEL: drawPanel(g); break;
    default: break;
  }
  SetDrawScale(1, 1);
  // Icons and panels carry no label.
  if (g.gadgetType != GADGET_ICON && g.gadgetType != GADGET_PANEL) drawGadgetLabel(g, 0);
}

void tGUI::drawPages() {
  // Pages are drawn from the bottom of the stack up, so the top page lands over the others; the
  // window buttons come last.
  setDrawState(3, 255, 255, 255, 0, 1, 1, 1);
  for (const tMenuPage* page : visiblePages) {
    for (const tGUIGadgetPtr& gadget : page->gadgetList) {
      const tGUIGadget& g = *gadget;
      // A gadget keeps its own Alpha only while both it and its page are enabled.
      if (g.visible) drawGadget(g, g.enabled && page->enabled ? g.Alpha : kDisabledAlpha);
      if (&g == hoverGadget || heldSlider) drawHoverGadgetHighlight();
    }
    SetDrawAlpha(page->enabled ? 1.0f : kDisabledAlpha);
    drawPageExtras(page->pageID);
  }
  maximize.Draw();
}

void tGUI::drawPageExtras(int pageID) {
  SetDrawColour(255, 255, 255);
  SetDrawScale(1, 1);
  switch (pageID) {
    case PAGE_CREDITS: disclaimer.Draw(400, 510, 1); break;
    case PAGE_LEVEL_END:
      if (levelHasCardsLeft()) levelComplete.Draw(400, 265, 1);
      break;
    case PAGE_LEAVE_LEVEL:
      if (const auto& box = reallyContinue.notifyBox) {
        const float lines = float(box->txt.size());
        // Centres the text block on 265: with spacing 15 and 3 lines, y = 265 - 2 * 7.5 = 250.
        reallyContinue.Draw(400, 265 - (lines - 1) * (box->lineSpacing / 2), 1);
      }
      break;
    case PAGE_MAIN:
      if (guiGraphics.imgLogo) {
        setDrawState(3, 255, 255, 255, 0, 1, 1, 1);
        DrawImage(guiGraphics.imgLogo, GetVirtualWidth() / 2, 100, 0);
      }
      break;
    default: break;
  }
}

void tGUI::drawHoverGadgetHighlight() {
  // The hover gadget is preferred for the scale, but while a slider is held only that slider's
  // knob is redrawn.
  const tGUIGadget* g = hoverGadget ? hoverGadget : heldSlider;
  if (!g) return;
  setDrawState(4, 255, 255, 255, 0, g->scale, g->scale, 1);
  if (heldSlider) {
    drawSliderKnob(*heldSlider);
  } else if (g->clickable) {
    switch (g->gadgetType) {
      case GADGET_BUTTON: drawThreePart(guiGraphics.imgButton, *g); break;
      case GADGET_CHECKBOX:
        if (guiGraphics.imgCheckbox) DrawImage(guiGraphics.imgCheckbox, float(g->x), float(g->y), g->checked ? 1 : 0);
        break;
      case GADGET_ICON:
        if (g->iconID >= 0 && g->iconID < int(iconCache.icon.size()) && iconCache.icon[std::size_t(g->iconID)]) {
          SetDrawRotation(g->iconRotation);
          DrawImage(iconCache.icon[std::size_t(g->iconID)], float(g->x), float(g->y), 0);
          SetDrawRotation(0);
        }
        break;
      case GADGET_SLIDER: drawSliderKnob(*g); break;
      default: break;
    }
    // Highlighted labels keep this yellowish colour, because drawGadgetLabel sets the gadget's own
    // colour only when not highlighted.
    SetDrawColour(255, 255, 150);
    if (g->gadgetType != GADGET_CHECKBOX) drawGadgetLabel(*g, 1);
  }
  SetDrawColour(255, 255, 255);
  // Restores white and alpha blending for whatever is drawn next.
  SetBlendMode(EBlend::ALPHA);
}

void tGUI::drawGadgetLabel(const tGUIGadget& g, std::uint8_t highlighted) {
  if (!uiFont || g.gadgetType == GADGET_ICON || g.gadgetType == GADGET_PANEL) return;
  SetDrawScale(g.fontScale, g.fontScale);
  // Raises the text by half its scaled height so it is centred on y: a font height of 20 at scale
  // 1.5 gives -15.
  const float d = 0 - fontHeight() * 0.5f * g.fontScale;
  if (!highlighted) SetDrawColour(g.RED, g.green, g.blue);
  const float width = float(g.labelWidth);
  float x = float(g.x), y = float(g._centreY) + d;
  switch (g.gadgetType) {
    case GADGET_BUTTON:
    case GADGET_TEXTBOX:
      // Justify 0 keeps the label at the left edge, 1 centres it on the gadget, and 2 ends it at
      // the right edge.
      if (g.justify == 1) x = float(g._centreX) - width * 0.5f;
      if (g.justify == 2) x = float(g.x + g.width) - width;
      break;
    case GADGET_LABEL:
      y = float(g.y) + d;
      // Labels are anchored on g.x itself: 1 centres the text on it and 2 ends the text there.
      if (g.justify == 1) x = float(g.x) - width * 0.5f;
      if (g.justify == 2) x = float(g.x) - width;
      break;
    case GADGET_CHECKBOX:
    case GADGET_SLIDER:
      // Centred checkboxes and sliders, and highlighted sliders, draw no label; white is restored
      // before leaving.
      if (g.justify == 1 || (g.gadgetType == GADGET_SLIDER && highlighted)) {
        SetDrawColour(255, 255, 255);
        return;
      }
      // Otherwise justify 0 puts the label 8 pixels left of the gadget, and any other value puts
      // it 8 pixels right of its right edge.
      x = g.justify == 0 ? float(g.x) - width - 8 : float(g.x + g.width + 8);
      break;
    default: break;
  }
  std::u16string text = g.txt;
  // The text box taking keys shows a caret during the later half of every 500 ms.
  if (&g == keyTrapper.targetGadget && GetMillisecs() % 500 > 250) text += u"|";
  uiFont->DrawText(text, x, y, 1, 0);
  SetDrawColour(255, 255, 255);
}

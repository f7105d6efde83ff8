/*
 * Builds gadgets and the pages that list them, and keeps a global map from decimal id text to the
 * gadget. Create copies the parameters and unpacks rgb. It derives the edge width, clickability
 * and font scale, then measures the label. Checkboxes, buttons, text boxes and sliders then get a
 * fixed 32 height and a computed centre. The finished gadget is registered before it is returned,
 * and findGadget later resolves ids through that map.
 */
#include "gui/gui_gadget.h"

#include <algorithm>

#include "shell/game_fonts.h"

std::map<std::string, tGUIGadgetPtr> gadgetMap;

namespace {

// Buttons, check boxes, text boxes and sliders are one cap high; their centre follows from that
// height and their width.
void placeOneCapHigh(tGUIGadget& g) {
  g.Height = 32;
  g._centreX = int(float(g.x) + float(g.width) * 0.5f);
  // The horizontal centre uses the unscaled width, while the vertical one scales the 32 height.
  // For example, x 100 and width 200 give 200, and y 50 at scale 0.5 gives 58.
  g._centreY = int(float(g.y) + 32.0f * g.scale * 0.5f);
}

}  // namespace

tGUIGadgetPtr tGUIGadget::Create(int owner, int type, int id, int x, int y, int width, int height,
                                 const std::u16string& text, float alpha, float scale, std::uint8_t justify,
                                 int iconID, float iconRotation, int rgb) {
  auto g = std::make_shared<tGUIGadget>();
  g->owner = owner;
  g->gadgetType = type;
  g->gadgetID = id;
  g->x = x;
  g->y = y;
  g->width = width;
  g->Height = height;
  g->txt = text;
  g->Alpha = alpha;
  g->scale = scale;
  g->justify = justify;
  g->iconID = iconID;
  g->iconRotation = iconRotation;
  // For example, 0x336699 gives RED 0x33, green 0x66 and blue 0x99.
  g->RED = (rgb >> 16) & 255;
  g->green = (rgb >> 8) & 255;
  g->blue = rgb & 255;
  g->_edgeWidth = 32.0f * scale;
  g->clickable = (type == GADGET_BUTTON || type == GADGET_CHECKBOX || type == GADGET_ICON || type == GADGET_SLIDER);
  // Labels draw text at their own scale, and every other type at 0.5.
  g->fontScale = type == GADGET_LABEL ? scale : 0.5f;
  // Measured before the switch, so the checkbox's forced width of 32 does not affect labelWidth.
  g->measureLabel();
  switch (type) {
    case GADGET_CHECKBOX:
      g->width = 32;
      placeOneCapHigh(*g);
      break;
    case GADGET_BUTTON:
      placeOneCapHigh(*g);
      // A justify of 9 is replaced by a per-type default: 1 for buttons and 0 for text boxes.
      if (justify == 9) g->justify = 1;
      break;
    case GADGET_TEXTBOX:
      placeOneCapHigh(*g);
      if (justify == 9) g->justify = 0;
      break;
    case GADGET_SLIDER: placeOneCapHigh(*g); break;
    default: break;
  }
  // A later Create with the same id replaces the map entry. The older gadget lives on only through
  // whatever pages still hold it.
  gadgetMap[std::to_string(id)] = g;
  return g;
}

void tGUIGadget::measureLabel() {
  // Gives 0 while no UI font is loaded.
  labelWidth = uiFont ? int(float(uiFont->GetTxtWidth(txt)) * fontScale) : 0;
}

tMenuPagePtr tMenuPage::Create(int pageID) {
  auto page = std::make_shared<tMenuPage>();
  page->pageID = pageID;
  return page;
}

// Compares pointers, not ids, so a different gadget with the same id does not count.
bool tMenuPage::holds(const tGUIGadget* gadget) const {
  return std::any_of(gadgetList.begin(), gadgetList.end(), [&](const tGUIGadgetPtr& g) { return g.get() == gadget; });
}

tGUIGadget* findGadget(int id) {
  auto it = gadgetMap.find(std::to_string(id));
  return it == gadgetMap.end() ? nullptr : it->second.get();
}

/*
 * Builds and drives the menu pages. The constructor loads images and icons, builds every page from
 * the menuGadgetRows table and prepares three body texts. Pages live in pages, keyed by the page
 * number as a decimal string, and visiblePages is the stack of shown pages with the top at its
 * back. The show, hide, enable and disable calls refresh the collision layer, and those that
 * change the stack also end text capture once its box sits on no shown page. Gadget setters find
 * gadgets by id and ignore unknown ids; the text-box setters stop the program for a gadget of
 * another type.
 */
#include "gui/gui.h"

#include <algorithm>

#include "gui/menu_pages.h"
#include "platform/collision.h"
#include "platform/fatal.h"
#include "platform/input.h"
#include "shell/audio_cache.h"
#include "shell/locale.h"

std::shared_ptr<tGUI> gui;

namespace {

std::u16string widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// VERSION_LINE appends versionString widened byte by byte, with no UTF-8 decoding.
std::u16string menuText(const tMenuText& text) {
  switch (text.kind) {
    case eMenuText::EMPTY: return u"";
    case eMenuText::LOCALE: return fetchText(text.localeId);
    case eMenuText::LITERAL: return text.literal;
    case eMenuText::PARENTHESISED: return u"(" + fetchText(text.localeId) + u")";
    case eMenuText::VERSION_LINE: return fetchText(text.localeId) + u": " + widen(versionString);
  }
  return u"";
}

tGUIGadgetPtr createRowGadget(const tMenuGadgetRow& row, int idOffset, int yOffset) {
  return tGUIGadget::Create(row.page, row.type, row.id + idOffset, row.x, row.y + yOffset, row.width, row.height,
                            menuText(row.text), 1.0f, row.scale, row.justify, row.iconID, row.iconRotation, row.rgb);
}

constexpr int kRepeatedRowStep = 40;

}  // namespace

tGUI::tGUI() {
  guiGraphics.load();
  iconCache.load();
  buildMenuPages();
  disclaimer.Set(fetchText(1125), 500, 0.3f);
  reallyContinue.Set(fetchText(110802), 300, 0.4f);
  reallyContinue.notifyBox->lineSpacing = 15;
  levelComplete.Set(fetchText(1108), 300, 0.3f);
  if (audioCache) audio = tSoundHandler::Create(1, 3);
}

void tGUI::buildMenuPages() {
  hoverGadget = nullptr;
  heldSlider = nullptr;
  keyTrapper.stopCapture();
  visiblePages.clear();
  // The hit layer names gadgets by address; none of the old ones may be found again.
  ClearCollisionLayers(GUI_LAYER);
  gadgetMap = {};
  pages.clear();
  const auto rows = menuGadgetRows();
  for (int pageID : menuPageOrder()) {
    tMenuPagePtr page = tMenuPage::Create(pageID);
    for (std::size_t r = 0; r < rows.size();) {
      if (rows[r].page != pageID) {
        ++r;
        continue;
      }
      // A run of repeated rows makes one line of the page, laid out again below itself.
      std::size_t end = r + 1;
      // Only rows with repeat above 1 gather a run, which goes on while the next rows are on the
      // same page with the same repeat. Two such rows with repeat 3 give six gadgets: each row's
      // copies get ids id, id+1, id+2 at y, y+40, y+80. A repeat of 0 or less adds no gadget.
      while (rows[r].repeat > 1 && end < rows.size() && rows[end].page == pageID && rows[end].repeat == rows[r].repeat)
        ++end;
      for (int i = 0; i < rows[r].repeat; ++i)
        for (std::size_t k = r; k < end; ++k) page->gadgetList.push_back(createRowGadget(rows[k], i, i * kRepeatedRowStep));
      r = end;
    }
    // The settings below run after the page is stored and address each row by its own id, so on
    // repeated rows they reach only the first copy.
    pages[std::to_string(pageID)] = page;
    for (const tMenuGadgetRow& row : rows) {
      if (row.page != pageID) continue;
      if (row.makeClickable) GUISetGadgetClickable(row.id, 1);
      if (row.sliderMax > 0) GUISetSliderMax(row.id, row.sliderMax);
      if (row.linkedTextBox) linkSliderToTextBox(row.id, row.linkedTextBox);
      if (row.maxLength) GUISetTextBoxMaxLength(row.id, row.maxLength);
      if (row.invalidKeys) GUISetInvalidKeytrapperKeys(row.id, row.invalidKeys);
      if (row.hidden) GUIHideGadget(row.id);
      if (row.textScale > 0) GUISetTextScale(row.id, row.textScale);
    }
  }
}

void tGUI::playSound(const std::string& name) {
  // The tap hears the name even when no sound handler was made.
  if (soundTap) soundTap(name);
  if (audio) audio->playSnd(name, 1, 1, 0, 0);
}

tMenuPage* tGUI::findPage(int pageID) const {
  auto it = pages.find(std::to_string(pageID));
  return it == pages.end() ? nullptr : it->second.get();
}

void tGUI::GUIShowPage(int pageID, int exclusive, int prepare, int playSound) {
  // An exclusive show plays ui_newpage and a stacked one plays ui_notify; going back plays
  // ui_goback instead.
  if (playSound && pageID != PAGE_BACK) this->playSound(exclusive ? "ui_newpage" : "ui_notify");
  if (pageID == PAGE_BACK) {
    if (playSound) this->playSound("ui_goback");
    exclusive = 0;
    // Going back from the last shown page empties the stack; otherwise the top is popped and the
    // page now on top is shown again, non-exclusively.
    if (visiblePages.size() == 1) {
      visiblePages.clear();
      // The closed page's gadgets must stop taking clicks at once.
      refreshCollisionLayer();
      endCaptureIfBoxGone();
      return;
    }
    if (!visiblePages.empty()) {
      visiblePages.pop_back();
      pageID = visiblePages.back()->pageID;
    }
  }
  tMenuPage* page = findPage(pageID);
  if (!page) {
    endCaptureIfBoxGone();
    return;
  }
  page->enabled = 1;
  if (exclusive) visiblePages.clear();
  // An exclusive show has cleared the stack, so its page is always pushed and prepared when asked;
  // a non-exclusive show of a page already on the stack only re-enables it.
  if (std::find(visiblePages.begin(), visiblePages.end(), page) == visiblePages.end()) {
    visiblePages.push_back(page);
    if (prepare) preparePage(pageID);
  }
  refreshCollisionLayer();
  endCaptureIfBoxGone();
}

int tGUI::isPageVisible(int pageID) const {
  tMenuPage* page = findPage(pageID);
  return page && std::find(visiblePages.begin(), visiblePages.end(), page) != visiblePages.end();
}

void tGUI::GUIhidePage(int pageID) {
  tMenuPage* page = findPage(pageID);
  if (!page || !isPageVisible(pageID)) return;
  visiblePages.remove(page);
  // A hidden page's gadgets must stop taking clicks at once.
  refreshCollisionLayer();
  endCaptureIfBoxGone();
}

void tGUI::GUIEnablePage(int pageID) {
  if (tMenuPage* page = findPage(pageID)) {
    page->enabled = 1;
    refreshCollisionLayer();
  }
}

void tGUI::GUIDisablePage(int pageID) {
  // A disabled page stays on the stack and is still drawn, but faded, and isGadgetLive refuses its
  // gadgets.
  if (tMenuPage* page = findPage(pageID)) {
    page->enabled = 0;
    refreshCollisionLayer();
  }
}

void tGUI::disableShownPages() {
  for (tMenuPage* page : visiblePages) page->enabled = 0;
  refreshCollisionLayer();
}

bool tGUI::isGadgetLive(const tGUIGadget* gadget) const {
  return std::any_of(visiblePages.begin(), visiblePages.end(),
                     [&](const tMenuPage* page) { return page->enabled && page->holds(gadget); });
}

void tGUI::endCaptureIfBoxGone() {
  // Runs after the stack changes, so typing never goes on into a text box that no page on the
  // stack holds; whether the page is enabled does not matter here.
  const tGUIGadget* box = keyTrapper.targetGadget;
  if (!box) return;
  const bool shown =
      std::any_of(visiblePages.begin(), visiblePages.end(), [&](const tMenuPage* page) { return page->holds(box); });
  if (!shown) keyTrapper.stopCapture();
}

void tGUI::GUI_RESET() {
  ClearCollisionLayers(GUI_LAYER);
  // Leaves every page enabled but none shown, drops the hit layer and clears input, so the next
  // screen starts from an empty stack.
  for (auto& [id, page] : pages) page->enabled = 1;
  visiblePages.clear();
  ClearKeyboardState();
  ClearMouseState();
  endCaptureIfBoxGone();
}

tGUIGadget* tGUI::GUIGetGadgetHandle(int id) const { return findGadget(id); }

void tGUI::GUIEnableGadget(int id) {
  if (tGUIGadget* g = findGadget(id)) g->enabled = 1;
}

void tGUI::GUIDisableGadget(int id) {
  if (tGUIGadget* g = findGadget(id)) g->enabled = 0;
}

void tGUI::GUIShowGadget(int id) {
  if (tGUIGadget* g = findGadget(id)) g->visible = 1;
}

void tGUI::GUIHideGadget(int id) {
  if (tGUIGadget* g = findGadget(id)) g->visible = 0;
}

void tGUI::GUISetGadgetChecked(int id, std::uint8_t checked) {
  if (tGUIGadget* g = findGadget(id)) g->checked = checked;
}

int tGUI::GUIIGetGadgetChecked(int id) const {
  const tGUIGadget* g = findGadget(id);
  return g ? g->checked : 0;
}

void tGUI::GUISetSliderMax(int id, int max) {
  if (tGUIGadget* g = findGadget(id)) {
    g->slider_max = max;
    // Pixels the knob moves per slider step: width 200 and max 10 give 20, so slider_pos 5 draws
    // the knob 100 pixels right of x.
    g->sliderStepSize = float(g->width) / float(max);
  }
}

void tGUI::linkSliderToTextBox(int sliderID, int textBoxID) {
  tGUIGadget* slider = findGadget(sliderID);
  auto box = gadgetMap.find(std::to_string(textBoxID));
  // Reads gadgetMap directly; an unknown text-box id clears the link rather than keeping an old
  // one.
  if (slider) slider->sliderTextBox = box == gadgetMap.end() ? nullptr : box->second;
}

namespace {

tGUIGadget* textBoxOrFatal(int id) {
  tGUIGadget* g = findGadget(id);
  // An unknown id gives null and the caller skips it; only an existing gadget of another type is
  // fatal.
  if (g && g->gadgetType != GADGET_TEXTBOX) FatalError("Gadget is not a textbox");
  return g;
}

}  // namespace

void tGUI::GUISetTextBoxMaxLength(int id, int length) {
  if (tGUIGadget* g = textBoxOrFatal(id)) g->textbox_MaxLength = length;
}

void tGUI::GUISetInvalidKeytrapperKeys(int id, const std::u16string& keys) {
  if (tGUIGadget* g = textBoxOrFatal(id)) g->invalidKeys = keys;
}

void tGUI::GUISetTextScale(int id, float scale) {
  if (tGUIGadget* g = findGadget(id)) {
    g->fontScale = scale;
    // The label width is measured again because drawGadgetLabel justifies the text by it.
    g->measureLabel();
  }
}

void tGUI::GUISetGadgetText(int id, const std::u16string& text) {
  if (tGUIGadget* g = findGadget(id)) {
    g->txt = text;
    g->measureLabel();
  }
}

std::u16string tGUI::GUIGetGadgetText(int id) const {
  const tGUIGadget* g = findGadget(id);
  return g ? g->txt : std::u16string();
}

void tGUI::GUISetGadgetClickable(int id, std::uint8_t clickable) {
  if (tGUIGadget* g = findGadget(id)) {
    g->clickable = clickable;
    // Unlike the enable and visibility setters, changing clickability refreshes the collision
    // layer at once.
    refreshCollisionLayer();
  }
}

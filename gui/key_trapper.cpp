#include "gui/key_trapper.h"

#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "platform/fatal.h"
#include "platform/input.h"

bool isStorableNameCharacter(std::uint16_t code) { return (code >= 32 && code < 127) || (code >= 160 && code < 256); }

void tKeyTrapper::startCapture(int gadgetID) {
  tGUIGadget* g = findGadget(gadgetID);
  if (!g || g->gadgetType != GADGET_TEXTBOX) FatalError("Cannot attach keytrapper to this gadget type");
  targetGadget = g;
  capturing = 1;
  // Keys typed before the box opened (on another page, or after an earlier capture ended)
  // wait in the queue; they must not land in the box or press Enter for it.
  ClearKeyboardState();
}

void tKeyTrapper::stopCapture() {
  capturing = 0;
  targetGadget = nullptr;
}

void tKeyTrapper::Update() {
  if (!capturing || !targetGadget) return;
  const std::uint16_t code = GetTypedChar();
  // Keys meant for a dialog opened over the box (the quit question, say) never land in it.
  if (!gui_.isGadgetLive(targetGadget)) return;
  if (code == 13) {
    gui_.playSound("ui_keypress");
    keyPressed(13);
  } else if (code >= 32) {
    typeCharacter(code);
  } else if (code == 8 && !targetGadget->txt.empty()) {
    keyPressed(8);
    // keyPressed may have ended the capture (a created player closes the page).
    if (targetGadget) targetGadget->txt.pop_back();
    gui_.playSound("ui_keypress");
  }
}

void tKeyTrapper::typeCharacter(std::uint16_t code) {
  keyPressed(code);
  if (!targetGadget) return;
  tGUIGadget& box = *targetGadget;
  const bool refused = box.invalidKeys.find(char16_t(code)) != std::u16string::npos || !isStorableNameCharacter(code);
  const bool full = box.textbox_MaxLength != 0 && int(box.txt.size()) >= box.textbox_MaxLength;
  if (refused || full) return;
  box.txt.push_back(char16_t(code));
  gui_.playSound("ui_keypress");
}

void tKeyTrapper::keyPressed(int code) {
  if (!targetGadget || targetGadget->gadgetID != GADGET_NAME_BOX) return;
  gui_.GUIHideGadget(LABEL_NAME_TAKEN);
  if (code == 13) gui_.playerCreate();
}

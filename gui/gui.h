// The GUI toolkit: the numbered menu pages, the stack of pages now shown, hover and click over
// collision layer 4, slider drags, typing, drawing, and the window's own buttons.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "gui/gui_gadget.h"
#include "gui/gui_graphics.h"
#include "gui/key_trapper.h"
#include "gui/maximize.h"
#include "gui/mouse_click.h"
#include "shell/body_text.h"
#include "shell/sound_handler.h"

enum : unsigned { GUI_LAYER = 4, WINDOW_BUTTON_LAYER = 8 };

class tGUI {
 public:
  // Loads the images, builds every page and makes the menu sounds (when the sound cache exists).
  tGUI();

  void buildMenuPages();
  void refreshPointerType();
  void refreshCardColor();
  void GUISetSliderMax(int id, int max);
  void GUIShowPage(int pageID, int exclusive, int prepare, int playSound);
  int isPageVisible(int pageID) const;
  void GUIhidePage(int pageID);
  void GUIEnablePage(int pageID);
  void GUIDisablePage(int pageID);
  void GUIEnableGadget(int id);
  tGUIGadget* GUIGetGadgetHandle(int id) const;
  void GUI_RESET();
  void GUIDisableGadget(int id);
  void GUIShowGadget(int id);
  void GUIHideGadget(int id);
  void GUISetGadgetChecked(int id, std::uint8_t checked);
  int GUIIGetGadgetChecked(int id) const;
  void refreshCollisionLayer();
  void drawPages();
  void drawHoverGadgetHighlight();
  void drawGadgetLabel(const tGUIGadget& gadget, std::uint8_t highlighted);
  void updateHeldSlider();
  void linkSliderToTextBox(int sliderID, int textBoxID);
  void GUISetTextBoxMaxLength(int id, int length);
  void GUISetInvalidKeytrapperKeys(int id, const std::u16string& keys);
  void GUISetTextScale(int id, float scale);
  void GUISetGadgetText(int id, const std::u16string& text);
  std::u16string GUIGetGadgetText(int id) const;
  void GUISetGadgetClickable(int id, std::uint8_t clickable);
  void Update();
  void terminateApp();
  void playerCreate();

  // A menu sound at volume 1, rate 1, no loop, centre.
  void playSound(const std::string& name);
  tMenuPage* findPage(int pageID) const;
  // Shown on a page of the stack that is enabled: the gadget can take clicks and keys.
  bool isGadgetLive(const tGUIGadget* gadget) const;
  // Disables every page of the stack (before a dialog opens over whatever is shown).
  void disableShownPages();

  tMouseClick mouseClick;
  tGUIGraphics guiGraphics;
  std::map<std::string, tMenuPagePtr> pages;
  std::list<tMenuPage*> visiblePages;
  tGUIGadget* hoverGadget = nullptr;
  tGUIGadget* heldSlider = nullptr;
  tGUIIconCache iconCache;
  tKeyTrapper keyTrapper{*this};
  tMaximize maximize{*this};
  tSoundHandlerPtr audio;
  tBodyText disclaimer, reallyContinue, levelComplete;
  // Sees every menu sound as it is played (the tests listen here).
  std::function<void(const std::string& name)> soundTap;

 private:
  void endCaptureIfBoxGone();
  void drawGadget(const tGUIGadget& g, float alpha);
  void drawPageExtras(int pageID);
  void drawThreePart(const TImagePtr& image, const tGUIGadget& g);
  void drawSliderKnob(const tGUIGadget& g);
  void drawPanel(const tGUIGadget& g);
  void registerGadget(const tGUIGadget& g);
  void dragHeldSlider();
};

extern std::shared_ptr<tGUI> gui;

// Fills a page with current values when it is shown with prepare set.
void preparePage(int pageID);
void fillPlayerList();

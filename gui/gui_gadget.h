// One gadget of a menu page (button, checkbox, text box, label, icon, slider, panel), the page
// that lists them, and the id map through which the whole game addresses gadgets.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum {
  GADGET_BUTTON = 1,
  GADGET_CHECKBOX = 2,
  GADGET_TEXTBOX = 3,
  GADGET_LABEL = 4,
  GADGET_ICON = 5,
  GADGET_SLIDER = 6,
  GADGET_PANEL = 9,
};

class tGUIGadget {
 public:
  // Registers the gadget in gadgetMap under id; the caller appends it to a page. rgb is 0xRRGGBB.
  static std::shared_ptr<tGUIGadget> Create(int owner, int type, int id, int x, int y, int width, int height,
                                            const std::u16string& text, float alpha, float scale,
                                            std::uint8_t justify, int iconID, float iconRotation, int rgb);

  // labelWidth from txt and fontScale.
  void measureLabel();

  int owner = 0;
  int gadgetType = 0;
  int gadgetID = 0;
  int x = 0, y = 0, width = 0, Height = 0;
  float scale = 1;
  std::u16string txt;
  float Alpha = 1;
  std::uint8_t enabled = 1, visible = 1, checked = 0;
  int iconID = 0;
  float iconRotation = 0;
  int _centreX = 0, _centreY = 0;
  float _edgeWidth = 32;
  float fontScale = 0.5f;
  std::uint8_t justify = 0;
  int labelWidth = 0;
  std::uint8_t clickable = 0;
  int textbox_MaxLength = 0;
  int slider_max = 0, slider_pos = 0;
  float sliderStepSize = 0;
  std::shared_ptr<tGUIGadget> sliderTextBox;
  std::u16string invalidKeys;
  int RED = 255, green = 255, blue = 255;
};

using tGUIGadgetPtr = std::shared_ptr<tGUIGadget>;

class tMenuPage {
 public:
  static std::shared_ptr<tMenuPage> Create(int pageID);

  bool holds(const tGUIGadget* gadget) const;

  int pageID = 0;
  std::vector<tGUIGadgetPtr> gadgetList;  // drawing and hit-layer order
  std::uint8_t enabled = 1;
};

using tMenuPagePtr = std::shared_ptr<tMenuPage>;

// Gadget id as decimal text -> the gadget created last under that id.
extern std::map<std::string, tGUIGadgetPtr> gadgetMap;

// The gadget registered under id, or null.
tGUIGadget* findGadget(int id);

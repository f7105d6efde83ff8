// The toolkit's per-step work: the hit layer of the shown gadgets, hover, slider drags, typing
// and the window's own buttons.
#include <cmath>

#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "platform/collision.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/game_prefs.h"
#include "shell/draw_routines.h"
#include "shell/game_fonts.h"
#include "shell/music_handler.h"

namespace {

// The gadget's address is its collision id, and Update casts hits back to tGUIGadget*, so a gadget
// must stay alive while it is registered in the layer.
tCollisionId idOf(const tGUIGadget& g) { return reinterpret_cast<tCollisionId>(&g); }

void registerImage(const TImagePtr& image, float x, float y, int frame, tCollisionId id) {
  if (image) CollideImageWithLayers(image, x, y, frame, 0, GUI_LAYER, id);
}

bool isEffectVolumeSlider(int id) { return id == SLIDER_SOUND || id == PAUSE_SLIDER_SOUND; }
bool isMusicVolumeSlider(int id) { return id == SLIDER_MUSIC || id == PAUSE_SLIDER_MUSIC; }

std::u16string guiUpdateDecimal(int value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

}  // namespace

// Registers the gadget's clickable area in GUI_LAYER according to its type. For a button, that is
// the left cap (frame 0, handle 32,0) at x, the right cap (frame 2) at x plus width, and a rect
// across the full width 32 times scale high. The draw scale is put back to 1 at the end.
void tGUI::registerGadget(const tGUIGadget& g) {
  const tCollisionId id = idOf(g);
  const float s = g.scale;
  switch (g.gadgetType) {
    case GADGET_BUTTON:
      SetDrawScale(s, s);
      if (const TImagePtr& img = guiGraphics.imgButton) {
        SetImageHandle(img, 32, 0);
        registerImage(img, float(g.x), float(g.y), 0, id);
        SetImageHandle(img, 0, 0);
        registerImage(img, float(g.x + g.width), float(g.y), 2, id);
      }
      SetDrawScale(1, 1);
      CollideRectWithLayers(float(g.x), float(g.y), float(g.width), float(int(32 * s)), 0, GUI_LAYER, id);
      break;
    case GADGET_CHECKBOX:
      SetDrawScale(s, s);
      if (guiGraphics.imgCheckbox) SetImageHandle(guiGraphics.imgCheckbox, 0, 0);
      registerImage(guiGraphics.imgCheckbox, float(g.x), float(g.y), 0, id);
      break;
    case GADGET_LABEL: {
      if (!g.clickable) break;
      const float h = uiFont ? float(uiFont->GetFontHeight()) : 0;
      float left = float(g.x);
      // Justify 1 centres the label on x and 2 right-aligns it. For example, x 400 with labelWidth
      // 100 starts at 350 or 300, and the rect is vertically centred on y.
      if (g.justify == 1) left = float(int(float(g.x) - float(g.labelWidth) * 0.5f));
      if (g.justify == 2) left = float(g.x - g.labelWidth);
      SetDrawScale(1, 1);
      CollideRectWithLayers(left, float(g.y + int(0 - h * 0.5f * g.fontScale)), float(g.labelWidth),
                            float(int(h * g.fontScale)), 0, GUI_LAYER, id);
      break;
    }
    case GADGET_ICON:
      // Icon ids outside the cache's slots are skipped rather than indexed.
      if (!g.clickable || g.iconID < 0 || g.iconID >= int(iconCache.icon.size())) break;
      SetDrawScale(s, s);
      SetDrawRotation(g.iconRotation);
      registerImage(iconCache.icon[std::size_t(g.iconID)], float(g.x), float(g.y), 0, id);
      SetDrawRotation(0);
      break;
    case GADGET_SLIDER:
      if (!g.clickable || !guiGraphics.imgSlider) break;
      SetDrawScale(1, 1);
      CentreImageHandle(guiGraphics.imgSlider);
      // The knob sits at x plus pos times step, so x 100, pos 5 and step 4 place it at 120.
      registerImage(guiGraphics.imgSlider, float(int(float(g.x) + float(g.slider_pos) * g.sliderStepSize)),
                    float(g._centreY), 3, id);
      break;
    default: break;  // text boxes and panels never take clicks
  }
  SetDrawScale(1, 1);
}

// Rebuilds both layers from scratch. Only enabled, visible gadgets on enabled visible pages are
// registered, followed by the close and windowed buttons at fixed positions. This must run again
// after pages change or gadgets move, or clicks hit stale areas.
void tGUI::refreshCollisionLayer() {
  ClearCollisionLayers(GUI_LAYER | WINDOW_BUTTON_LAYER);
  setDrawState(3, 255, 255, 255, 0, 1, 1, 1);
  for (const tMenuPage* page : visiblePages) {
    if (!page->enabled) continue;
    for (const tGUIGadgetPtr& g : page->gadgetList)
      if (g->enabled && g->visible) registerGadget(*g);
  }
  if (const TImagePtr& img = guiGraphics.imgMaximize) {
    setDrawState(2, 255, 255, 255, 0, 0.25f, 0.25f, 1);
    CollideImageWithLayers(img, 796, 2, 2, 0, WINDOW_BUTTON_LAYER, WINDOW_BUTTON_CLOSE);
    CollideImageWithLayers(img, 780, 2, 2, 0, WINDOW_BUTTON_LAYER, WINDOW_BUTTON_WINDOWED);
  }
  setDrawState(3, 255, 255, 255, 0, 1, 1, 1);
}

void tGUI::Update() {
  if (IsAppSuspended()) return;
  setDrawState(3, 255, 255, 255, 0, 1, 1, 1);
  // Tests a 2 by 2 rect at the truncated virtual mouse position, and the first hit becomes the
  // hover candidate.
  const auto hits = CollideRectWithLayers(std::trunc(GetVirtualMouseX()), std::trunc(GetVirtualMouseY()), 2, 2,
                                          GUI_LAYER, 0);
  if (hits.empty()) {
    hoverGadget = nullptr;
  } else if (!heldSlider) {
    auto* candidate = reinterpret_cast<tGUIGadget*>(hits.front());
    if (candidate != hoverGadget) {
      hoverGadget = candidate;
      playSound("ui_rollover");
    }
    // Hovering a slider marks it held, and updateHeldSlider drops it again in the same step unless
    // the button is down.
    if (hoverGadget->gadgetType == GADGET_SLIDER) heldSlider = hoverGadget;
  }
  keyTrapper.Update();
  updateHeldSlider();
  maximize.Update();
  terminateApp();
  checkMaximisedWindow(*this);
}

void tGUI::updateHeldSlider() {
  if (!heldSlider) return;
  // On release the slider is dropped and the layer is rebuilt, so the knob's hit area follows it
  // only then.
  if (!mouseClick.mouseHeld) {
    heldSlider = nullptr;
    // The knob's hit area follows it only now.
    refreshCollisionLayer();
    return;
  }
  dragHeldSlider();
}

void tGUI::dragHeldSlider() {
  tGUIGadget& slider = *heldSlider;
  const int old = slider.slider_pos;
  // Converts the mouse offset into steps, truncates it and clamps it to 0 through slider_max. For
  // example, x 100, step 4 and mouse 130 give 7.5, which becomes 7. A step of 0 or less gives 0.
  const float units = slider.sliderStepSize > 0
                          ? (std::trunc(GetVirtualMouseX()) - float(slider.x)) / slider.sliderStepSize
                          : 0.0f;
  slider.slider_pos = std::clamp(int(units), 0, slider.slider_max);
  // The number text and the volume prefs update only for sliders linked to a text box.
  if (slider.sliderTextBox) {
    GUISetGadgetText(slider.sliderTextBox->gadgetID, guiUpdateDecimal(slider.slider_pos));
    if (gamePrefs && isMusicVolumeSlider(slider.gadgetID)) {
      gamePrefs->system.musicVolume = slider.slider_pos;
      musicHandler::updateVolumeFromSliders();
    }
    if (gamePrefs && isEffectVolumeSlider(slider.gadgetID)) gamePrefs->system.soundVolume = slider.slider_pos;
  }
  // The effect sound plays only when the position actually changed, so a held but still knob stays
  // silent.
  if (isEffectVolumeSlider(slider.gadgetID) && slider.slider_pos != old) playSound("ui_slidermove");
}

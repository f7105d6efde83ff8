// Dragging a slider: grabbed over its knob while the button is held, clamped to its track, its
// value box and the volume following, released with the button.
#include "gui/menu_pages.h"
#include "gui_fixture.h"
#include "platform/input.h"
#include "profiles/game_prefs.h"

namespace {

class SliderTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    gamePrefs->system.soundVolume = 5;
    gamePrefs->system.musicVolume = 5;
    gui->GUIShowPage(PAGE_OPTIONS, 1, 1, 0);
  }
  // Presses over the knob, then drags to each x in turn, one step each.
  void drag(int id, std::initializer_list<float> xs) {
    auto [kx, ky] = pointOf(gadget(id));
    moveTo(kx, ky);
    ScriptMouseButton(MOUSE_LEFT, true);
    step(2);
    for (float x : xs) moveTo(x, ky);
  }
};

}  // namespace

TEST_F(SliderTest, DraggingSetsTheValueInElevenPixelUnitsClampedToTheTrack) {
  struct {
    float x;
    int value;
  } const cases[] = {{390 + 11 * 7 + 3, 7}, {300, 0}, {390 + 10.9f, 0}, {390 + 11, 1}, {600, 10}, {390 + 110, 10}};
  for (auto c : cases) {
    drag(SLIDER_MUSIC, {c.x});
    EXPECT_EQ(gadget(SLIDER_MUSIC).slider_pos, c.value) << c.x;
    EXPECT_EQ(gui->GUIGetGadgetText(BOX_MUSIC), u16(std::to_string(c.value)));
    EXPECT_EQ(gamePrefs->system.musicVolume, c.value);
    ScriptMouseButton(MOUSE_LEFT, false);
    step(2);
  }
}

TEST_F(SliderTest, TheEffectSliderSoundsOnlyWhenItsValueChanges) {
  drag(SLIDER_SOUND, {390 + 11 * 5 + 1, 390 + 11 * 5 + 5, 390 + 11 * 6 + 1, 390 + 11 * 8 + 1});
  EXPECT_EQ(gamePrefs->system.soundVolume, 8);
  EXPECT_EQ(gui->GUIGetGadgetText(BOX_SOUND), u"8");
  EXPECT_EQ(count("ui_slidermove"), 2);
  ScriptMouseButton(MOUSE_LEFT, false);
  step(2);
  drag(SLIDER_MUSIC, {390 + 11 * 2 + 1});
  EXPECT_EQ(count("ui_slidermove"), 2);  // the music slider is silent
}

TEST_F(SliderTest, WhileHeldNoOtherGadgetTakesTheHoverAndReleaseLetsGo) {
  gadget(SLIDER_SOUND).slider_pos = 9;
  gui->refreshCollisionLayer();
  drag(SLIDER_MUSIC, {390 + 11 * 3 + 1});
  ASSERT_EQ(gui->heldSlider, &gadget(SLIDER_MUSIC));
  // Onto the sound slider's knob while still holding: the music slider keeps the drag.
  auto [sx, sy] = pointOf(gadget(SLIDER_SOUND));
  moveTo(sx, sy);
  EXPECT_EQ(gui->heldSlider, &gadget(SLIDER_MUSIC));
  EXPECT_NE(gui->hoverGadget, &gadget(SLIDER_SOUND));
  EXPECT_EQ(gadget(SLIDER_SOUND).slider_pos, 9);
  EXPECT_EQ(gadget(SLIDER_MUSIC).slider_pos, 9);
  ScriptMouseButton(MOUSE_LEFT, false);
  step(2);
  EXPECT_EQ(gui->heldSlider, nullptr);
  // The knob's hit area moved with it: its old place is empty, its new one hovered.
  moveTo(390 + 11 * 5, 206);
  EXPECT_EQ(gui->hoverGadget, nullptr);
  moveTo(390 + 11 * 9, 206);
  EXPECT_EQ(gui->hoverGadget, &gadget(SLIDER_MUSIC));
}

TEST_F(SliderTest, TheOptionsPageShowsTheVolumesItOpensWith) {
  EXPECT_EQ(gadget(SLIDER_SOUND).slider_pos, 5);
  EXPECT_EQ(gui->GUIGetGadgetText(BOX_SOUND), u"5");
  EXPECT_EQ(gui->GUIGetGadgetText(BOX_MUSIC), u"5");
}

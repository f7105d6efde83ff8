// A headless GUI over a fresh data folder: display, driven clock, a locale whose text for id N is
// "sN", the generated ui font, stand-in gadget images and the profile globals; steps run in the
// front end's service order and every menu sound is recorded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/gui.h"

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // One logic step as the front end runs it: gui.Update, the mouse edges, the dispatcher.
  void step(int count = 1);
  void moveTo(float x, float y);
  // Moves there, lets the hover settle, then presses and releases within the next step.
  void click(float x, float y);
  // A press and release where the pointer is, seen by the next step.
  void pressAndRelease();
  void clickGadget(int id);
  // A point inside the gadget's hit area.
  static std::pair<float, float> pointOf(const tGUIGadget& g);
  tGUIGadget& gadget(int id);
  std::vector<int> shownPageIds() const;
  int count(const std::string& sound) const;

  std::filesystem::path dataFolder() const;
  std::filesystem::path dataHome;
  std::vector<std::string> sounds;

 private:
  std::string savedDataHome_;
  bool hadDataHome_ = false;
};

// "s" + id, as the test locale holds it.
std::u16string localeTextOf(int id);
std::u16string u16(const std::string& ascii);

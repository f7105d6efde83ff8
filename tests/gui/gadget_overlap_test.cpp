// Gadgets that take clicks never share a pixel: with the generated gadget art and texts, every
// page of the table is shown alone, its hit shapes are registered as the toolkit registers
// them, and every pixel of the screen is asked which gadgets it hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "build_settings.h"
#include "gui/menu_pages.h"
#include "gui_fixture.h"
#include "platform/collision.h"
#include "platform/stream.h"
#include "shell/locale.h"

namespace {

const std::filesystem::path kGameDir = QUARRENDEL_GAME_DIR;

class GadgetOverlapTest : public GuiTest {
 protected:
  // The generated art and texts in place of the fixture's stand-ins; false when not generated.
  bool useGeneratedGameData() {
    if (!std::filesystem::exists(kGameDir / "graphics/gui/gui_button.png")) return false;
    const std::string archive = (kGameDir / "data/data.bin").string();
    RegisterArchivePassword(archive, QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
    const tStreamResult text = ReadWholeStream("zip::" + archive + "//locale/locale.xml");
    if (text.ok()) {
      locale = std::make_shared<tLocale>(std::string(text.bytes.begin(), text.bytes.end()));
      gui->buildMenuPages();
    }
    tGUIGraphics& art = gui->guiGraphics;
    const auto strip = [](const char* file, int size, int frames) {
      return LoadImageStrip((kGameDir / "graphics/gui" / file).string(), size, size, 0, frames);
    };
    art.imgButton = strip("gui_button.png", 32, 3);
    art.imgCheckbox = strip("gui_checkbox.png", 32, 2);
    art.imgTextbox = strip("gui_textbox.png", 32, 3);
    art.imgSlider = strip("gui_slider.png", 32, 4);
    art.imgPanel = strip("gui_panel.png", 32, 9);
    gui->iconCache.icon[0] = LoadImage((kGameDir / "graphics/gui/ico_trash.png").string());
    return art.imgButton && art.imgCheckbox && art.imgSlider && gui->iconCache.icon[0];
  }
};

std::string gadgetName(tCollisionId id) {
  const auto* g = reinterpret_cast<const tGUIGadget*>(id);
  return std::to_string(g->gadgetID);
}

TEST_F(GadgetOverlapTest, NoTwoClickableGadgetsOfAnyPageShareAPixel) {
  if (!useGeneratedGameData()) GTEST_SKIP() << "the generated game folder is not built";
  int pagesChecked = 0;
  for (int pageID : menuPageOrder()) {
    SCOPED_TRACE("page " + std::to_string(pageID));
    tMenuPage* page = gui->findPage(pageID);
    ASSERT_NE(page, nullptr);
    gui->GUIShowPage(pageID, 1, 0, 0);
    // Every gadget as if shown at once, even those a page shows only sometimes.
    for (const tGUIGadgetPtr& g : page->gadgetList) {
      g->visible = 1;
      g->enabled = 1;
    }
    page->enabled = 1;
    gui->refreshCollisionLayer();
    std::set<std::pair<tCollisionId, tCollisionId>> overlaps;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        std::vector<tCollisionId> hits = CollideRectWithLayers(float(x), float(y), 1, 1, GUI_LAYER, 0);
        std::sort(hits.begin(), hits.end());
        hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
        for (std::size_t a = 0; a < hits.size(); ++a)
          for (std::size_t b = a + 1; b < hits.size(); ++b) overlaps.insert({hits[a], hits[b]});
      }
    for (const auto& [a, b] : overlaps)
      ADD_FAILURE() << "gadgets " << gadgetName(a) << " and " << gadgetName(b) << " overlap";
    ++pagesChecked;
  }
  EXPECT_EQ(pagesChecked, int(menuPageOrder().size()));
}

// The probe finds an overlap when there is one: two buttons of 80 laid 20 apart share their caps.
TEST_F(GadgetOverlapTest, TheProbeSeesButtonsWhoseCapsMeet) {
  if (!useGeneratedGameData()) GTEST_SKIP() << "the generated game folder is not built";
  gui->GUIShowPage(PAGE_QUIT, 1, 0, 0);
  tGUIGadget& no = gadget(1022);
  tGUIGadget& yes = gadget(1021);
  yes.x = no.x + no.width + 10;  // closer than the two caps reach (8 each)
  gui->refreshCollisionLayer();
  bool shared = false;
  for (int x = no.x + no.width; x < yes.x && !shared; ++x)
    shared = CollideRectWithLayers(float(x), float(no.y + 16), 1, 1, GUI_LAYER, 0).size() >= 2;
  EXPECT_TRUE(shared);
}

}  // namespace

// What the menu table makes: pages built from it hold its rows, every gadget the
// dispatcher and the code act on is there with the kind they use, ids name one gadget each, the
// gadgets lie on the screen, their settings are applied and their texts are in the locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "build_settings.h"
#include "gui/gui_events.h"
#include "gui/menu_pages.h"
#include "gui_fixture.h"
#include "platform/stream.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"

namespace {

// Every gadget's drawn box must fit inside this screen size.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
// Vertical distance between the gadgets made from one repeated row.
constexpr int kRepeatedRowStep = 40;
// The credits' rows share one id: lookups find the later one, which the credits fill.
constexpr int kSharedCreditsId = 1203;

// Screen rectangle in pixels, with edges as floats.
struct tBox {
  float left, top, right, bottom;
};

// What a gadget covers when drawn, its own label beside a checkbox or slider included; the caps
// of a three-part gadget are left to the art.
tBox drawnBox(const tGUIGadget& g) {
  // The side is 32 scaled, and a label beside the gadget is drawn left of it for justify 0 and
  // right of it otherwise, with justify 1 putting none beside it. For example, a checkbox at x 500
  // with scale 1, labelWidth 60 and justify 0 spans 432 to 532.
  const float side = 32 * g.scale, label = float(g.labelWidth);
  const bool labelBeside = (g.gadgetType == GADGET_CHECKBOX || g.gadgetType == GADGET_SLIDER) && g.justify != 1;
  const float labelLeft = labelBeside && g.justify == 0 ? label + 8 : 0;
  const float labelRight = labelBeside && g.justify != 0 ? label + 8 : 0;
  switch (g.gadgetType) {
    case GADGET_BUTTON:
    case GADGET_TEXTBOX:
    // Buttons, text boxes and sliders span their width and are one scaled side high.
    case GADGET_SLIDER: return {g.x - labelLeft, float(g.y), g.x + g.width + labelRight, g.y + side};
    case GADGET_CHECKBOX: return {g.x - labelLeft, float(g.y), g.x + side + labelRight, g.y + side};
    // Panels use their own width and height.
    case GADGET_PANEL: return {float(g.x), float(g.y), float(g.x + g.width), float(g.y + g.Height)};
    case GADGET_LABEL: {
      // For a label, x is the left edge with justify 0, the centre with 1 and the right edge with
      // 2. y is the vertical centre, with half a scaled font height each way; labelWidth 100 at x
      // 400 with justify 1 spans 350 to 450.
      const float left = g.justify == 1 ? g.x - label / 2 : g.justify == 2 ? g.x - label : float(g.x);
      const float half = float(uiFont->GetFontHeight()) * g.fontScale / 2;
      return {left, g.y - half, left + label, g.y + half};
    }
    // Any other kind counts as a single point at its position.
    default: return {float(g.x), float(g.y), float(g.x), float(g.y)};
  }
}

}  // namespace

// A row repeated n times is n gadgets, ids counting up, each line 40 below the last.
TEST_F(GuiTest, EveryRowOfTheTableIsBuiltOnItsPage) {
  // One built page is expected for each entry in the page order.
  EXPECT_EQ(gui->pages.size(), menuPageOrder().size());
  std::map<int, std::size_t> gadgetsOfPage;
  for (const tMenuGadgetRow& row : menuGadgetRows()) {
    // Counts how many gadgets each page should end up with.
    gadgetsOfPage[row.page] += std::size_t(row.repeat);
    const tMenuPage* page = gui->findPage(row.page);
    ASSERT_NE(page, nullptr) << "page " << row.page;
    for (int i = 0; i < row.repeat; ++i) {
      SCOPED_TRACE("page " + std::to_string(row.page) + " gadget " + std::to_string(row.id + i));
      // Matching on y as well as id finds each repeated copy at its own line.
      const auto built = std::find_if(page->gadgetList.begin(), page->gadgetList.end(), [&](const auto& g) {
        return g->gadgetID == row.id + i && g->y == row.y + i * kRepeatedRowStep;
      });
      ASSERT_NE(built, page->gadgetList.end());
      EXPECT_EQ((*built)->owner, row.page);
      EXPECT_EQ((*built)->x, row.x);
      EXPECT_EQ((*built)->gadgetType, row.type);
    }
  }
  // Each page must hold exactly the table's gadgets, with no extras, and no page may be empty.
  for (int pageId : menuPageOrder()) {
    EXPECT_EQ(gui->findPage(pageId)->gadgetList.size(), gadgetsOfPage[pageId]) << "page " << pageId;
    EXPECT_GT(gadgetsOfPage[pageId], 0u) << "page " << pageId;
  }
}

TEST_F(GuiTest, EveryGadgetThatCodeActsOnIsOnAPageWithTheKindItNeeds) {
  // Every id that has a dispatched action must exist and take clicks, and so must each player
  // slot's name and delete gadgets.
  for (int id : gadgetsWithActions()) {
    SCOPED_TRACE("dispatched gadget " + std::to_string(id));
    ASSERT_NE(gui->GUIGetGadgetHandle(id), nullptr);
    EXPECT_TRUE(gadget(id).clickable);
  }
  for (std::size_t k = 0; k < playerNameButtonIDs.size(); ++k) {
    SCOPED_TRACE("player slot " + std::to_string(k));
    for (int id : {playerNameButtonIDs[k], playerDeleteIconIDs[k]}) {
      ASSERT_NE(gui->GUIGetGadgetHandle(id), nullptr) << id;
      EXPECT_EQ(gadget(id).owner, PAGE_PLAYERS);
      EXPECT_TRUE(gadget(id).clickable);
    }
  }
  // Setting a text box's length on any other kind of gadget ends the game, and a slider's value
  // is read from the slider itself.
  const struct {
    int id;
    int kind;
  } named[] = {
      {LABEL_GREETING, GADGET_LABEL},         {LABEL_CHANGE_PLAYER, GADGET_LABEL},
      {BUTTON_NEW_PLAYER, GADGET_BUTTON},     {GADGET_NAME_BOX, GADGET_TEXTBOX},
      {LABEL_NAME_TAKEN, GADGET_LABEL},       {LABEL_DELETE_NAME, GADGET_LABEL},
      {SLIDER_SOUND, GADGET_SLIDER},          {SLIDER_MUSIC, GADGET_SLIDER},
      {BOX_SOUND, GADGET_TEXTBOX},            {BOX_MUSIC, GADGET_TEXTBOX},
      {CHECK_FULLSCREEN, GADGET_CHECKBOX},    {CHECK_MAP_SCROLLING, GADGET_CHECKBOX},
      {BUTTON_POINTER_TYPE, GADGET_BUTTON},   {BUTTON_CARD_COLOUR, GADGET_BUTTON},
      {PAUSE_SLIDER_SOUND, GADGET_SLIDER},    {PAUSE_SLIDER_MUSIC, GADGET_SLIDER},
      {PAUSE_BOX_SOUND, GADGET_TEXTBOX},      {PAUSE_BOX_MUSIC, GADGET_TEXTBOX},
      {PAUSE_POINTER_TYPE, GADGET_BUTTON},    {PAUSE_CARD_COLOUR, GADGET_BUTTON},
      {PAUSE_MAP_SCROLLING, GADGET_CHECKBOX}, {PAUSE_LEAVE, GADGET_BUTTON},
      {LABEL_LEAVE_QUESTION, GADGET_LABEL},   {LEVEL_END_PANEL, GADGET_PANEL},
      {LEVEL_END_HEADING, GADGET_LABEL},      {LEVEL_END_RUN, GADGET_LABEL},
      {LEVEL_END_TIME, GADGET_LABEL},         {LEVEL_END_RETRY, GADGET_BUTTON},
      {LEVEL_END_CONTINUE, GADGET_BUTTON},    {CHECK_ASK_AGAIN, GADGET_CHECKBOX},
      {HELP_CHECK_SHOW, GADGET_CHECKBOX},     {INTRO_SKIP, GADGET_BUTTON},
  };
  for (const auto& want : named) {
    ASSERT_NE(gui->GUIGetGadgetHandle(want.id), nullptr) << want.id;
    EXPECT_EQ(gadget(want.id).gadgetType, want.kind) << want.id;
  }
}

// Every id must appear on only one page and, apart from the credits' shared id, only once.
TEST_F(GuiTest, AGadgetIdNamesOneGadgetOnOnePage) {
  std::map<int, std::set<int>> pagesOfId;
  std::map<int, int> gadgetsOfId;
  for (int pageId : menuPageOrder())
    for (const auto& g : gui->findPage(pageId)->gadgetList) {
      pagesOfId[g->gadgetID].insert(pageId);
      ++gadgetsOfId[g->gadgetID];
    }
  for (const auto& [id, pages] : pagesOfId) {
    EXPECT_EQ(pages.size(), 1u) << "gadget " << id;
    if (id != kSharedCreditsId) {
      EXPECT_EQ(gadgetsOfId[id], 1) << "gadget " << id;
    }
  }
}

// Each gadget's drawn box, including any label beside it, must lie within 800 by 600.
TEST_F(GuiTest, EveryGadgetLiesOnTheScreen) {
  for (int pageId : menuPageOrder())
    for (const auto& g : gui->findPage(pageId)->gadgetList) {
      const tBox box = drawnBox(*g);
      SCOPED_TRACE("page " + std::to_string(pageId) + " gadget " + std::to_string(g->gadgetID));
      EXPECT_GE(box.left, 0);
      EXPECT_GE(box.top, 0);
      EXPECT_LE(box.right, kScreenWidth);
      EXPECT_LE(box.bottom, kScreenHeight);
    }
}

// rgb packs the colour as 0xRRGGBB, so 0x102030 gives 0x10, 0x20 and 0x30. Row fields that are
// zero or false are not checked, except iconRotation, which is always compared.
TEST_F(GuiTest, EveryRowsSettingsReachItsGadget) {
  for (const tMenuGadgetRow& row : menuGadgetRows()) {
    // Skipped because the lookup by id finds only the later of the two rows that share it.
    if (row.id == kSharedCreditsId) continue;
    SCOPED_TRACE("gadget " + std::to_string(row.id));
    const tGUIGadget& g = gadget(row.id);
    EXPECT_EQ(g.gadgetType, row.type);
    EXPECT_EQ(g.RED, (row.rgb >> 16) & 0xFF);
    EXPECT_EQ(g.green, (row.rgb >> 8) & 0xFF);
    EXPECT_EQ(g.blue, row.rgb & 0xFF);
    EXPECT_EQ(bool(g.visible), !row.hidden);
    if (row.makeClickable) {
      EXPECT_TRUE(g.clickable);
    }
    if (row.textScale > 0) {
      EXPECT_FLOAT_EQ(g.fontScale, row.textScale);
    }
    EXPECT_FLOAT_EQ(g.iconRotation, row.iconRotation);
    if (row.sliderMax > 0) {
      EXPECT_EQ(g.slider_max, row.sliderMax);
    }
    // A linked text box must be a text box on the slider's own page.
    if (row.linkedTextBox) {
      ASSERT_TRUE(g.sliderTextBox);
      EXPECT_EQ(g.sliderTextBox->gadgetID, row.linkedTextBox);
      EXPECT_EQ(g.sliderTextBox->gadgetType, GADGET_TEXTBOX);
      EXPECT_EQ(g.sliderTextBox->owner, row.page);
    }
    if (row.maxLength) {
      EXPECT_EQ(g.textbox_MaxLength, row.maxLength);
    }
    if (row.invalidKeys) {
      EXPECT_EQ(g.invalidKeys, row.invalidKeys);
    }
  }
  // Only the clickable kinds take clicks unless a row says so.
  EXPECT_FALSE(gadget(LABEL_GREETING).clickable);
  EXPECT_FALSE(gadget(GADGET_NAME_BOX).clickable);
  EXPECT_TRUE(gadget(CHECK_FULLSCREEN).clickable);
}

TEST_F(GuiTest, TheTextsOfTheRowsAreMadeAsTheirKindSays) {
  for (const tMenuGadgetRow& row : menuGadgetRows()) {
    if (row.id == kSharedCreditsId) continue;
    SCOPED_TRACE("gadget " + std::to_string(row.id));
    // Fetched for every row, though only the locale, parenthesised and version-line kinds use it.
    const std::u16string text = localeTextOf(row.text.localeId);
    const std::u16string& built = gadget(row.id).txt;
    switch (row.text.kind) {
      case eMenuText::EMPTY: EXPECT_EQ(built, u""); break;
      case eMenuText::LOCALE: EXPECT_EQ(built, text); break;
      case eMenuText::LITERAL: EXPECT_EQ(built, row.text.literal); break;
      case eMenuText::PARENTHESISED: EXPECT_EQ(built, u"(" + text + u")"); break;
      case eMenuText::VERSION_LINE: EXPECT_EQ(built, text + u": 1.04.1"); break;
    }
  }
}

// The generated locale, not the fixture's: a row naming a text the locale lacks shows nothing.
TEST(MenuTableLocale, EveryTextTheTableNamesIsInTheGeneratedLocale) {
  // Reads the locale from the built archive, and the test is skipped when the game folder has not
  // been generated.
  const std::filesystem::path archive = std::filesystem::path(QUARRENDEL_GAME_DIR) / "data/data.bin";
  if (!std::filesystem::exists(archive)) GTEST_SKIP() << "the generated game folder is not built";
  // The archive needs a password, which is taken from the build settings.
  RegisterArchivePassword(archive.string(), QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  const tStreamResult text = ReadWholeStream("zip::" + archive.string() + "//locale/locale.xml");
  ASSERT_TRUE(text.ok());
  const tLocale generated(std::string(text.bytes.begin(), text.bytes.end()));
  for (const tMenuGadgetRow& row : menuGadgetRows()) {
    // Only the kinds that draw on the locale need an entry there.
    if (row.text.kind == eMenuText::EMPTY || row.text.kind == eMenuText::LITERAL) continue;
    EXPECT_NE(generated.fetch(row.text.localeId), u"") << "gadget " << row.id << " text " << row.text.localeId;
  }
}

TEST_F(GuiTest, GadgetCreationWorksOutCentresAndTextMeasures) {
  // A checkbox is 32 square whatever its size arguments; its centre uses scale for y only.
  const tGUIGadget& check = gadget(1105);
  EXPECT_EQ(check._centreX, 536);
  EXPECT_EQ(check._centreY, 266);
  const tGUIGadget& menu = gadget(2000);
  EXPECT_EQ(menu._centreX, 760);
  EXPECT_EQ(menu._centreY, 30);  // 18 + 32 * 0.75 / 2
  EXPECT_FLOAT_EQ(menu._edgeWidth, 24.0f);
  EXPECT_FLOAT_EQ(gadget(1005).fontScale, 0.5f);
  EXPECT_FLOAT_EQ(gadget(1100).fontScale, 0.8f);
  // A label's width is the unscaled text width times the font scale, truncated to an int.
  EXPECT_EQ(gadget(1005).labelWidth, int(float(uiFont->GetTxtWidth(u"s1001")) * 0.5f));
  EXPECT_EQ(menu.labelWidth, int(float(uiFont->GetTxtWidth(u"s2004")) * 0.3f));
  // Justify 9 means centred for a button and left for a text box.
  auto button = tGUIGadget::Create(0, GADGET_BUTTON, 90001, 0, 0, 10, 0, u"", 1, 1, 9, 0, 0, 0x102030);
  auto box = tGUIGadget::Create(0, GADGET_TEXTBOX, 90002, 0, 0, 10, 0, u"", 1, 1, 9, 0, 0, 0);
  EXPECT_EQ(button->justify, 1);
  EXPECT_EQ(box->justify, 0);
  EXPECT_EQ(button->RED, 0x10);
  EXPECT_EQ(button->green, 0x20);
  EXPECT_EQ(button->blue, 0x30);
}

// Two credits gadgets share id 1203: a lookup returns the one at (180, 190), while both stay in
// the page's list.
TEST_F(GuiTest, ALaterGadgetWithTheSameIdWinsLookupsWhileBothStayOnThePage) {
  const tGUIGadget& found = gadget(1203);
  EXPECT_EQ(found.x, 180);
  EXPECT_EQ(found.y, 190);
  const auto& credits = gui->findPage(PAGE_CREDITS)->gadgetList;
  EXPECT_EQ(std::count_if(credits.begin(), credits.end(), [](const auto& g) { return g->gadgetID == 1203; }), 2);
}

// Lookups by an unknown id give null, empty text or 0, and setters or page calls with such an id
// change nothing.
TEST_F(GuiTest, NoPageIsShownAfterBuildingAndUnknownIdsAreIgnored) {
  EXPECT_TRUE(gui->visiblePages.empty());
  EXPECT_EQ(gui->GUIGetGadgetHandle(424242), nullptr);
  EXPECT_EQ(gui->GUIGetGadgetText(424242), u"");
  EXPECT_EQ(gui->GUIIGetGadgetChecked(424242), 0);
  gui->GUISetGadgetText(424242, u"x");
  gui->GUIEnablePage(77);
  EXPECT_EQ(gui->isPageVisible(77), 0);
}

// Calls meant only for text boxes exit with code 255 and the shown message when given another kind
// of gadget; EXPECT_EXIT runs each one in a child process.
TEST_F(GuiTest, WrongGadgetKindsForTextBoxCallsEndTheProgram) {
  EXPECT_EXIT(gui->GUISetTextBoxMaxLength(1005, 3), ::testing::ExitedWithCode(255), "Gadget is not a textbox");
  EXPECT_EXIT(gui->GUISetInvalidKeytrapperKeys(1002, u"x"), ::testing::ExitedWithCode(255), "Gadget is not a textbox");
  EXPECT_EXIT(gui->keyTrapper.startCapture(1073), ::testing::ExitedWithCode(255),
              "Cannot attach keytrapper to this gadget type");
}

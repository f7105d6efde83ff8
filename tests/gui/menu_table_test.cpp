// The built pages against the menu vocabulary: every page, every gadget in creation order with
// its kind, place, size after creation, scale, justification, text and colour.
#include <gtest/gtest.h>

#include <map>

#include "gui/menu_pages.h"
#include "gui_fixture.h"
#include "shell/game_fonts.h"

namespace {

struct tExpected {
  int page;
  char kind;  // B button, C checkbox, T text box, L label, I icon, S slider, P panel
  int id;
  int x, y, width, height;
  const char* text;  // "#N" = locale text N, "(#N)" = it in brackets, anything else literal
  float scale;
  int justify;
};

int kindOf(char kind) {
  switch (kind) {
    case 'B': return GADGET_BUTTON;
    case 'C': return GADGET_CHECKBOX;
    case 'T': return GADGET_TEXTBOX;
    case 'L': return GADGET_LABEL;
    case 'I': return GADGET_ICON;
    case 'S': return GADGET_SLIDER;
    default: return GADGET_PANEL;
  }
}

std::u16string expectedText(const std::string& spec) {
  if (spec.rfind("(#", 0) == 0) return u"(" + u16("s" + spec.substr(2, spec.size() - 3)) + u")";
  if (spec.rfind("#", 0) == 0) return u16("s" + spec.substr(1));
  return u16(spec);
}

// Written from the page descriptions; player-list rows are added below.
const tExpected kFixedRows[] = {
    {1, 'B', 1005, 300, 250, 200, 32, "#1001", 1, 1},   {1, 'B', 1006, 300, 290, 200, 32, "#1002", 1, 1},
    {1, 'B', 1009, 300, 450, 200, 32, "#1008", 1, 1},   {1, 'B', 1007, 300, 330, 200, 32, "#1003", 1, 1},
    {1, 'L', 1002, 400, 200, 200, 0, "", 0.5f, 1},      {1, 'L', 1003, 400, 220, 200, 0, "(#1011)", 0.45f, 1},

    {6, 'P', 1145, 225, 200, 350, 190, "", 1, 1},       {6, 'L', 1140, 400, 220, 0, 0, "#1070", 0.5f, 1},
    {6, 'B', 1143, 250, 260, 300, 32, "#1071", 1, 1},   {6, 'B', 1142, 250, 300, 300, 32, "#1072", 1, 1},
    {6, 'B', 1144, 350, 360, 100, 32, "#1073", 1, 1},

    {5, 'L', 1100, 400, 80, 0, 0, "#1050", 0.8f, 1},    {5, 'S', 1102, 390, 150, 110, 32, "#1051", 0.8f, 0},
    {5, 'S', 1101, 390, 190, 110, 32, "#1052", 0.8f, 0}, {5, 'T', 1104, 530, 150, 12, 32, "", 1, 1},
    {5, 'T', 1103, 530, 190, 12, 32, "", 1, 1},         {5, 'C', 1105, 520, 250, 32, 32, "#1053", 1, 0},
    {5, 'C', 1108, 520, 290, 32, 32, "#1055", 1, 0},    {5, 'B', 1106, 230, 340, 340, 32, "#1054", 1, 1},
    {5, 'B', 1107, 230, 380, 340, 32, "#1060", 1, 1},        {5, 'B', 1109, 230, 450, 340, 32, "#1056", 1, 1},

    {8, 'P', 1115, 150, 150, 500, 300, "", 1, 1},       {8, 'L', 1116, 400, 170, 0, 0, "#1050", 0.8f, 1},
    {8, 'S', 11218, 390, 210, 110, 32, "#1051", 0.8f, 0}, {8, 'S', 1117, 390, 250, 110, 32, "#1052", 0.8f, 0},
    {8, 'T', 1120, 530, 210, 12, 32, "", 1, 1},         {8, 'T', 1119, 530, 250, 12, 32, "", 1, 1},
    {8, 'B', 1121, 230, 330, 340, 32, "#1054", 1, 1},        {8, 'B', 1122, 230, 370, 340, 32, "#1060", 1, 1},
    {8, 'C', 1123, 520, 290, 32, 32, "#1055", 1, 0},    {8, 'B', 1124, 485, 420, 150, 32, "#1057", 1, 1},
    {8, 'B', 1125, 165, 420, 260, 32, "", 1, 1},

    {20, 'P', 1023, 225, 250, 350, 100, "", 1, 1},      {20, 'L', 1020, 400, 270, 0, 0, "#1020", 0.5f, 1},
    {20, 'B', 1022, 300, 310, 80, 32, "#1022", 1, 1},   {20, 'B', 1021, 420, 310, 80, 32, "#1021", 1, 1},

    {21, 'P', 1133, 225, 250, 350, 100, "", 1, 1},      {21, 'L', 1130, 400, 270, 0, 0, "", 0.5f, 1},
    {21, 'B', 1132, 300, 310, 80, 32, "#1022", 1, 1},   {21, 'B', 1131, 420, 310, 80, 32, "#1021", 1, 1},

    {50, 'P', 1180, 200, 200, 400, 200, "", 1, 1},      {50, 'B', 1181, 300, 310, 80, 32, "OK", 1, 1},

    {22, 'P', 1160, 225, 250, 350, 100, "", 1, 1},      {22, 'L', 1161, 400, 270, 0, 0, "#1090", 0.5f, 1},
    {22, 'L', 1162, 400, 290, 0, 0, "(#1091)", 0.4f, 1}, {22, 'B', 1164, 260, 310, 80, 32, "#1093", 1, 1},
    {22, 'B', 1163, 380, 310, 170, 32, "#1092", 1, 1},

    {51, 'B', 3620, 650, 560, 120, 32, "#2495", 1, 1},  {52, 'B', 3630, 650, 560, 120, 32, "#2495", 1, 1},
    {60, 'B', 3640, 600, 560, 170, 32, "#2495", 1, 1},  {70, 'B', 3650, 650, 560, 120, 32, "#2495", 1, 1},

    {41, 'P', 1174, 200, 250, 400, 100, "", 1, 1},      {41, 'L', 1170, 400, 270, 0, 0, "#1110", 0.5f, 1},
    {41, 'B', 1172, 380, 310, 80, 32, "#1111", 1, 1},   {41, 'B', 1171, 500, 310, 80, 32, "#1112", 1, 1},
    {41, 'B', 1173, 220, 310, 120, 32, "#1113", 1, 1},

    {42, 'P', 1274, 180, 250, 440, 100, "", 1, 1},      {42, 'L', 1270, 400, 270, 0, 0, "#1140", 0.5f, 1},
    {42, 'B', 1271, 370, 310, 100, 32, "#1141", 1, 1},  {42, 'B', 1272, 500, 310, 100, 32, "#1142", 1, 1},
    {42, 'B', 1273, 200, 310, 120, 32, "#1143", 1, 1},

    {12, 'L', 1201, 400, 80, 0, 0, "#1120", 0.8f, 1},   {12, 'L', 1202, 180, 160, 100, 0, "#1121", 0.4f, 0},
    {12, 'L', 1203, 620, 160, 100, 0, "*", 0.4f, 2},    {12, 'L', 1203, 180, 190, 100, 0, "#1122", 0.4f, 0},
    {12, 'L', 1205, 620, 190, 100, 0, "*", 0.4f, 2},    {12, 'L', 1206, 180, 220, 100, 0, "#1123", 0.4f, 0},
    {12, 'L', 1207, 620, 220, 100, 0, "*", 0.4f, 2},    {12, 'L', 1208, 180, 250, 100, 0, "#1124", 0.4f, 0},
    {12, 'L', 1209, 620, 250, 100, 0, "*", 0.4f, 2},    {12, 'L', 1210, 180, 280, 100, 0, "#1128", 0.4f, 0},
    {12, 'L', 1211, 620, 280, 100, 0, "*", 0.4f, 2},    {12, 'L', 1212, 620, 300, 100, 0, "*", 0.4f, 2},
    {12, 'L', 1213, 620, 320, 100, 0, "*", 0.4f, 2},    {12, 'L', 1214, 620, 340, 100, 0, "*", 0.4f, 2},
    {12, 'B', 1250, 250, 450, 300, 32, "#1126", 1, 1},  {12, 'L', 1240, 790, 580, 100, 0, "s1127: 1.04.1", 0.35f, 2},

    // page 2 starts with its title; its rows follow from the loop below, then 1062
    {4, 'P', 1080, 225, 200, 350, 190, "", 1, 1},       {4, 'L', 1081, 400, 250, 0, 0, "#1040", 0.5f, 1},
    {4, 'L', 1082, 400, 290, 0, 0, "", 0.6f, 1},        {4, 'B', 1084, 300, 340, 80, 32, "#1042", 1, 1},
    {4, 'B', 1083, 420, 340, 80, 32, "#1041", 1, 1},

    {3, 'P', 1070, 200, 200, 400, 200, "", 1, 1},       {3, 'L', 1071, 400, 250, 0, 0, "#1030", 0.8f, 1},
    {3, 'T', 1072, 275, 290, 250, 32, "", 1, 0},        {3, 'B', 1074, 260, 340, 120, 32, "#1032", 1, 1},
    {3, 'B', 1073, 420, 340, 120, 32, "#1031", 1, 1},   {3, 'L', 1075, 400, 395, 250, 32, "#1033", 0.5f, 1},

    {7, 'B', 2000, 735, 18, 50, 32, "#2004", 0.75f, 1}, {9, 'B', 2010, 735, 18, 50, 32, "#2004", 0.75f, 1},
    {10, 'B', 2011, 735, 18, 50, 32, "#2004", 0.75f, 1}, {11, 'B', 2012, 735, 18, 50, 32, "#2004", 0.75f, 1},

    {30, 'P', 3001, 225, 100, 350, 200, "", 1, 1},      {30, 'L', 3002, 400, 120, 0, 0, "", 0.5f, 1},
    {30, 'L', 3003, 240, 160, 0, 0, "#1102", 0.5f, 0},  {30, 'L', 3004, 560, 160, 0, 0, "99", 0.5f, 2},
    {30, 'L', 3005, 240, 190, 0, 0, "#1103", 0.5f, 0},  {30, 'L', 3006, 560, 190, 0, 0, "99:99", 0.5f, 2},
    {30, 'L', 3007, 240, 220, 0, 0, "#1104", 0.5f, 0},  {30, 'L', 3008, 240, 250, 0, 0, "#1105", 0.5f, 0},
    {30, 'B', 3009, 235, 270, 150, 32, "#1106", 0.75f, 1}, {30, 'B', 3010, 415, 270, 150, 32, "#1107", 0.75f, 1},

    {23, 'P', 3670, 225, 200, 350, 200, "", 1, 1},      {23, 'L', 3671, 400, 220, 0, 0, "#110801", 0.5f, 1},
    {23, 'C', 3674, 530, 365, 32, 32, "#110803", 1, 0}, {23, 'B', 3672, 260, 320, 80, 32, "#110804", 1, 1},
    {23, 'B', 3673, 380, 320, 170, 32, "#110805", 1, 1},

    {31, 'P', 3504, 225, 250, 350, 100, "", 1, 1},      {31, 'L', 3501, 400, 270, 0, 0, "#2490", 0.5f, 1},
    {31, 'B', 3503, 300, 310, 80, 32, "#2492", 1, 1},   {31, 'B', 3502, 420, 310, 80, 32, "#2491", 1, 1},

    {40, 'P', 3601, 200, 150, 400, 300, "", 1, 1},      {40, 'B', 3603, 440, 420, 140, 32, "#1115", 1, 1},
    {40, 'C', 3602, 210, 398, 32, 32, "#1116", 1, 2},
};

std::map<int, std::vector<tExpected>> expectedPages() {
  std::map<int, std::vector<tExpected>> pages;
  for (const tExpected& row : kFixedRows) pages[row.page].push_back(row);
  auto& players = pages[2];
  players.push_back({2, 'L', 1029, 400, 80, 0, 0, "#1025", 0.8f, 1});
  for (int i = 0; i < 8; ++i) {
    const int y = 120 + 40 * i;
    players.push_back({2, 'B', 1030 + i, 140, y, 240, 32, "", 1, 1});
    players.push_back({2, 'I', 1046 + i, 380, y, 0, 0, "", 0.8f, 1});
    players.push_back({2, 'B', 1038 + i, 420, y, 240, 32, "", 1, 1});
    players.push_back({2, 'I', 1054 + i, 660, y, 0, 0, "", 0.8f, 1});
  }
  players.push_back({2, 'B', 1062, 275, 450, 250, 32, "#1026", 1, 1});
  return pages;
}

}  // namespace

TEST_F(GuiTest, EveryPageHoldsItsGadgetsInCreationOrder) {
  const auto expected = expectedPages();
  ASSERT_EQ(gui->pages.size(), 26u);
  int total = 0;
  for (const auto& [pageId, rows] : expected) {
    tMenuPage* page = gui->findPage(pageId);
    ASSERT_NE(page, nullptr) << "page " << pageId;
    ASSERT_EQ(page->gadgetList.size(), rows.size()) << "page " << pageId;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const tExpected& want = rows[i];
      const tGUIGadget& got = *page->gadgetList[i];
      SCOPED_TRACE("page " + std::to_string(pageId) + " gadget " + std::to_string(want.id));
      EXPECT_EQ(got.gadgetID, want.id);
      EXPECT_EQ(got.owner, pageId);
      EXPECT_EQ(got.gadgetType, kindOf(want.kind));
      EXPECT_EQ(got.x, want.x);
      EXPECT_EQ(got.y, want.y);
      EXPECT_EQ(got.width, want.width);
      EXPECT_EQ(got.Height, want.height);
      EXPECT_FLOAT_EQ(got.scale, want.scale);
      EXPECT_EQ(got.justify, want.justify);
      EXPECT_FLOAT_EQ(got.Alpha, 1.0f);
      if (std::string(want.text) == "*")
        EXPECT_FALSE(got.txt.empty());  // a credited name
      else
        EXPECT_EQ(got.txt, expectedText(want.text));
    }
    total += int(rows.size());
  }
  EXPECT_EQ(total, 148);
}

TEST_F(GuiTest, BuildingAppliesTheSettingsThatFollowTheGadgets) {
  EXPECT_TRUE(gadget(1003).clickable);
  EXPECT_EQ(gadget(1003).RED, 192);
  EXPECT_EQ(gadget(1003).green, 192);
  EXPECT_EQ(gadget(1003).blue, 0);
  EXPECT_EQ(gadget(1075).RED, 255);
  EXPECT_EQ(gadget(1075).green, 0);
  EXPECT_FALSE(gadget(1075).visible);
  struct {
    int slider, box;
  } const links[] = {{1101, 1103}, {1102, 1104}, {1117, 1119}, {11218, 1120}};
  for (auto link : links) {
    EXPECT_EQ(gadget(link.slider).slider_max, 10);
    EXPECT_FLOAT_EQ(gadget(link.slider).sliderStepSize, 11.0f);
    ASSERT_TRUE(gadget(link.slider).sliderTextBox);
    EXPECT_EQ(gadget(link.slider).sliderTextBox->gadgetID, link.box);
  }
  EXPECT_EQ(gadget(1072).textbox_MaxLength, 12);
  EXPECT_EQ(gadget(1072).invalidKeys, u"%");
  for (int id : {2000, 2010, 2011, 2012}) EXPECT_FLOAT_EQ(gadget(id).fontScale, 0.3f) << id;
  for (int id : {1046, 1061}) EXPECT_FLOAT_EQ(gadget(id).iconRotation, 15.0f);
  // Only the clickable kinds take clicks unless told otherwise.
  EXPECT_FALSE(gadget(1002).clickable);
  EXPECT_FALSE(gadget(1072).clickable);
  EXPECT_FALSE(gadget(1070).clickable);
  EXPECT_TRUE(gadget(1105).clickable);
  EXPECT_TRUE(gadget(1046).clickable);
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

TEST_F(GuiTest, ALaterGadgetWithTheSameIdWinsLookupsWhileBothStayOnThePage) {
  const tGUIGadget& found = gadget(1203);
  EXPECT_EQ(found.x, 180);
  EXPECT_EQ(found.y, 190);
  const auto& credits = gui->findPage(PAGE_CREDITS)->gadgetList;
  EXPECT_EQ(std::count_if(credits.begin(), credits.end(), [](const auto& g) { return g->gadgetID == 1203; }), 2);
}

TEST_F(GuiTest, NoPageIsShownAfterBuildingAndUnknownIdsAreIgnored) {
  EXPECT_TRUE(gui->visiblePages.empty());
  EXPECT_EQ(gui->GUIGetGadgetHandle(424242), nullptr);
  EXPECT_EQ(gui->GUIGetGadgetText(424242), u"");
  EXPECT_EQ(gui->GUIIGetGadgetChecked(424242), 0);
  gui->GUISetGadgetText(424242, u"x");
  gui->GUIEnablePage(77);
  EXPECT_EQ(gui->isPageVisible(77), 0);
}

TEST_F(GuiTest, WrongGadgetKindsForTextBoxCallsEndTheProgram) {
  EXPECT_EXIT(gui->GUISetTextBoxMaxLength(1005, 3), ::testing::ExitedWithCode(255), "Gadget is not a textbox");
  EXPECT_EXIT(gui->GUISetInvalidKeytrapperKeys(1002, u"x"), ::testing::ExitedWithCode(255), "Gadget is not a textbox");
  EXPECT_EXIT(gui->keyTrapper.startCapture(1073), ::testing::ExitedWithCode(255),
              "Cannot attach keytrapper to this gadget type");
}

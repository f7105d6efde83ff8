// The 26 menu pages as one table: every gadget's page, kind, id, place, size, text and look.
#include "gui/gui_gadget.h"
#include "gui/menu_pages.h"

// Appended after locale text 1127 by VERSION_LINE rows; the table has one such row, the credits
// label 1240 in the bottom-right corner.
const std::string versionString = "1.04.1";

namespace {

// Slot k gets first + k, counting up over all 16 slots, so the ids run in one unbroken block from
// first.
constexpr std::array<int, 16> consecutiveGadgetIds(int first) {
  std::array<int, 16> ids{};
  for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = first + int(k);
  return ids;
}

}  // namespace

// Slots 0 to 7 are the left column of the player list and 8 to 15 the right one, because the
// second pair of repeated rows starts at first + 8. With the y step of 40, slot 0 sits at y 120
// and slot 7 at y 400, above the new-player button at y 450.
const std::array<int, 16> playerNameButtonIDs = consecutiveGadgetIds(PLAYER_NAME_BUTTON_FIRST);
const std::array<int, 16> playerDeleteIconIDs = consecutiveGadgetIds(PLAYER_DELETE_ICON_FIRST);

namespace {

// Aggregate initialisation fills kind, then localeId, then literal. LIT therefore passes 0 for the
// id, and the other four keep literal at its empty default.
constexpr tMenuText E{};
constexpr tMenuText L(int id) { return {eMenuText::LOCALE, id}; }
constexpr tMenuText LIT(const char16_t* text) { return {eMenuText::LITERAL, 0, text}; }
constexpr tMenuText PAR(int id) { return {eMenuText::PARENTHESISED, id}; }
constexpr tMenuText VER(int id) { return {eMenuText::VERSION_LINE, id}; }

// Each modifier copies the row and changes only its own fields, so calls chain in any order after
// row(). For example, row(...).colour(0xC0C000).clickable() gives a yellowish, clickable label.
// Because tRow adds no data, storing it in the tMenuGadgetRow array keeps every setting.
struct tRow : tMenuGadgetRow {
  constexpr tRow colour(int value) const { tRow r = *this; r.rgb = value; return r; }
  constexpr tRow icon(int slot, float rotation) const { tRow r = *this; r.iconID = slot; r.iconRotation = rotation; return r; }
  constexpr tRow repeated(int times) const { tRow r = *this; r.repeat = times; return r; }
  constexpr tRow slider(int max, int box) const { tRow r = *this; r.sliderMax = max; r.linkedTextBox = box; return r; }
  constexpr tRow limit(int length, const char16_t* refused) const {
    tRow r = *this; r.maxLength = length; r.invalidKeys = refused; return r;
  }
  constexpr tRow hide() const { tRow r = *this; r.hidden = true; return r; }
  constexpr tRow clickable() const { tRow r = *this; r.makeClickable = true; return r; }
  constexpr tRow textAt(float s) const { tRow r = *this; r.textScale = s; return r; }
};

// Sets the ten fields every row needs, and the rest keep their declared defaults: white, no icon,
// repeat 1, no slider or linked box, no length limit, shown, not clickable, and text scale 0.
// justify is narrowed to 8 bits; the table uses only 0, 1 and 2.
constexpr tRow row(int page, int type, int id, int x, int y, int w, int h, tMenuText text, float scale, int justify) {
  tRow r{};
  r.page = page; r.type = type; r.id = id; r.x = x; r.y = y; r.width = w; r.height = h;
  r.text = text; r.scale = scale; r.justify = std::uint8_t(justify);
  return r;
}

// One-letter gadget kinds keep each row on one line in the order page, kind, id, x, y, width,
// height, text, scale, justify.
constexpr int B = GADGET_BUTTON, C = GADGET_CHECKBOX, T = GADGET_TEXTBOX, LB = GADGET_LABEL, I = GADGET_ICON,
              S = GADGET_SLIDER, P = GADGET_PANEL;

// All 26 page ids, each listed once, in the same order as the row groups of the table below. Each
// group lists its gadgets in creation order, with the panel, where the page has one, as the first
// row.
constexpr int kPageOrder[] = {1, 6, 5, 8, 20, 21, 50, 22, 51, 52, 60, 70, 41, 42, 12, 2, 4, 3, 7, 9, 10, 11, 30, 23, 31, 40};

// The credited names are the game's own team.
const tMenuGadgetRow kMenuTableRows[] = {
    // main menu
    row(1, B, 1005, 300, 250, 200, 0, L(1001), 1, 1),
    row(1, B, 1006, 300, 290, 200, 0, L(1002), 1, 1),
    row(1, B, 1009, 300, 450, 200, 0, L(1008), 1, 1),
    row(1, B, 1007, 300, 330, 200, 0, L(1003), 1, 1),
    row(1, LB, 1002, 400, 200, 200, 0, E, 0.5f, 1),
    row(1, LB, 1003, 400, 220, 200, 0, PAR(1011), 0.45f, 1).colour(0xC0C000).clickable(),
    // saved game
    row(6, P, 1145, 225, 200, 350, 190, E, 1, 1),
    row(6, LB, 1140, 400, 220, 0, 0, L(1070), 0.5f, 1),
    row(6, B, 1143, 250, 260, 300, 0, L(1071), 1, 1),
    row(6, B, 1142, 250, 300, 300, 0, L(1072), 1, 1),
    row(6, B, 1144, 350, 360, 100, 0, L(1073), 1, 1),
    // options
    row(5, LB, 1100, 400, 80, 0, 0, L(1050), 0.8f, 1),
    row(5, S, 1102, 390, 150, 110, 0, L(1051), 0.8f, 0).slider(10, 1104),
    row(5, S, 1101, 390, 190, 110, 0, L(1052), 0.8f, 0).slider(10, 1103),
    row(5, T, 1104, 530, 150, 12, 0, E, 1, 1),
    row(5, T, 1103, 530, 190, 12, 0, E, 1, 1),
    row(5, C, 1105, 520, 250, 0, 0, L(1053), 1, 0),
    row(5, C, 1108, 520, 290, 0, 0, L(1055), 1, 0),
    row(5, B, 1106, 230, 340, 340, 0, L(1054), 1, 1),
    row(5, B, 1107, 230, 380, 340, 0, L(1060), 1, 1),
    row(5, B, 1109, 230, 450, 340, 0, L(1056), 1, 1),
    // pause menu
    row(8, P, 1115, 150, 150, 500, 300, E, 1, 1),
    row(8, LB, 1116, 400, 170, 0, 0, L(1050), 0.8f, 1),
    row(8, S, 11218, 390, 210, 110, 0, L(1051), 0.8f, 0).slider(10, 1120),
    row(8, S, 1117, 390, 250, 110, 0, L(1052), 0.8f, 0).slider(10, 1119),
    row(8, T, 1120, 530, 210, 12, 0, E, 1, 1),
    row(8, T, 1119, 530, 250, 12, 0, E, 1, 1),
    row(8, B, 1121, 230, 330, 340, 0, L(1054), 1, 1),
    row(8, B, 1122, 230, 370, 340, 0, L(1060), 1, 1),
    row(8, C, 1123, 520, 290, 0, 0, L(1055), 1, 0),
    row(8, B, 1124, 485, 420, 150, 0, L(1057), 1, 1),
    row(8, B, 1125, 165, 420, 260, 0, E, 1, 1),
    // quit
    row(20, P, 1023, 225, 250, 350, 100, E, 1, 1),
    row(20, LB, 1020, 400, 270, 0, 0, L(1020), 0.5f, 1),
    row(20, B, 1022, 300, 310, 80, 0, L(1022), 1, 1),
    row(20, B, 1021, 420, 310, 80, 0, L(1021), 1, 1),
    // leave confirmation
    row(21, P, 1133, 225, 250, 350, 100, E, 1, 1),
    row(21, LB, 1130, 400, 270, 0, 0, E, 0.5f, 1),
    row(21, B, 1132, 300, 310, 80, 0, L(1022), 1, 1),
    row(21, B, 1131, 420, 310, 80, 0, L(1021), 1, 1),
    // message (never shown)
    row(50, P, 1180, 200, 200, 400, 200, E, 1, 1),
    row(50, B, 1181, 300, 310, 80, 0, LIT(u"OK"), 1, 1),
    // new game replaces the saved one
    row(22, P, 1160, 225, 250, 350, 100, E, 1, 1),
    row(22, LB, 1161, 400, 270, 0, 0, L(1090), 0.5f, 1),
    row(22, LB, 1162, 400, 290, 0, 0, PAR(1091), 0.4f, 1),
    row(22, B, 1164, 260, 310, 80, 0, L(1093), 1, 1),
    row(22, B, 1163, 380, 310, 170, 0, L(1092), 1, 1),
    // continue buttons of the newspaper, charge sheet, intro and outro
    row(51, B, 3620, 650, 560, 120, 0, L(2495), 1, 1),
    row(52, B, 3630, 650, 560, 120, 0, L(2495), 1, 1),
    row(60, B, 3640, 600, 560, 170, 0, L(2495), 1, 1),
    row(70, B, 3650, 650, 560, 120, 0, L(2495), 1, 1),
    // help choice
    row(41, P, 1174, 200, 250, 400, 100, E, 1, 1),
    row(41, LB, 1170, 400, 270, 0, 0, L(1110), 0.5f, 1),
    row(41, B, 1172, 380, 310, 80, 0, L(1111), 1, 1),
    row(41, B, 1171, 500, 310, 80, 0, L(1112), 1, 1),
    row(41, B, 1173, 220, 310, 120, 0, L(1113), 1, 1),
    // difficulty
    row(42, P, 1274, 180, 250, 440, 100, E, 1, 1),
    row(42, LB, 1270, 400, 270, 0, 0, L(1140), 0.5f, 1),
    row(42, B, 1271, 370, 310, 100, 0, L(1141), 1, 1),
    row(42, B, 1272, 500, 310, 100, 0, L(1142), 1, 1),
    row(42, B, 1273, 200, 310, 120, 0, L(1143), 1, 1),
    // credits
    row(12, LB, 1201, 400, 80, 0, 0, L(1120), 0.8f, 1),
    row(12, LB, 1202, 180, 160, 100, 0, L(1121), 0.4f, 0),
    row(12, LB, 1203, 620, 160, 100, 0, LIT(u"Orla Venn"), 0.4f, 2),
    row(12, LB, 1203, 180, 190, 100, 0, L(1122), 0.4f, 0),
    row(12, LB, 1205, 620, 190, 100, 0, LIT(u"Tamsin Hale"), 0.4f, 2),
    row(12, LB, 1206, 180, 220, 100, 0, L(1123), 0.4f, 0),
    row(12, LB, 1207, 620, 220, 100, 0, LIT(u"Bram Ostler"), 0.4f, 2),
    row(12, LB, 1208, 180, 250, 100, 0, L(1124), 0.4f, 0),
    row(12, LB, 1209, 620, 250, 100, 0, LIT(u"Ines Marrow"), 0.4f, 2),
    row(12, LB, 1210, 180, 280, 100, 0, L(1128), 0.4f, 0),
    row(12, LB, 1211, 620, 280, 100, 0, LIT(u"Cato Ferrand"), 0.4f, 2),
    row(12, LB, 1212, 620, 300, 100, 0, LIT(u"Wren Adair"), 0.4f, 2),
    row(12, LB, 1213, 620, 320, 100, 0, LIT(u"Jory Calloway"), 0.4f, 2),
    row(12, LB, 1214, 620, 340, 100, 0, LIT(u"Mabry Toll"), 0.4f, 2),
    row(12, B, 1250, 250, 450, 300, 0, L(1126), 1, 1),
    row(12, LB, 1240, 790, 580, 100, 0, VER(1127), 0.35f, 2),
    // player list: eight rows of name, icon, name, icon
    row(2, LB, 1029, 400, 80, 0, 0, L(1025), 0.8f, 1),
    row(2, B, PLAYER_NAME_BUTTON_FIRST, 140, 120, 240, 0, E, 1, 1).repeated(8),
    row(2, I, PLAYER_DELETE_ICON_FIRST, 380, 120, 0, 0, E, 0.8f, 1).icon(0, 15).repeated(8),
    row(2, B, PLAYER_NAME_BUTTON_FIRST + 8, 420, 120, 240, 0, E, 1, 1).repeated(8),
    row(2, I, PLAYER_DELETE_ICON_FIRST + 8, 660, 120, 0, 0, E, 0.8f, 1).icon(0, 15).repeated(8),
    row(2, B, 1062, 275, 450, 250, 32, L(1026), 1, 1),
    // delete player
    row(4, P, 1080, 225, 200, 350, 190, E, 1, 1),
    row(4, LB, 1081, 400, 250, 0, 0, L(1040), 0.5f, 1),
    row(4, LB, 1082, 400, 290, 0, 0, E, 0.6f, 1),
    row(4, B, 1084, 300, 340, 80, 0, L(1042), 1, 1),
    row(4, B, 1083, 420, 340, 80, 0, L(1041), 1, 1),
    // new player
    row(3, P, 1070, 200, 200, 400, 200, E, 1, 1),
    row(3, LB, 1071, 400, 250, 0, 0, L(1030), 0.8f, 1),
    row(3, T, 1072, 275, 290, 250, 32, E, 1, 0).limit(12, u"%"),
    row(3, B, 1074, 260, 340, 120, 0, L(1032), 1, 1),
    row(3, B, 1073, 420, 340, 120, 0, L(1031), 1, 1),
    row(3, LB, 1075, 400, 395, 250, 32, L(1033), 0.5f, 1).colour(0xFF0000).hide(),
    // menu buttons of the map, the card level, headquarters and the computer
    row(7, B, 2000, 735, 18, 50, 0, L(2004), 0.75f, 1).textAt(0.3f),
    row(9, B, 2010, 735, 18, 50, 0, L(2004), 0.75f, 1).textAt(0.3f),
    row(10, B, 2011, 735, 18, 50, 0, L(2004), 0.75f, 1).textAt(0.3f),
    row(11, B, 2012, 735, 18, 50, 0, L(2004), 0.75f, 1).textAt(0.3f),
    // level end
    row(30, P, 3001, 225, 100, 350, 200, E, 1, 1),
    row(30, LB, 3002, 400, 120, 0, 0, E, 0.5f, 1),
    row(30, LB, 3003, 240, 160, 0, 0, L(1102), 0.5f, 0),
    row(30, LB, 3004, 560, 160, 0, 0, LIT(u"99"), 0.5f, 2),
    row(30, LB, 3005, 240, 190, 0, 0, L(1103), 0.5f, 0),
    row(30, LB, 3006, 560, 190, 0, 0, LIT(u"99:99"), 0.5f, 2),
    row(30, LB, 3007, 240, 220, 0, 0, L(1104), 0.5f, 0),
    row(30, LB, 3008, 240, 250, 0, 0, L(1105), 0.5f, 0),
    row(30, B, 3009, 235, 270, 150, 0, L(1106), 0.75f, 1),
    row(30, B, 3010, 415, 270, 150, 0, L(1107), 0.75f, 1),
    // leaving a level with cards left
    row(23, P, 3670, 225, 200, 350, 200, E, 1, 1),
    row(23, LB, 3671, 400, 220, 0, 0, L(110801), 0.5f, 1),
    row(23, C, 3674, 530, 365, 0, 0, L(110803), 1, 0),
    row(23, B, 3672, 260, 320, 80, 0, L(110804), 1, 1),
    row(23, B, 3673, 380, 320, 170, 0, L(110805), 1, 1),
    // closing a case
    row(31, P, 3504, 225, 250, 350, 100, E, 1, 1),
    row(31, LB, 3501, 400, 270, 0, 0, L(2490), 0.5f, 1),
    row(31, B, 3503, 300, 310, 80, 0, L(2492), 1, 1),
    row(31, B, 3502, 420, 310, 80, 0, L(2491), 1, 1),
    // help pop-up frame
    row(40, P, 3601, 200, 150, 400, 300, E, 1, 1),
    row(40, B, 3603, 440, 420, 140, 0, L(1115), 1, 1),
    row(40, C, 3602, 210, 398, 0, 0, L(1116), 1, 2),
};

}  // namespace

// Both spans view static arrays, so callers may keep them for the whole run.
std::span<const int> menuPageOrder() { return kPageOrder; }
// Returns the unexpanded table, in which rows carry settings as well as placement. For example,
// row(5, S, 1102, ...).slider(10, 1104) ties a slider with maximum 10 to the text box 1104 created
// two rows later. The name box's .limit(12, u"%") allows at most 12 characters and refuses %.
std::span<const tMenuGadgetRow> menuGadgetRows() { return kMenuTableRows; }

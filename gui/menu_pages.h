// The menu vocabulary: page ids, the gadget ids the code acts on, and the page table that
// buildMenuPages walks (one row per gadget, in creation order).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

enum {
  PAGE_MAIN = 1,
  PAGE_PLAYERS = 2,
  PAGE_NEW_PLAYER = 3,
  PAGE_DELETE_PLAYER = 4,
  PAGE_OPTIONS = 5,
  PAGE_SAVED_GAME = 6,
  PAGE_MAP_MENU = 7,
  PAGE_PAUSE_MENU = 8,
  PAGE_LEVEL_MENU = 9,
  PAGE_HQ_MENU = 10,
  PAGE_COMPUTER_MENU = 11,
  PAGE_CREDITS = 12,
  PAGE_QUIT = 20,
  PAGE_LEAVE_CONFIRM = 21,
  PAGE_CONFIRM_NEW_GAME = 22,
  PAGE_LEAVE_LEVEL = 23,
  PAGE_LEVEL_END = 30,
  PAGE_CLOSE_CASE = 31,
  PAGE_HELP = 40,
  PAGE_HELP_CHOICE = 41,
  PAGE_DIFFICULTY = 42,
  PAGE_MESSAGE = 50,
  PAGE_NEWSPAPER = 51,
  PAGE_CHARGE_SHEET = 52,
  PAGE_INTRO = 60,
  PAGE_OUTRO = 70,
  PAGE_BACK = 99,
};

// Gadgets that code other than the dispatcher's own table touches.
enum {
  LABEL_GREETING = 1002,
  LABEL_CHANGE_PLAYER = 1003,
  // The player list's columns of eight: name buttons 1030 to 1045, delete icons 1046 to 1061.
  PLAYER_NAME_BUTTON_FIRST = 1030,
  PLAYER_DELETE_ICON_FIRST = 1046,
  BUTTON_NEW_PLAYER = 1062,
  GADGET_NAME_BOX = 1072,
  LABEL_NAME_TAKEN = 1075,
  LABEL_DELETE_NAME = 1082,
  SLIDER_SOUND = 1102,
  SLIDER_MUSIC = 1101,
  BOX_SOUND = 1104,
  BOX_MUSIC = 1103,
  CHECK_FULLSCREEN = 1105,
  CHECK_MAP_SCROLLING = 1108,
  BUTTON_POINTER_TYPE = 1106,
  BUTTON_CARD_COLOUR = 1107,
  PAUSE_SLIDER_SOUND = 11218,
  PAUSE_SLIDER_MUSIC = 1117,
  PAUSE_BOX_SOUND = 1120,
  PAUSE_BOX_MUSIC = 1119,
  PAUSE_POINTER_TYPE = 1121,
  PAUSE_CARD_COLOUR = 1122,
  PAUSE_MAP_SCROLLING = 1123,
  PAUSE_LEAVE = 1125,
  LABEL_LEAVE_QUESTION = 1130,
  LEVEL_END_PANEL = 3001,
  LEVEL_END_HEADING = 3002,
  LEVEL_END_RUN = 3004,
  LEVEL_END_TIME = 3006,
  LEVEL_END_RETRY = 3009,
  LEVEL_END_CONTINUE = 3010,
  CHECK_ASK_AGAIN = 3674,
  HELP_CHECK_SHOW = 3602,
  INTRO_SKIP = 3640,
};

// The game's version, shown on the credits page.
extern const std::string versionString;
// The player list's gadgets by slot: slot k of one array belongs to slot k of the other.
extern const std::array<int, 16> playerNameButtonIDs;
extern const std::array<int, 16> playerDeleteIconIDs;

// How a gadget's text is made while the pages are built.
enum class eMenuText : std::uint8_t {
  EMPTY,
  LOCALE,          // locale text `id`
  LITERAL,         // `literal`
  PARENTHESISED,   // "(" + locale text + ")"
  VERSION_LINE,    // locale text + ": " + versionString
};

struct tMenuText {
  eMenuText kind = eMenuText::EMPTY;
  int localeId = 0;
  const char16_t* literal = u"";
};

// One gadget of the page table, with the settings applied once its page is built.
struct tMenuGadgetRow {
  int page;
  int type;
  int id;
  int x, y, width, height;
  tMenuText text;
  float scale;
  std::uint8_t justify;
  int rgb = 0xFFFFFF;
  int iconID = 0;
  float iconRotation = 0;
  // Rows sharing a repeat count > 1 form one row of the page, repeated with id + i and y + 40 i.
  int repeat = 1;
  int sliderMax = 0;
  int linkedTextBox = 0;
  int maxLength = 0;
  const char16_t* invalidKeys = nullptr;
  bool hidden = false;
  bool makeClickable = false;
  float textScale = 0;  // 0 keeps the scale set at creation
};

// Pages in creation order.
std::span<const int> menuPageOrder();
// The gadget rows in creation order, repeated rows not yet expanded.
std::span<const tMenuGadgetRow> menuGadgetRows();

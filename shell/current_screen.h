// The id of the running screen, 0 until the front end first runs; the menus, the pointer and the
// bars tell the screens apart by it.
#pragma once

#include <optional>

enum {
  SCREEN_NONE = 0,
  SCREEN_FRONTEND = 1,
  SCREEN_MAP = 2,
  SCREEN_LEVEL = 3,
  SCREEN_HQ = 4,
  SCREEN_COMPUTER = 5,
  SCREEN_NEWSPAPER = 7,
  SCREEN_CHARGESHEET = 8,
  SCREEN_INTRO = 10,
  SCREEN_OUTRO = 11,
};

extern int currentScreen;

struct tClearColour {
  int red, green, blue;
  bool operator==(const tClearColour&) const = default;
};
// The clear colour of a screen by its id; nothing for screens that keep the current one.
std::optional<tClearColour> clearColourForScreen(int screen);

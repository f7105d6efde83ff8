// Shared set-up of the help tests: a locale with a few help texts, a player with help on, and a
// fixed-width font so that word wrapping can be counted.
#pragma once

#include <memory>
#include <string>

#include "fonts/bitmap_font.h"

// Every printable ASCII character 20 pixels wide (8 at the pop-up's text scale).
TBitmapFontPtr fixedWidthFont();

// A locale file with a "strings" section and the given "helpsystem" children.
std::string localeWithHelp(const std::string& helpChildren);

// The one conversion from text to integer that every reader of game data uses (XML attributes
// and element texts, unlock lists, locale ids): forgiving, never failing, no overflow check.
#pragma once

#include <string_view>

// Leading blanks (space, tab, line breaks) are skipped, then an optional "+" or "-", then digits
// up to the first other character: decimal, or hexadecimal after "$", or binary after "%".
// No digits give 0. Values past 32 bits wrap around.
int textToInt(std::string_view text);

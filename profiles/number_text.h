// The game's one conversion of text to a number: leading blanks skipped, an optional sign, then
// digits up to the first other character ("$" introduces hexadecimal, "%" binary); no digits
// give 0 and a number too long wraps around.
#pragma once

#include <string>

int textToInt(const std::string& text);

// Turns the game's UTF-8 texts into the 16-bit character codes that fonts index glyphs by.
#pragma once

#include <string>

// Bytes that do not form valid UTF-8 stand for themselves (Latin-1), so older Latin-1 texts
// still show; characters beyond 16 bits have no glyph in any font and are left out.
std::u16string Utf8ToCharCodes(const std::string& utf8);

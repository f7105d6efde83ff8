// The game's three bitmap fonts, loaded once at start-up.
#pragma once

#include "fonts/bitmap_font.h"

extern TBitmapFontPtr uiFont;
extern TBitmapFontPtr newsNameFont;
extern TBitmapFontPtr newsBodyFont;

// Loads the three fonts behind the loading bar. Every text of the game needs them, so a font
// that is missing, damaged or without a glyph to draw ends the program with a text naming its file.
void loadFonts();
// One font file under dataPath. Glyph pictures that do not decode leave their glyph without
// that layer and are named in one line on standard error.
TBitmapFontPtr loadGameFont(const std::string& file);

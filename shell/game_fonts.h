// The game's three bitmap fonts, loaded once at start-up.
#pragma once

#include "fonts/bitmap_font.h"

extern TBitmapFontPtr uiFont;
extern TBitmapFontPtr newsNameFont;
extern TBitmapFontPtr newsBodyFont;

// Loads the three fonts behind the loading bar. Every text of the game needs them, so a font
// that is missing or damaged ends the program with a text naming its file.
void loadFonts();

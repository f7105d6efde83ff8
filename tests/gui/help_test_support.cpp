/*
 * Builds fixtures for the help tests: a bitmap font in which every printable ASCII code from 32 to
 * 126 measures 20 by 30 pixels, and a locale document that wraps the given help entries after two
 * fixed strings.
 */
#include "tests/gui/help_test_support.h"

#include "platform/image.h"
#include "platform/pixmap.h"

TBitmapFontPtr fixedWidthFont() {
  auto font = std::make_shared<TBitmapFont>();
  const TImagePtr block = CreateImageFromPixmap(TPixmap(20, 30, makePixel(255, 246, 240, 225)), 0);
  for (int code = 32; code < 127; ++code) {
    auto glyph = std::make_shared<TBitMapChar>();
    glyph->DrawWidth = glyph->Charwidth = 20;
    glyph->DrawHeight = 30;
    // Space gets no image, so it takes up width without drawing anything; every other glyph shares
    // one solid block image.
    glyph->Image = code == 32 ? nullptr : block;
    font->PrivateData->Face[std::size_t(code)] = glyph;
  }
  font->SetDrawShadow(0);
  font->SetDrawBorder(0);
  font->PrivateData->FontLoaded = 1;
  return font;
}

std::string localeWithHelp(const std::string& helpChildren) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<locale><strings><s id=\"1115\">Close</s>"
         "<s id=\"1116\">Show help</s></strings><helpsystem>" +
         helpChildren + "</helpsystem></locale>";
}

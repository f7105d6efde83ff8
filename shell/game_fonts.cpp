/*
 * Loads the game's three fonts from files under dataPath, moving the loading bar on after each.
 * Each load reads the whole file, parses it, and ends the game if reading, parsing or the glyph
 * check fails. Glyph pictures that do not decode are reported on standard error, and the game runs
 * on.
 */
#include "shell/game_fonts.h"

#include <cstdio>

#include "platform/fatal.h"
#include "platform/stream.h"
#include "shell/game_paths.h"
#include "shell/loader.h"

TBitmapFontPtr uiFont;
TBitmapFontPtr newsNameFont;
TBitmapFontPtr newsBodyFont;

namespace {

// A glyph without its picture is drawn without that layer; a font of such glyphs draws blank
// text, so each is named.
void reportUndecodedGlyphs(const std::string& url, const std::vector<std::string>& glyphs) {
  if (glyphs.empty()) return;
  constexpr std::size_t kNamed = 8;
  std::string named;
  // Only the first eight names are listed: ten bad glyphs print eight names, then ", ...".
  for (std::size_t i = 0; i < glyphs.size() && i < kNamed; ++i) named += (i ? ", " : "") + glyphs[i];
  if (glyphs.size() > kNamed) named += ", ...";
  std::fprintf(stderr, "Font %s: %zu glyph pictures do not decode and are left out (%s)\n", url.c_str(),
               glyphs.size(), named.c_str());
}

// An empty file loads as a font, but every text drawn with it would be blank.
bool holdsAGlyphToDraw(const TPrivateBitmapFont& glyphs) {
  // A glyph counts if any of the face, border or shadow layers holds one with a picture.
  for (const TGlyphArray* layer : {&glyphs.Face, &glyphs.Border, &glyphs.Shadow}) {
    for (const auto& glyph : *layer) {
      if (glyph && glyph->Image) return true;
    }
  }
  return false;
}

}  // namespace

TBitmapFontPtr loadGameFont(const std::string& file) {
  const std::string url = dataPath + file;
  tStreamResult bytes = ReadWholeStream(url);
  if (!bytes.ok()) FatalError("Could not load font " + url + ": " + bytes.error);
  TBitmapFontPtr font;
  // The parser may throw; its message goes into the fatal error, so the text shows both the file
  // and the reason.
  try {
    font = LoadBitmapFont(bytes.bytes);
  } catch (const std::exception& e) {
    FatalError("Could not load font " + url + ": " + e.what());
  }
  if (!font) FatalError("Could not load font " + url);
  if (!holdsAGlyphToDraw(*font->PrivateData)) FatalError("Could not load font " + url + ": the file holds no glyph to draw");
  reportUndecodedGlyphs(url, font->PrivateData->UndecodedGlyphs);
  return font;
}

void loadFonts() {
  struct tFontSlot {
    TBitmapFontPtr* global;
    const char* file;
    float loaderValue;
  };
  const tFontSlot slots[] = {{&uiFont, "graphics/fonts/uifont.fmf", 4},
                             {&newsNameFont, "graphics/fonts/newsname.fmf", 5},
                             {&newsBodyFont, "graphics/fonts/newsbody.fmf", 6}};
  for (const tFontSlot& slot : slots) {
    *slot.global = loadGameFont(slot.file);
    // Values 4, 5 and 6 mark progress after each font; without a loader the bar is left alone.
    if (loader) loader->setVal(slot.loaderValue);
  }
}

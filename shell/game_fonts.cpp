#include "shell/game_fonts.h"

#include "platform/fatal.h"
#include "platform/stream.h"
#include "shell/game_paths.h"
#include "shell/loader.h"

TBitmapFontPtr uiFont;
TBitmapFontPtr newsNameFont;
TBitmapFontPtr newsBodyFont;

namespace {

TBitmapFontPtr loadGameFont(const std::string& file) {
  const std::string url = dataPath + file;
  tStreamResult bytes = ReadWholeStream(url);
  if (!bytes.ok()) FatalError("Could not load font " + url + ": " + bytes.error);
  TBitmapFontPtr font;
  try {
    font = LoadBitmapFont(bytes.bytes);
  } catch (const std::exception& e) {
    FatalError("Could not load font " + url + ": " + e.what());
  }
  if (!font) FatalError("Could not load font " + url);
  return font;
}

}  // namespace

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
    if (loader) loader->setVal(slot.loaderValue);
  }
}

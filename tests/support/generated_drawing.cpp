/*
 * Lets tests draw with the generated game's assets on a headless display and sample the result in
 * virtual units. The constructor saves the working folder, locale and uiFont and the destructor
 * restores them. open() must come before loadTexts(), because the font and archive paths are
 * relative to the folder it enters, and grab() must come before at() or pixelsOtherThan().
 */
#include "support/generated_drawing.h"

#include "build_settings.h"
#include "platform/graphics.h"
#include "platform/stream.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

bool tGeneratedDrawing::folderHolds(std::initializer_list<const char*> files) {
  for (const char* file : files)
    if (!fs::exists(generatedGameDir() / file)) return false;
  return true;
}

tGeneratedDrawing::tGeneratedDrawing()
    : savedFolder_(fs::current_path()), savedLocale_(locale), savedFont_(uiFont) {}

tGeneratedDrawing::~tGeneratedDrawing() {
  fs::current_path(savedFolder_);
  locale = savedLocale_;
  uiFont = savedFont_;
}

bool tGeneratedDrawing::open() {
  fs::current_path(generatedGameDir());
  RegisterArchivePassword("data/data.bin", QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  if (!OpenDisplay({1024, 768, false, 60})) return false;
  SetVirtualResolution(800, 600);
  return true;
}

void tGeneratedDrawing::loadTexts() {
  uiFont = LoadBitmapFont("graphics/fonts/uifont.fmf");
  locale = std::make_shared<tLocale>(LoadText("zip::data/data.bin//locale/locale.xml"));
}

void tGeneratedDrawing::grab() { screen = GrabBackBuffer(0, 0, GetDisplayWidth(), GetDisplayHeight()); }

tPixel tGeneratedDrawing::at(float x, float y) const {
  // Maps 800 x 600 virtual units to display pixels: on 1024 x 768, (400, 300) reads pixel (512,
  // 384).
  return screen.ReadPixel(int(x * GetDisplayWidth() / 800.0f), int(y * GetDisplayHeight() / 600.0f));
}

int tGeneratedDrawing::pixelsOtherThan(tPixel background, float x0, float y0, float x1, float y1) const {
  int n = 0;
  // Samples one point per virtual unit over the half-open rectangle, not every display pixel.
  for (float y = y0; y < y1; y += 1)
    for (float x = x0; x < x1; x += 1) n += at(x, y) != background;
  return n;
}

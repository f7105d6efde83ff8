// Drawing headless with the generated game's own pictures, fonts and texts, and reading the
// picture back in 800 x 600 virtual units. The working folder, uiFont and locale are put back
// when the object goes.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>

#include "fonts/bitmap_font.h"
#include "platform/pixmap.h"

class tLocale;

class tGeneratedDrawing {
 public:
  // Whether the build generated the game folder with every one of these files (paths inside it).
  static bool folderHolds(std::initializer_list<const char*> files);

  tGeneratedDrawing();
  ~tGeneratedDrawing();
  tGeneratedDrawing(const tGeneratedDrawing&) = delete;
  tGeneratedDrawing& operator=(const tGeneratedDrawing&) = delete;

  // Makes the game folder the working folder and opens a 1024 x 768 display drawn at 800 x 600;
  // false when no display opens.
  bool open();
  // uiFont and the locale, from the game folder.
  void loadTexts();
  // Reads the whole back buffer into screen.
  void grab();

  // The pixel of screen under a virtual point.
  tPixel at(float x, float y) const;
  // Pixels of screen in the virtual rectangle x0..x1, y0..y1 other than background.
  int pixelsOtherThan(tPixel background, float x0, float y0, float x1, float y1) const;

  TPixmap screen;

 private:
  std::filesystem::path savedFolder_;
  std::shared_ptr<tLocale> savedLocale_;
  TBitmapFontPtr savedFont_;
};

// Lettering for the interface art from the DejaVu font files.
#include "tools/assetgen/art/art_text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

namespace art {

namespace {

// Fonts come only from this folder: face() throws when a file is missing, so no other font is ever
// put in its place.
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

const char* fileOf(tTypeface face) {
  switch (face) {
    case tTypeface::headline:
      return "DejaVuSerifCondensed-Bold.ttf";
    case tTypeface::serif:
      return "DejaVuSerif.ttf";
    case tTypeface::sansBold:
      return "DejaVuSans-Bold.ttf";
  }
  return "DejaVuSans-Bold.ttf";
}

// FreeType and the cairo faces made from it live for the whole run of the generator.
class tFontShelf {
 public:
  tFontShelf() {
    if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType could not start");
  }
  // Each cairo face was made from an FT_Face, so the cairo faces are destroyed first, then the
  // FreeType faces, then the library.
  ~tFontShelf() {
    for (auto& [face, entry] : faces_) cairo_font_face_destroy(entry.cairoFace);
    for (auto& [face, entry] : faces_) FT_Done_Face(entry.ftFace);
    FT_Done_FreeType(library_);
  }
  tFontShelf(const tFontShelf&) = delete;
  tFontShelf& operator=(const tFontShelf&) = delete;

  // Opens a face on its first request and caches it with its FreeType face, so later calls return
  // the same cairo face. The map changes without a lock, so callers on several threads open every
  // face first.
  cairo_font_face_t* face(tTypeface which) {
    auto found = faces_.find(which);
    if (found != faces_.end()) return found->second.cairoFace;
    const std::string path = std::string(kFontFolder) + fileOf(which);
    FT_Face ftFace = nullptr;
    if (!std::filesystem::exists(path) || FT_New_Face(library_, path.c_str(), 0, &ftFace))
      throw std::runtime_error("font " + path + " is missing (Debian packages fonts-dejavu-core, fonts-dejavu-extra)");
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    faces_[which] = {ftFace, cairoFace};
    return cairoFace;
  }

 private:
  struct tEntry {
    FT_Face ftFace;
    cairo_font_face_t* cairoFace;
  };
  FT_Library library_ = nullptr;
  std::map<tTypeface, tEntry> faces_;
};

tFontShelf& shelf() {
  static tFontShelf instance;
  return instance;
}

}  // namespace

// Hinting is off for both outlines and metrics, so advances scale in proportion to size;
// fitTypeface's one-step rescale relies on that.
void useTypeface(cairo_t* cr, tTypeface face, double size) {
  cairo_set_font_face(cr, shelf().face(face));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void fitTypeface(cairo_t* cr, tTypeface face, const std::string& text, double maxWidth, double maxSize,
                 double letterSpacing) {
  useTypeface(cr, face, maxSize);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text.c_str(), &ink);
  const double spacing = letterSpacing * double(text.size() > 1 ? text.size() - 1 : 0);
  // Only the letters shrink, not the spacing: with maxWidth 470, spacing 6 and an advance of 500
  // at size 100, the new size is 100*(470-6)/500 = 92.8.
  if (ink.x_advance + spacing > maxWidth) useTypeface(cr, face, maxSize * (maxWidth - spacing) / ink.x_advance);
}

double centredTextPath(cairo_t* cr, const std::string& text, double cx, double cy, double letterSpacing) {
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text.c_str(), &ink);
  // The ink box, not the advance, is centred: the bearings shift the start point so the visible
  // glyphs sit on (cx, cy).
  if (letterSpacing == 0) {
    const double x = cx - ink.width / 2 - ink.x_bearing;
    const double y = cy - ink.height / 2 - ink.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    return ink.width;
  }
  // Spaced capitals: lay the letters out one by one.
  double total = 0;
  // Sums each letter's advance plus a gap after every letter but the last; this width centres the
  // row and is returned in place of an ink width.
  for (std::size_t i = 0; i < text.size(); ++i) {
    cairo_text_extents_t letter;
    const std::string one(1, text[i]);
    cairo_text_extents(cr, one.c_str(), &letter);
    total += letter.x_advance + (i + 1 < text.size() ? letterSpacing : 0);
  }
  double x = cx - total / 2;
  // The height comes from the whole string's ink, so all letters share one baseline.
  const double y = cy - ink.height / 2 - ink.y_bearing;
  for (char c : text) {
    const std::string one(1, c);
    cairo_text_extents_t letter;
    cairo_text_extents(cr, one.c_str(), &letter);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, one.c_str());
    x += letter.x_advance + letterSpacing;
  }
  return total;
}

}  // namespace art

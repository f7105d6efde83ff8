// Lettering for the interface art, from the Debian DejaVu font files (never a system
// fallback, so the pictures are the same on every machine that builds them).
#pragma once

#include <cairo.h>

#include <string>

namespace art {

enum class tTypeface {
  headline,  // heavy condensed serif: logos and names
  serif,     // book serif
  sansBold,  // interface numbers and labels
};

// Selects the face at `size` pixels for the following cairo text calls.
void useTypeface(cairo_t* cr, tTypeface face, double size);
// Selects the face at the largest size up to `maxSize` at which the text, laid out with
// `letterSpacing` between letters, is no wider than `maxWidth`.
void fitTypeface(cairo_t* cr, tTypeface face, const std::string& text, double maxWidth, double maxSize,
                 double letterSpacing = 0);
// Adds the text's outline to the path, its ink box centred on (cx, cy); returns its width.
double centredTextPath(cairo_t* cr, const std::string& text, double cx, double cy, double letterSpacing = 0);

}  // namespace art

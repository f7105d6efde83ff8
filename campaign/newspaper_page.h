// The layout rules of the composed front page that do not depend on the drawing itself: the
// left column's stories and where they stop, the crime box's height, and the transparent
// border cut around the grabbed page.
#pragma once

#include <functional>
#include <string>

#include "platform/pixmap.h"
#include "shell/body_text.h"

// The stories of the left column, top to bottom.
struct tColumnTexts {
  const tBodyText* head1 = nullptr;
  const tBodyText* body1 = nullptr;
  const tBodyText* head2 = nullptr;
  const tBodyText* body2 = nullptr;
  const tBodyText* head3 = nullptr;
  const tBodyText* body3 = nullptr;
  bool hasArticles = false;
  // The marker's word and page ("continued on page", 12).
  std::u16string markerWord;
  int continueOnPage = 0;
};

// How the column reaches the page; the screen draws, the tests record.
struct tColumnInk {
  // Draws a text box left-aligned at (x, y); limit -1 = none. Returns what tBodyText::Draw
  // returns: the y at which a cut-off text stopped, else 0.
  std::function<int(const tBodyText& text, float x, float y, float limit)> text;
  std::function<void(const std::u16string& words, float x, float y, float scale)> marker;
  // The column's rules: scale 1, line width 2.
  std::function<void(float x1, float y1, float x2, float y2)> rule;
};

// The left column of a page centred on (x, y): the lead story, then the two reports as far as
// their headlines fit above y + 200; a body cut off there gets the marker naming its page.
void layoutColumn(const tColumnTexts& texts, int x, int y, const tColumnInk& ink);

// The crime box text's top, relative to the page centre: its lines are centred on 110.
int crimeBoxTop(const tBodyText& crimeText);

// The page picture's margins: 32 columns at each side and the top and bottom rows, whatever
// they held, become fully transparent (0).
constexpr int kPageSize = 512;
constexpr int kPageSideMargin = 32;
void clearPageBorder(TPixmap& page);

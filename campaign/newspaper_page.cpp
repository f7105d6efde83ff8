/*
 * Lays out the newspaper front page's left column, places the crime box and blanks the page
 * border, drawing only through the caller's tColumnInk callbacks. A box's height is its line count
 * times its line spacing. Y moves down the column, and after each box it also skips one line
 * spacing of the box that comes next. The lead story is always drawn, followed by two rules. The
 * reports come after that only when hasArticles is set, and each one only while its headline fits
 * above the limit.
 */
#include "campaign/newspaper_page.h"

namespace {

// A box with no notifyBox has spacing 0 and no lines, so it takes no height and leaves no gap.
float spacingOf(const tBodyText& box) { return box.notifyBox ? box.notifyBox->lineSpacing : 0.0f; }
float newspaperPageLinesOf(const tBodyText& box) { return box.notifyBox ? float(box.notifyBox->txt.size()) : 0.0f; }
// The result is truncated toward zero: below(10, 22.5f) gives 32.
int below(int y, float height) { return int(float(y) + height); }
// For example, 3 lines at spacing 20 give a height of 60.
float heightOf(const tBodyText& box) { return spacingOf(box) * newspaperPageLinesOf(box); }

// Each ASCII digit is widened to one UTF-16 unit; a negative number keeps its '-'.
std::u16string numberText(int n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// One report: its headline, its body down to the limit with the marker when cut, and the next
// headline's gap. Returns false (drawing nothing) when its headline does not fit.
bool layoutReport(const tBodyText& head, const tBodyText& body, const tBodyText& nextHead, float markerScale,
                  const tColumnTexts& texts, int left, int limit, int& Y, const tColumnInk& ink) {
  // The test is strict, so a headline whose bottom lands exactly on the limit is refused: Y 170,
  // height 30 and limit 200 give 200, which is not below 200.
  if (!(float(Y) + heightOf(head) < float(limit))) return false;
  ink.text(head, float(left), float(Y), -1);
  Y = below(Y, heightOf(head));
  Y = below(Y, spacingOf(body));
  // cutAt is the y where a cut-off body stopped, or 0 when all of it fit.
  const int cutAt = ink.text(body, float(left), float(Y), float(limit));
  if (cutAt != 0) {
    const std::u16string marker = u"(" + texts.markerWord + u" " + numberText(texts.continueOnPage) + u")";
    // The marker sits one body line below the point where the text was cut.
    ink.marker(marker, float(left), float(cutAt) + spacingOf(body), markerScale);
  }
  // All lines count, drawn or not: the next headline then rarely fits.
  Y = below(Y, heightOf(body));
  // For the last report nextHead is head3 itself, so the gap uses its spacing.
  Y = below(Y, spacingOf(nextHead));
  return true;
}

}  // namespace

// Everything is placed relative to the page centre: a centre of (400, 300) gives left 190, a first
// Y of 120 and a limit of 500.
void layoutColumn(const tColumnTexts& texts, int x, int y, const tColumnInk& ink) {
  const int left = x - 210;
  const int limit = y + 200;
  int Y = y - 180;
  ink.text(*texts.head1, float(left), float(Y), float(limit));
  Y = below(Y, heightOf(*texts.head1));
  Y = below(Y, spacingOf(*texts.body1));
  ink.text(*texts.body1, float(left), float(Y), float(limit));
  Y = below(Y, heightOf(*texts.body1));
  Y = below(Y, spacingOf(*texts.head2));

  // The vertical rule runs from just above the first report down to y + 220, which is 20 below the
  // text limit. The horizontal rule then joins it from the column's left edge.
  ink.rule(float(x - 65), float(Y - 4), float(x - 65), float(y + 220));
  ink.rule(float(left), float(Y - 4), float(x - 65), float(Y - 4));

  // Without articles, the column holds only the lead story and the two rules.
  if (!texts.hasArticles) return;
  // The third report is tried only when the second one's headline fit. Its marker is drawn smaller
  // (0.15 against 0.2).
  if (!layoutReport(*texts.head2, *texts.body2, *texts.head3, 0.2f, texts, left, limit, Y, ink)) return;
  layoutReport(*texts.head3, *texts.body3, *texts.head3, 0.15f, texts, left, limit, Y, ink);
}

// The lines are centred on 110: 5 lines at spacing 20 give 110 - 4 * 20 / 2 = 70. A single line,
// or a box with no notifyBox, gives 110.
int crimeBoxTop(const tBodyText& crimeText) {
  return int(110 - (newspaperPageLinesOf(crimeText) - 1) * spacingOf(crimeText) / 2);
}

// First every row is cleared across kPageSideMargin columns at each side. Then the top and bottom
// rows are cleared between the margins.
void clearPageBorder(TPixmap& page) {
  for (int row = 0; row < page.height(); ++row) {
    for (int column = 0; column < kPageSideMargin; ++column) {
      page.WritePixel(column, row, 0);
      page.WritePixel(page.width() - 1 - column, row, 0);
    }
  }
  for (int column = kPageSideMargin; column < page.width() - kPageSideMargin; ++column) {
    page.WritePixel(column, 0, 0);
    page.WritePixel(column, page.height() - 1, 0);
  }
}

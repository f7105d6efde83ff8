// Drawing the front page once in display pixels and grabbing it into the picture that the
// screen spins in.
#include "campaign/newspaper.h"
#include "campaign/newspaper_page.h"
#include "platform/graphics.h"
#include "profiles/player_profile.h"
#include "shell/draw_routines.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"

namespace {

// Text and rules are drawn in black at this alpha over the empty page.
constexpr float kNewspaperComposeInkAlpha = 0.65f;
constexpr int kFontBlends = 1;
// Alignment codes handed to the font's DrawText.
constexpr int kLeft = 0, kCentred = 1, kRight = 2;

// Each byte becomes one UTF-16 unit, which suits digits and ASCII cash strings.
std::u16string asciiText(const std::string& s) { return std::u16string(s.begin(), s.end()); }

void newspaperComposeWrite(TBitmapFont* font, float scale, const std::u16string& words, float x, float y, int align) {
  if (!font) return;
  // The scale stays set after the call, so every write and rule sets its own scale first.
  SetDrawScale(scale, scale);
  font->DrawText(words, x, y, kFontBlends, std::uint8_t(align));
}

void rule(float width, float x1, float y1, float x2, float y2) {
  SetDrawScale(1, 1);
  SetLineWidth(width);
  DrawLine(x1, y1, x2, y2);
}

// layoutColumn draws through these callbacks: body-font text boxes cut at a limit, scaled markers,
// and 2-pixel rules.
tColumnInk drawingInk() {
  tColumnInk ink;
  ink.text = [](const tBodyText& box, float x, float y, float limit) {
    return box.Draw(x, y, kLeft, newsBodyFont.get(), limit);
  };
  ink.marker = [](const std::u16string& words, float x, float y, float scale) {
    newspaperComposeWrite(newsBodyFont.get(), scale, words, x, y, kLeft);
  };
  ink.rule = [](float x1, float y1, float x2, float y2) { rule(2, x1, y1, x2, y2); };
  return ink;
}

}  // namespace

void tNewsPaper::drawTitle() const {
  // Everything is placed relative to the page centre (x, y): the name 256 pixels above it, two
  // lines at ±210 aligned outward, and a 3-pixel rule 420 pixels wide beneath them.
  const auto fx = float(x), fy = float(y);
  newspaperComposeWrite(newsNameFont.get(), 1, fetchText(300302), fx, fy - 256, kCentred);
  newspaperComposeWrite(newsBodyFont.get(), 0.2f, fetchText(3002), fx - 210, fy - 200, kLeft);
  newspaperComposeWrite(newsBodyFont.get(), 0.2f, fetchText(3003), fx + 210, fy - 200, kRight);
  rule(3, fx - 210, fy - 185, fx + 210, fy - 185);
}

void tNewsPaper::buildNewspaper() {
  // A window that shows nothing records no drawing: the page is then composed once it shows.
  pageComposed = !IsWindowShowingNothing();
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  // One drawing unit is one pixel of the display while the page is drawn.
  SetVirtualResolution(float(GetDisplayWidth()), float(GetDisplayHeight()));
  // Whatever the last screen left in the back buffer must not show through the page.
  SetClsColour(0, 0, 0);
  Cls();
  const auto fx = float(x), fy = float(y);
  drawIfLoaded(emptyPage, fx, fy);

  SetDrawColour(0, 0, 0);
  SetDrawAlpha(kNewspaperComposeInkAlpha);
  drawTitle();
  newspaperComposeWrite(newsBodyFont.get(), 0.2f, fetchText(300301), fx + 210, fy + 25, kRight);
  crimeText.Draw(fx - 56, fy + float(crimeBoxTop(crimeText)), kLeft, newsBodyFont.get());
  newspaperComposeWrite(newsBodyFont.get(), 0.3f, fetchText(300304), fx - 56, fy + 185, kLeft);
  newspaperComposeWrite(newsBodyFont.get(), 0.3f, u"$" + asciiText(tPlayerProfile::getCashString(facts.requiredCash)), fx + 210,
        fy + 185, kRight);
  newspaperComposeWrite(newsBodyFont.get(), 0.3f, fetchText(300303), fx - 56, fy + 205, kLeft);
  newspaperComposeWrite(newsBodyFont.get(), 0.3f, asciiText(std::to_string(facts.suspectCount)), fx + 210, fy + 205, kRight);

  tColumnTexts column{&head1, &body1, &head2, &body2, &head3, &body3, hasArticles, fetchText(3001), continueOnPage};
  layoutColumn(column, x, y, drawingInk());

  // Only the top-left kPageSize square of the back buffer becomes the page picture.
  TPixmap page = GrabBackBuffer(0, 0, kPageSize, kPageSize);
  clearPageBorder(page);
  imgNewspaper = CreateImageFromPixmap(page);
  CentreImageHandle(imgNewspaper);
  // The game's 800 by 600 drawing units are restored after the grab.
  SetVirtualResolution(800, 600);
}

void tNewsPaper::composeWhenShown() {
  if (pageComposed || IsWindowShowingNothing()) return;
  // The on-screen centre is saved, the page is composed around the grab centre, and the centre is
  // then restored, so the spin position is unchanged.
  const int screenX = x, screenY = y;
  x = kPageSize / 2;
  y = kPageSize / 2;
  buildNewspaper();
  x = screenX;
  y = screenY;
}

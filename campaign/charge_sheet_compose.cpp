// The charge sheet composed once, in display pixels, and grabbed into one 512 x 512 picture: the
// empty form, its texts, the felon's details and greyed portrait.
#include <string>

#include "campaign/charge_sheet.h"
#include "campaign/crime_handler.h"
#include "platform/graphics.h"
#include "shell/draw_routines.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"

namespace {

constexpr int kSheetSize = 512;
// Columns at each side that the sheet's picture leaves see-through.
constexpr int kBorderColumns = 64;
constexpr float kInkAlpha = 0.65f;

std::u16string decimal(int value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

void inkAt(float scale) { setDrawState(EBlend::ALPHA, 0, 0, 0, 0, scale, scale, kInkAlpha); }

// align: 0 left, 1 centred, 2 right.
void write(const std::u16string& line, float x, float y, std::uint8_t align) {
  if (newsBodyFont) newsBodyFont->DrawText(line, x, y, 1, align);
}

void drawFormTexts() {
  inkAt(0.4f);
  write(fetchText(3060), 256, 20, 1);
  inkAt(0.3f);
  write(fetchText(3061), 256, 88, 1);
  write(fetchText(3062), 256, 288, 1);
  write(fetchText(3063), 256, 415, 1);
  inkAt(0.2f);
  write(fetchText(3064) + u": ", 232, 122, 0);
  write(fetchText(3065) + u": ", 232, 162, 0);
  write(fetchText(3066) + u": ", 232, 202, 0);
}

void drawFelonDetails(const tCharacterProfile* felon) {
  inkAt(0.25f);
  if (felon) write(felon->firstname + u" " + felon->surname, 232, 135, 0);
  write(fetchText(3067), 232, 175, 0);
  if (felon) write(decimal(felon->age), 232, 215, 0);
}

// The felon keeps the grey picture: every later showing of this person is grey too.
void greyPortraitOf(tCharacterProfile& felon) {
  if (!felon.image || felon.image->frameCount() < 1) return;
  const std::optional<TPixmap> grey = makeGreyscalePixmap(&felon.image->frame(0));
  if (!grey) return;
  felon.image = CreateImageFromPixmap(*grey);
  SetImageHandle(felon.image, 64, 128);
}

void drawPortrait(tCharacterProfile* felon) {
  if (!felon) return;
  greyPortraitOf(*felon);
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 0.95f, 0.95f, 1);
  drawIfLoaded(felon->image, 139, 250);
}

// Whatever the back buffer held before must not show through the grab.
void clearComposingArea() {
  setDrawState(EBlend::SOLID, 0, 0, 0, 0, 1, 1, 1);
  DrawRect(0, 0, kSheetSize, kSheetSize);
}

TImagePtr grabSheet() {
  TPixmap sheet = GrabBackBuffer(0, 0, kSheetSize, kSheetSize);
  for (int row = 0; row < kSheetSize; ++row) {
    for (int col = 0; col < kBorderColumns; ++col) {
      sheet.WritePixel(col, row, 0);
      sheet.WritePixel(kSheetSize - 1 - col, row, 0);
    }
  }
  // Columns past 447 are see-through already; the range stays as the sheet has always cut it.
  for (int col = kBorderColumns; col < kSheetSize - 32; ++col) {
    sheet.WritePixel(col, 0, 0);
    sheet.WritePixel(col, kSheetSize - 1, 0);
  }
  TImagePtr image = CreateImageFromPixmap(sheet);
  CentreImageHandle(image);
  return image;
}

}  // namespace

void tChargeSheet::buildChargesheet() {
  tCharacterProfile* felon = crimeHandler ? crimeHandler->lastFelon.get() : nullptr;
  const std::u16string crime = crimeHandler ? crimeHandler->lastCrimeString : std::u16string();

  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  SetVirtualResolution(float(GetDisplayWidth()), float(GetDisplayHeight()));
  clearComposingArea();
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  drawIfLoaded(imgChargeSheet, float(x), float(y));

  drawFormTexts();
  drawFelonDetails(felon);
  inkAt(1);
  const std::u16string charge = fetchText(3068) + u" " + crime;
  crimeText.Set(isConvicted ? charge + u"." : charge + u".%%" + fetchText(3073) + u".", 350, 0.25f, newsBodyFont.get());
  crimeText.Draw(78, 316, 0, newsBodyFont.get());
  crimeText = tBodyText();
  crimeText.Set(fetchText(3069) + u".", 350, 0.2f, newsBodyFont.get());
  crimeText.Draw(78, 440, 0, newsBodyFont.get());
  inkAt(0.3f);
  write(fetchText(3070) + u":", 290, 477, 2);

  drawPortrait(felon);
  imgChargeSheet = grabSheet();
  SetVirtualResolution(800, 600);
}

// The charge sheet's pictures: the empty form (the screen writes the felon's details and pastes
// the portrait into the places laid out here), the desk it lies on, and the rubber stamp.
#pragma once

#include <vector>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/art/interface_art_catalogue.h"

namespace chargesheetart {

// The form is a 512 x 512 picture; the screen cuts away 64 columns at each side, so the paper
// lies between them.
inline constexpr int kSheetSize = 512;
inline constexpr int kPaperLeft = 64;
inline constexpr int kPaperRight = 448;  // first column past the paper

struct tBox {
  double x, y, w, h;
};
// Where the screen pastes the portrait: 128 x 128 at 0.95, its bottom middle at (139, 250).
inline constexpr tBox kPortrait = {139 - 64 * 0.95, 250 - 128 * 0.95, 128 * 0.95, 128 * 0.95};
// Rows the screen writes on (top of the text): the title, the three headings, the three labels
// with their values below them, the charge, the remark and the signature label.
inline constexpr double kTitleTop = 20;
inline constexpr double kHeadingTops[] = {88, 288, 415};
inline constexpr double kFieldLeft = 232;
inline constexpr double kValueTops[] = {135, 175, 215};
inline constexpr double kTextLeft = 78, kTextWidth = 350;
inline constexpr double kChargeTop = 316, kRemarkTop = 440;
inline constexpr double kSignatureRight = 290, kSignatureTop = 477;

// The desk fills the 800 x 600 screen from a picture of the display's own size.
inline constexpr int kDeskWidth = 1024, kDeskHeight = 768;
// The stamp seen from above: a wooden block with a turned handle.
inline constexpr int kStampWidth = 512, kStampHeight = 320;

art::tCanvas drawSheet();
art::tCanvas drawDesk();
art::tCanvas drawStamp();

std::vector<art::tInterfaceImage> chargeSheetImages();

}  // namespace chargesheetart

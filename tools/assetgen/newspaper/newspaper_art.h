// The newspaper screen's pictures: the empty front page (rules, the photograph and the crime
// box's frame, around the places where the game writes its texts), the small copy
// that spins in, and the desk it lands on; with the list the generator writes.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/art/interface_art_catalogue.h"

namespace newsart {

// The page picture: 512 x 512, the paper in columns 32 to 479, the rest see-through. The game
// writes its texts at fixed offsets from the picture's centre (256, 256).
constexpr int kPictureSize = 512;
constexpr int kPaperLeft = 32;
constexpr int kPaperRight = 480;  // one past the last paper column
constexpr int kPaperWidth = kPaperRight - kPaperLeft;

struct tBox {
  double x, y, w, h;
  double right() const { return x + w; }
  double bottom() const { return y + h; }
};

// Where the game's texts go, in page-picture pixels: the lead column, the crime box's text
// and labels, and the masthead's line.
inline constexpr tBox kLeadColumn{46, 76, 145, 380};
inline constexpr tBox kCrimeBoxText{200, 290, 266, 190};
inline constexpr tBox kMastheadLine{46, 0, 420, 72};
// What the page draws around them.
inline constexpr tBox kPhoto{202, 84, 262, 176};
// Its left side lies on the column's rule; its right side leaves the goal and the suspect count,
// which end at x 466, a clear margin.
inline constexpr tBox kCrimeBoxFrame{190, 272, 286, 214};
inline constexpr double kCrimeBoxValuesRight = 466;
// Under the heading, above the highest the crime text reaches (its lines are centred on y 366),
// the box prints a police line-up.
inline constexpr tBox kLineUp{204, 298, 258, 32};

// The spinning copy stands for the page at 1.25 times its size, so it is the paper scaled down.
constexpr double kSpinScale = 1.25;
constexpr int kSpinWidth = 360;
constexpr int kSpinHeight = 410;

// The desk, stretched over the whole screen: drawn at the display's size.
constexpr int kDeskWidth = 1024;
constexpr int kDeskHeight = 768;

art::tCanvas drawFrontPage();
art::tCanvas drawSpinPaper();
art::tCanvas drawDesk();

// The photograph of the front page, a harbour street at night with a police car, as the ink
// that prints it: ink colour, its coverage in the alpha. To be painted over paper.
art::tCanvas pressPhoto(int width, int height);
// What the page prints besides the game's texts: rules, the photograph and the crime box's
// frame, in page-picture pixels.
void drawPageFurniture(cairo_t* cr, const art::tCanvas& photo);

// Newsprint: cream paper, a little darker and warmer towards its edges, with fibre grain.
void fillNewsprint(art::tCanvas& canvas, const tBox& sheet, std::uint32_t seed);
// Noise from 0 to 1 that varies smoothly over `cell` pixels, the same on every machine.
double smoothNoise(double x, double y, double cell, std::uint32_t seed);
// A value from 0 to 1 per pixel.
double pixelNoise(int x, int y, std::uint32_t seed);

std::vector<art::tInterfaceImage> newspaperImages();

}  // namespace newsart

// The face parts of the suspects' portraits: two sheets of 128 x 128 cells (women, men), laid
// out ten cells to a row in the order the game cuts them (head, hair, eyes, nose, ears, mouth).
#pragma once

#include <cairo.h>

#include "tools/assetgen/art/art_canvas.h"

namespace portraits {

inline constexpr int kCell = 128;
inline constexpr int kSheetColumns = 10;
inline constexpr int kSheetRows = 7;
inline constexpr int kSkinTones = 3;
inline constexpr int kHeadShapes = 3;
inline constexpr int kHairStyles = 7;
inline constexpr int kHairColours = 4;
inline constexpr int kEyeStyles = 6;
inline constexpr int kEyeColours = 3;
inline constexpr int kEarSizes = 3;
inline constexpr int kMouthSizes = 3;

// Where the face sits in a cell; the parts line up on these.
inline constexpr double kFaceX = 64;
inline constexpr double kFaceY = 60;
inline constexpr double kEyeY = 57;
inline constexpr double kEyeSpread = 10.5;
inline constexpr double kEarSpread = 25.5;
inline constexpr double kEarY = 61;
inline constexpr double kMouthY = 80;

enum class tGender { woman = 0, man = 1 };

// Each draws one cell at (0, 0).
void drawHead(cairo_t* cr, tGender gender, int headShape, int skin);
void drawHair(cairo_t* cr, tGender gender, int style, int colour);
void drawEyes(cairo_t* cr, tGender gender, int style, int colour);
void drawNose(cairo_t* cr, tGender gender, int size);
void drawEars(cairo_t* cr, tGender gender, int size, int skin);
void drawMouth(cairo_t* cr, tGender gender, int size);

// The whole sheet: 68 cells for women, 69 for men, on 10 x 7 cells.
art::tCanvas drawPortraitSheet(tGender gender);
int sheetCellCount(tGender gender);

}  // namespace portraits

// Lays the face parts out on a sheet in the order the game cuts them: head, hair, eyes, nose,
// ears, mouth, each part's frames numbered as the game chooses them.
#include <functional>
#include <vector>

#include "tools/assetgen/portraits/portrait_art.h"

namespace portraits {

namespace {

using tCellDrawer = std::function<void(cairo_t*)>;

// Each drawer captures its loop values by copy, so it draws its own variant when called later.
// Cells go in blocks of heads, hair, eyes, noses, ears and mouths. Inside a block the outer loop
// varies slowest: a head's index is shape * kSkinTones + skin.
std::vector<tCellDrawer> sheetCells(tGender g) {
  std::vector<tCellDrawer> cells;
  for (int shape = 0; shape < kHeadShapes; ++shape)
    for (int skin = 0; skin < kSkinTones; ++skin) cells.push_back([=](cairo_t* cr) { drawHead(cr, g, shape, skin); });
  // Hair follows the heads, style by style, with every colour of one style in a row.
  for (int style = 0; style < kHairStyles; ++style)
    for (int colour = 0; colour < kHairColours; ++colour)
      cells.push_back([=](cairo_t* cr) { drawHair(cr, g, style, colour); });
  for (int style = 0; style < kEyeStyles; ++style)
    for (int colour = 0; colour < kEyeColours; ++colour)
      cells.push_back([=](cairo_t* cr) { drawEyes(cr, g, style, colour); });
  // Men get two nose sizes and women one, so every later cell on the men's sheet sits one place
  // further on.
  const int noses = g == tGender::man ? 2 : 1;
  for (int size = 0; size < noses; ++size) cells.push_back([=](cairo_t* cr) { drawNose(cr, g, size); });
  for (int size = 0; size < kEarSizes; ++size)
    for (int skin = 0; skin < kSkinTones; ++skin) cells.push_back([=](cairo_t* cr) { drawEars(cr, g, size, skin); });
  for (int size = 0; size < kMouthSizes; ++size) cells.push_back([=](cairo_t* cr) { drawMouth(cr, g, size); });
  return cells;
}

}  // namespace

// Builds the whole drawer list only to count it, so the count always matches the cells the sheet
// draws.
int sheetCellCount(tGender gender) { return static_cast<int>(sheetCells(gender).size()); }

art::tCanvas drawPortraitSheet(tGender gender) {
  art::tCanvas sheet(kCell * kSheetColumns, kCell * kSheetRows);
  cairo_t* cr = sheet.cr();
  const std::vector<tCellDrawer> cells = sheetCells(gender);
  // Cells fill the sheet row by row: cell i lands at column i % kSheetColumns and row i /
  // kSheetColumns.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cairo_save(cr);
    const double x = double(i % kSheetColumns) * kCell, y = double(i / kSheetColumns) * kCell;
    cairo_rectangle(cr, x, y, kCell, kCell);
    // The clip keeps a drawer's strokes and shadows inside its own cell. The translate lets each
    // drawer work from (0, 0), and the restore undoes both.
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cells[i](cr);
    cairo_restore(cr);
  }
  // Finishes pending drawing before the surface is handed to the caller.
  cairo_surface_flush(sheet.surface());
  return sheet;
}

}  // namespace portraits

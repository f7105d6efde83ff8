// Lays the generated images out on a grid of captioned cells.
#include "tools/assetgen/core/contact_sheet.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/core/image_output.h"
#include "tools/assetgen/core/jpeg_output.h"
#include "tools/assetgen/core/palette.h"

namespace {

// Eight 200 px columns make the sheet 1600 px wide. Each 180 px cell holds a 150 px thumbnail area
// over a 30 px caption strip.
constexpr int kColumns = 8;
constexpr int kCellWidth = 200;
constexpr int kCellHeight = 180;
constexpr int kThumbArea = 150;
constexpr int kMargin = 10;
constexpr int kTitleHeight = 40;

// A file that cannot be opened gives an empty vector, which fails to decode and is drawn as
// missing.
std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// A name such as "fx/a.zip//b.png" is split at its first "//" into archive "fx/a.zip" and entry
// "b.png". An unknown archive or entry gives an empty vector.
std::vector<std::uint8_t> imageBytes(const tGenContext& ctx, const std::string& name) {
  if (const std::size_t split = name.find("//"); split != std::string::npos) {
    const auto archive = ctx.plainArchives.find(name.substr(0, split));
    if (archive == ctx.plainArchives.end()) return {};
    const auto entry = archive->second.entries.find(name.substr(split + 2));
    return entry == archive->second.entries.end() ? std::vector<std::uint8_t>{} : entry->second;
  }
  // A "zip:" entry is looked up in the data archive first, then in the splash archive, and the
  // first match wins.
  if (name.rfind("zip:", 0) == 0) {
    const std::string entry = name.substr(4);
    for (const tArchiveContent* archive : {&ctx.dataArchive, &ctx.splashArchive}) {
      auto found = archive->entries.find(entry);
      if (found != archive->entries.end()) return found->second;
    }
    return {};
  }
  // Any other name is taken as a path relative to the game folder.
  return readFileBytes(ctx.gameDir / name);
}

// A checkerboard behind each thumbnail shows which parts of the image are transparent.
void drawCheckerboard(cairo_t* cr, double x, double y, double w, double h) {
  constexpr double kSquare = 8;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // The loops run while a square's start lies inside the box, so squares cut by the edge are still
  // drawn and the clip trims them.
  for (double row = 0; row * kSquare < h; ++row)
    for (double col = 0; col * kSquare < w; ++col) {
      // The parity of row plus column alternates the two grey shades.
      const bool light = static_cast<int>(row + col) % 2 == 0;
      cairo_set_source_rgb(cr, light ? 0.55 : 0.45, light ? 0.55 : 0.45, light ? 0.58 : 0.48);
      cairo_rectangle(cr, x + col * kSquare, y + row * kSquare, kSquare, kSquare);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

void drawThumbnail(cairo_t* cr, cairo_surface_t* image, double cellX, double cellY) {
  const double w = cairo_image_surface_get_width(image);
  const double h = cairo_image_surface_get_height(image);
  // The scale only shrinks images. A 300 x 100 image gets min(1, 0.5, 1.5) = 0.5 and shows at 150
  // x 50, while a 64 x 64 image stays at full size.
  const double scale = std::min(1.0, std::min(kThumbArea / w, kThumbArea / h));
  // The thumbnail is centred in the cell's width and in the 150 px area, 5 px below the cell top.
  // For 150 x 50 that puts it at cellX + 25 and cellY + 55.
  const double x = cellX + (kCellWidth - w * scale) / 2;
  const double y = cellY + kMargin / 2 + (kThumbArea - h * scale) / 2;
  drawCheckerboard(cr, x, y, w * scale, h * scale);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

// A red frame 120 x 100 px marks a cell whose image could not be shown.
void drawMissing(cairo_t* cr, double cellX, double cellY) {
  setColour(cr, palette::kAlertRed);
  cairo_set_line_width(cr, 3);
  cairo_rectangle(cr, cellX + 40, cellY + 30, kCellWidth - 80, kThumbArea - 50);
  cairo_stroke(cr);
}

void drawCaption(cairo_t* cr, const std::string& text, double cellX, double cellY) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_save(cr);
  // The clip keeps captions inside the strip below the thumbnail, so a long name is cut at the
  // cell's edge and does not run into its neighbour.
  cairo_rectangle(cr, cellX + 2, cellY + kThumbArea, kCellWidth - 4, kCellHeight - kThumbArea);
  cairo_clip(cr);
  // Text is centred in the cell. When it is wider than the cell, it starts 2 px in instead.
  const double x = cellX + std::max(2.0, (kCellWidth - extents.x_advance) / 2);
  setColour(cr, palette::kPaper);
  cairo_move_to(cr, x, cellY + kThumbArea + 18);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

}  // namespace

void writeContactSheet(const tGenContext& ctx, const std::filesystem::path& outPath) {
  const int count = static_cast<int>(ctx.imagesWritten.size());
  // At least one row is made, so an empty list still gives a 1600 x 220 sheet with the title.
  const int rows = std::max(1, (count + kColumns - 1) / kColumns);
  tSurface sheet = makeImageSurface(kColumns * kCellWidth, kTitleHeight + rows * kCellHeight);
  tCairo cr = makeCairo(sheet.get());
  setColour(cr.get(), palette::kNightDeep);
  cairo_paint(cr.get());

  cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr.get(), 18);
  setColour(cr.get(), palette::kAmber);
  cairo_move_to(cr.get(), kMargin, 27);
  const std::string title = "Quarrendel generated images: " + std::to_string(count);
  cairo_show_text(cr.get(), title.c_str());

  for (int i = 0; i < count; ++i) {
    const double cellX = (i % kColumns) * kCellWidth;
    // For example, image 9 lands in column 1, row 1, with its cell at (200, 220).
    const double cellY = kTitleHeight + (i / kColumns) * kCellHeight;
    const std::string& name = ctx.imagesWritten[static_cast<std::size_t>(i)];
    roundedRectPath(cr.get(), cellX + 3, cellY + 3, kCellWidth - 6, kCellHeight - 6, 6);
    setColour(cr.get(), palette::kNight);
    cairo_fill(cr.get());
    const std::vector<std::uint8_t> bytes = imageBytes(ctx, name);
    // PNG is tried first, and JPEG only when the PNG decode returns null.
    tSurface image = decodePng(bytes);
    if (!image) image = decodeJpeg(bytes);
    if (image)
      drawThumbnail(cr.get(), image.get(), cellX, cellY);
    else
      drawMissing(cr.get(), cellX, cellY);  // not found, or neither PNG nor JPEG
    drawCaption(cr.get(), name, cellX, cellY);
  }
  writeFileBytes(outPath, encodePng(sheet.get()));
}

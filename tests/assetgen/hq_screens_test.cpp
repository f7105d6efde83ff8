// The office and the police computer composed from the generated pictures the way their
// screens draw them (trophy wall blended in, fan, glows, boxes and buttons at their places),
// written to build/screenshots/ for a look, and checked where a player would notice a fault.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "art_rendered_images.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "tools/assetgen/art/art_text.h"
#include "tools/assetgen/art/png_encoder.h"
#include "tools/assetgen/core/palette.h"
#include "tools/assetgen/hq/hq_effects.h"
#include "tools/assetgen/hq/hq_layout.h"

// In the namespace under test rather than a using-directive, which would reach the files
// batched after this one.
namespace hqart {
namespace {

// Owns one cairo image surface loaded from a rendered picture and destroys it in its destructor;
// copying is deleted so that no two objects destroy the same surface.
struct tSurface {
  explicit tSurface(const std::string& path)
      : surface(cairo_image_surface_create_from_png(renderedArtFile(path).c_str())) {}
  ~tSurface() { cairo_surface_destroy(surface); }
  tSurface(const tSurface&) = delete;
  tSurface& operator=(const tSurface&) = delete;
  int width() const { return cairo_image_surface_get_width(surface); }
  int height() const { return cairo_image_surface_get_height(surface); }
  cairo_surface_t* surface;
};

// Part of `picture` (source rectangle sx, sy, w, h) placed with its top-left at (x, y) and scaled.
void drawPart(cairo_t* cr, const tSurface& picture, double sx, double sy, double w, double h, double x, double y,
              double scale, double alpha = 1, bool light = false) {
  // The save and restore keep the translate, scale, clip and any ADD operator local to this one
  // draw. The clip rectangle is set after scaling, so it is in source pixels. The source is
  // shifted by (-sx, -sy), which brings the chosen rectangle to the origin.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  cairo_set_source_surface(cr, picture.surface, -sx, -sy);
  // ADD brightens what is already on the canvas instead of covering it, as a glow or highlight
  // does.
  if (light) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}
void drawWhole(cairo_t* cr, const tSurface& picture, double x, double y, double scale, double alpha = 1,
               bool light = false) {
  drawPart(cr, picture, 0, 0, picture.width(), picture.height(), x, y, scale, alpha, light);
}
void drawFrame(cairo_t* cr, const tSurface& strip, int frame, int size, double cx, double cy, double scale,
               double alpha = 1, bool light = false) {
  // Frame i of a strip starts at column i * size and is centred on (cx, cy). For example, size 64
  // at scale 0.75 centred at x 442 puts its left edge at 442 - 24 = 418.
  drawPart(cr, strip, frame * size, 0, size, size, cx - size * scale / 2, cy - size * scale / 2, scale, alpha, light);
}

// The computer's nine-piece box: corners outside the rectangle, edges stretched 8 thick.
void drawBox(cairo_t* cr, const tSurface& strip, double x, double y, double w, double h, double alpha = 1,
             bool light = false) {
  // The strip holds nine p-square pieces in one row, numbered 0 to 8 in a 3 by 3 grid read by
  // rows. 0, 2, 6 and 8 are the corners, 1 and 7 the top and bottom edges, 3 and 5 the sides, and
  // 4 the middle.
  const int p = kBoxPiece;
  auto piece = [&](int frame, double px, double py, double pw, double ph) {
    cairo_save(cr);
    cairo_translate(cr, px, py);
    // Scaling by pw / p and ph / p stretches one p-square piece to pw by ph. The clip is set in
    // piece units after that scaling.
    cairo_scale(cr, pw / p, ph / p);
    cairo_rectangle(cr, 0, 0, p, p);
    cairo_clip(cr);
    cairo_set_source_surface(cr, strip.surface, -frame * p, 0);
    // Nearest sampling stops a stretched piece from blending in pixels of its neighbours along the
    // strip.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    if (light) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  };
  // The corners sit outside (x, y, w, h), so the rectangle is the inside. A box at (20, 102, 350,
  // 30) covers from 20 - p to 370 + p across.
  piece(0, x - p, y - p, p, p);
  piece(2, x + w, y - p, p, p);
  piece(6, x - p, y + h, p, p);
  piece(8, x + w, y + h, p, p);
  piece(1, x, y - p, w, p);
  piece(7, x, y + h, w, p);
  piece(3, x - p, y, p, h);
  piece(5, x + w, y, p, h);
  // The middle piece is stretched to fill w by h.
  piece(4, x, y, w, h);
}

void text(cairo_t* cr, const std::string& s, double x, double y, double size, tColour colour) {
  art::useTypeface(cr, art::tTypeface::sansBold, size);
  // The move sets where the baseline of the text starts, not its top-left corner.
  cairo_move_to(cr, x, y);
  setColour(cr, colour);
  cairo_show_text(cr, s.c_str());
}

// Award 4 with suffix "h" gives "graphics/hq/awards/4h.png". The callers here use "s" at an owned
// award's extra place, "" or "e" at a plaque place depending on ownership, and "h" for the new
// award's glow.
std::string awardPathFor(int award, const char* suffix) {
  return "graphics/hq/awards/" + std::to_string(award) + suffix + ".png";
}

// The office's effects library written where the game's loader can read it.
std::string writeLibrary() {
  // The process id in the name keeps test processes running at the same time from writing to the
  // same file. The caller removes the file once it has been loaded.
  const auto file = std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / ("hq_screen_" + std::to_string(getpid()) + ".eff");
  const std::vector<std::uint8_t> bytes = fx::buildEffectsLibrary(hqEffects());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return file.string();
}

std::filesystem::path screenshotFile(const std::string& name) {
  const auto folder = std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / "screenshots";
  // The screenshot folder is created on first use; an existing one is left as it is.
  std::filesystem::create_directories(folder);
  return folder / name;
}

void save(const art::tCanvas& screen, const std::string& name) {
  const std::vector<std::uint8_t> png = art::encodePng(screen, art::tBlackPixels::keep);
  std::ofstream(screenshotFile(name), std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// The pixel is read as 0xRRGGBB in its low 24 bits, and the result runs from 0 to 1. Pure white
// gives 1, and pure red gives 0.3.
double luminanceAt(const art::tCanvas& c, int x, int y) {
  const std::uint32_t p = c.pixel(x, y);
  return (0.3 * ((p >> 16) & 255) + 0.59 * ((p >> 8) & 255) + 0.11 * (p & 255)) / 255.0;
}

// A player who owns a handful of awards, one of them new, hovering over the monitor.
art::tCanvas composeOffice(const std::set<int>& owned, int newAward) {
  // The wall is built at picture size first and then painted onto the 800 by 600 screen scaled by
  // kScreenScale. That way the background, extras and plaques share one scaling.
  art::tCanvas office(kPictureWidth, kPictureHeight);
  cairo_t* oc = office.cr();
  drawWhole(oc, tSurface("graphics/hq/bkg.png"), 0, 0, 1);
  // Each temporary tSurface lives until the end of its full expression, which is long enough for
  // the draw.
  for (int i : owned) drawWhole(oc, tSurface(awardPathFor(i, "s")), extraPlace(i).x, extraPlace(i).y, 1);
  for (int i = 0; i < kAwardCount; ++i)
    drawWhole(oc, tSurface(awardPathFor(i, owned.count(i) ? "" : "e")), plaquePlace(i).x, plaquePlace(i).y, 1);
  // Flushing finishes the drawing on the office canvas before it is used as a source.
  cairo_surface_flush(office.surface());

  art::tCanvas screen(800, 600);
  cairo_t* cr = screen.cr();
  cairo_save(cr);
  cairo_scale(cr, kScreenScale, kScreenScale);
  cairo_set_source_surface(cr, office.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  drawWhole(cr, tSurface("graphics/hq/monitor.png"), kMonitorScreenX, kMonitorScreenY, 1, 1, true);
  const tSurface fan("graphics/hq/fan.png");
  // Each band b comes from the third window column (source x 2 * kFanWindowWidth). The bands are
  // stacked at x 600 starting at y 240, each placed kFanBandHeight * kScreenScale below the one
  // before.
  for (int b = 0; b < kFanFrames; ++b)
    drawPart(cr, fan, 2 * kFanWindowWidth, b * kFanBandHeight, kFanWindowWidth, kFanBandHeight, 600,
             240 + b * kFanBandHeight * kScreenScale, kScreenScale);
  // The cup's steam as the office's particle manager has it after its pre-run.
  SeedRandom(3);
  // Seeding before the manager and effect are made gives the same puffs, and so the same
  // screenshot, on every run.
  const auto manager = CreateParticleManager(kOfficeManagerParticles, 1);
  const std::string libraryFile = writeLibrary();
  TEffectPtr smoke = CopyEffect(LoadEffectsLibrary(libraryFile), "cupsmoke");
  std::filesystem::remove(libraryFile);
  // If the effect cannot be copied, the office is still composed, only without steam.
  if (smoke) {
    smoke->setPosition(float(kCupSmokeScreenX), float(kCupSmokeScreenY));
    manager->addEffect(smoke, 0, 250);
    manager->visitSprites(1, -1, [&](const tParticleSprite& s) {
      // The radius is half the sprite's scaled frame width, or half of 16 when it has no image. A
      // frame 32 wide at scaleX 0.5 gives r = 8. Each puff fades from the sprite's colour and
      // alpha at its centre to clear at r.
      const double r = 0.5 * s.scaleX * (s.image ? s.image->frame(0).width() : 16);
      cairo_pattern_t* puff = cairo_pattern_create_radial(s.x, s.y, 0, s.x, s.y, r);
      cairo_pattern_add_color_stop_rgba(puff, 0, s.red / 255.0, s.green / 255.0, s.blue / 255.0, s.alpha);
      cairo_pattern_add_color_stop_rgba(puff, 1, s.red / 255.0, s.green / 255.0, s.blue / 255.0, 0);
      cairo_set_source(cr, puff);
      art::circle(cr, s.x, s.y, r);
      cairo_fill(cr);
      cairo_pattern_destroy(puff);
    });
  }
  // Stand-ins for the two bars, to judge what they leave in view.
  cairo_rectangle(cr, 0, 0, 800, 42);
  // Both bar rectangles are filled together by the one fill that follows, the bottom one covering
  // rows 536 to 600.
  cairo_rectangle(cr, 0, 536, 800, 64);
  cairo_set_source_rgba(cr, 0.05, 0.08, 0.12, 0.85);
  cairo_fill(cr);
  const tSurface exitSign("graphics/hq/exit.png");
  // The exit sign is centred on (kExitScreenX, kExitScreenY) at its own size.
  drawWhole(cr, exitSign, kExitScreenX - exitSign.width() / 2.0, kExitScreenY - exitSign.height() / 2.0, 1);
  const tSurface glow(awardPathFor(newAward, "h"));
  // The new award's glow goes on its plaque place converted to screen pixels, added at half
  // strength.
  drawWhole(cr, glow, plaquePlace(newAward).x * kScreenScale, plaquePlace(newAward).y * kScreenScale, kScreenScale,
            0.5, true);
  // Flushing makes the canvas pixels reflect all the cairo drawing before the tests read them.
  cairo_surface_flush(screen.surface());
  return screen;
}

art::tCanvas composeComputer() {
  art::tCanvas screen(800, 600);
  cairo_t* cr = screen.cr();
  // The computer screen is drawn straight at screen size; there is no separate picture stage as
  // the office has.
  drawWhole(cr, tSurface("graphics/hq/computer.png"), 0, 0, kScreenScale);
  const tSurface border("graphics/hq/suspectpanelborder.png"), held("graphics/hq/heldclue.png"),
      glow("graphics/hq/suspectpanelhighlight.png"), frame("graphics/hq/frame.png");
  const tColour title{1, 1, 90 / 255.0}, white{1, 1, 1};
  text(cr, "POLICE COMPUTER", 132, 62, 22, title);
  text(cr, "Match the clues to rule the suspects out", 132, 80, 12, title);
  drawBox(cr, border, 20, 102, 350, 30);
  text(cr, "Crime: The harbour warehouse fire.", 28, 122, 12, white);
  drawBox(cr, border, 440, 102, 100, 30);
  text(cr, "$1500.00", 478, 122, 12, {80 / 255.0, 200 / 255.0, 80 / 255.0});
  drawBox(cr, border, 620, 102, 75, 30);
  text(cr, "3", 680, 122, 12, white);
  const tSurface icons("graphics/hq/infoicons.png");
  drawFrame(cr, icons, 1, 64, 442, 116, 0.75);
  drawFrame(cr, icons, 0, 64, 626, 116, 0.75);
  // There are five suspect rows 70 apart. Row 0's box is at (20, 142, 350, 60). Row 1 gets the
  // highlight box added over it, and row 3's name is grey.
  for (int i = 0; i < 5; ++i) {
    const double x = 50, y = 190 + 70 * i;
    drawBox(cr, border, x - 30, y - 48, 350, 60);
    if (i == 1) drawBox(cr, glow, x - 30, y - 48, 350, 60, 0.75, true);
    // The frame is placed so that its handle, scaled by 0.375, lands on (x, y).
    drawWhole(cr, frame, x - kPhotoHandleX * 0.375, y - kPhotoHandleY * 0.375, 0.375);
    text(cr, "Suspect " + std::to_string(i + 1), x + 35, y - 33, 12, i == 3 ? tColour{0.5, 0.5, 0.5} : white);
    text(cr, "Wears a hat.", x + 35, y - 4, 10, white);
  }
  // The right side has a detail panel with a caption strip at y 264. Below it is a clue panel with
  // three rows 33 apart from y 352, and a held clue drawn with its own strip at (300, 470).
  drawBox(cr, border, 390, 142, 390, 150);
  drawBox(cr, border, 395, 264, 380, 22);
  drawWhole(cr, frame, 440 - kPhotoHandleX * 0.5625, 215 - kPhotoHandleY * 0.5625, 0.5625);
  drawBox(cr, border, 390, 312, 390, 240);
  for (int k = 0; k < 3; ++k) drawBox(cr, border, 395, 352 + 33 * k, 380, 22);
  text(cr, "The culprit has red hair.", 400, 368, 11, white);
  drawBox(cr, held, 300, 470, 380, 22);
  text(cr, "The culprit is left-handed.", 305, 486, 11, white);
  const tSurface assign("graphics/hq/assignclues.png"), warrant("graphics/hq/warrant.png");
  // For both the assign button and the warrant, a plain frame is drawn first, then a highlight
  // frame is added over the same spot at half strength.
  drawFrame(cr, assign, 0, 64, 760, 330, 0.55);
  drawFrame(cr, assign, 1, 64, 760, 330, 0.55, 0.5, true);
  drawFrame(cr, warrant, 1, 64, 745, 510, 1);
  drawFrame(cr, warrant, 2, 64, 745, 510, 1, 0.5, true);
  const tSurface power("graphics/hq/comp_off.png");
  drawWhole(cr, power, 760 - power.width() / 2.0, 90 - power.height() / 2.0, 1);
  cairo_rectangle(cr, 0, 0, 800, 42);
  cairo_set_source_rgba(cr, 0.05, 0.08, 0.12, 0.85);
  cairo_fill(cr);
  cairo_surface_flush(screen.surface());
  return screen;
}

TEST(HqScreens, TheOfficeComposesWithItsTrophyWallAndReadsAsAPlayerSeesIt) {
  // Award 4 is both owned and the new one, so it also carries the glow.
  const std::set<int> owned = {0, 3, 4, 5, 11, 12, 17, 19};
  const art::tCanvas screen = composeOffice(owned, 4);
  save(screen, "hq_office.png");
  const TPixmap bareOffice = loadRenderedPicture("graphics/hq/bkg.png");
  // Won plaques stand out from the wall with their brass plates; empty places hardly do.
  for (int i = 0; i < kAwardCount; ++i) {
    const tPlace p = plaquePlace(i);
    double sum = 0;
    int count = 0;
    // The same rows 26 to 46 and columns 8 to width - 12 of each plaque are averaged twice: in
    // screen pixels on the composed screen, and in picture pixels on the bare background. With a
    // wall mean of 0.3, an owned plaque must exceed 0.5 and an empty place stay under 0.4.
    for (int y = int((p.y + 26) * kScreenScale); y < int((p.y + 46) * kScreenScale); ++y)
      for (int x = int((p.x + 8) * kScreenScale); x < int((p.x + plaqueDrawnWidth(i) - 12) * kScreenScale); ++x, ++count)
        sum += luminanceAt(screen, x, y);
    double wall = 0;
    int wallCount = 0;
    for (int y = p.y + 26; y < p.y + 46; ++y)
      for (int x = p.x + 8; x < p.x + plaqueDrawnWidth(i) - 12; ++x, ++wallCount) {
        const tPixel w = bareOffice.ReadPixel(x, y);
        wall += (0.3 * pixelRed(w) + 0.59 * pixelGreen(w) + 0.11 * pixelBlue(w)) / 255.0;
      }
    if (owned.count(i))
      EXPECT_GT(sum / count, wall / wallCount + 0.2) << i;
    else
      EXPECT_LT(sum / count, wall / wallCount + 0.1) << i;
  }
}

TEST(HqScreens, TheComputerComposesWithItsPanelsReadable) {
  const art::tCanvas screen = composeComputer();
  // The screenshot is written before the checks, so it is there to look at even when a check
  // fails.
  save(screen, "hq_computer.png");
  // Panel insides are dark enough for white text: the screen, not bright art, shows there.
  for (const auto& [x, y] : {std::pair{200, 170}, {600, 230}, {500, 450}, {300, 530}})
    EXPECT_LT(luminanceAt(screen, x, y), 0.25) << x << "," << y;
}

}  // namespace

}  // namespace hqart

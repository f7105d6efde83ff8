// The generator's runner, a whole step's determinism, and the contact sheet.
#include <gtest/gtest.h>

#include <cstdlib>

#include "test_support.h"
#include "tools/assetgen/core/contact_sheet.h"
#include "tools/assetgen/core/jpeg_output.h"
#include "tools/assetgen/core/image_output.h"
#include "tools/assetgen/core/palette.h"
#include "tools/assetgen/core/step_runner.h"
#include "tools/assetgen/sound/sound_output.h"

namespace {

// Registers steps for one test and removes them again.
class tScopedSteps {
 public:
  // Appends the steps to the global registry and remembers how many were added so the destructor
  // can take them off again.
  explicit tScopedSteps(std::vector<tGeneratorStep> steps) : count_(steps.size()) {
    for (auto& s : steps) generatorSteps().push_back(std::move(s));
  }
  // Truncating by count relies on these steps still being the last ones in the registry, so
  // nothing appended after them may outlive this object.
  ~tScopedSteps() { generatorSteps().resize(generatorSteps().size() - count_); }

 private:
  std::size_t count_;
};

tGenContext contextIn(const std::filesystem::path& dir) {
  tGenContext ctx;
  ctx.gameDir = dir;
  // This password must match the literal in the runner test's unzip command, or the extraction
  // there fails.
  ctx.archivePassword = "Qd7mRv2Lk9xTn4W";
  ctx.quick = true;
  ctx.threads = 2;
  return ctx;
}

TEST(GeneratorRunner, RunsStepsByOrderThenWritesBothArchives) {
  tTempDir dir("runner");
  std::vector<std::string> ran;
  // "late" is registered first with order 600 and "early" second with 100; the run must follow the
  // order numbers, not registration order.
  tScopedSteps steps({{"late", 600, [&](tGenContext& ctx) {
                         ran.push_back("late");
                         ctx.splashArchive.add("splash/a.txt", std::string("splash"));
                       }},
                      {"early", 100, [&](tGenContext& ctx) {
                         ran.push_back("early");
                         ctx.dataArchive.add("locale/locale.xml", std::string("<locale/>"));
                       }}});
  tGenContext ctx = contextIn(dir.path());
  runGenerator(ctx, {"early", "late"});
  EXPECT_EQ(ran, (std::vector<std::string>{"early", "late"}));
  // -o overwrites without asking, so both archives can be extracted into the same x folder.
  const std::string unzip = "unzip -qq -o -P Qd7mRv2Lk9xTn4W '";
  ASSERT_EQ(std::system((unzip + (dir.path() / "data/data.bin").string() + "' -d '" + (dir.path() / "x").string() +
                         "' > /dev/null 2>&1").c_str()), 0);
  ASSERT_EQ(std::system((unzip + (dir.path() / "data/splash.bin").string() + "' -d '" +
                         (dir.path() / "x").string() + "' > /dev/null 2>&1").c_str()), 0);
  // The stored entry must hold exactly the bytes the step added.
  EXPECT_EQ(readBytes(dir.path() / "x/locale/locale.xml"), std::vector<std::uint8_t>({'<', 'l', 'o', 'c', 'a', 'l', 'e', '/', '>'}));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "x/splash/a.txt"));
}

TEST(GeneratorRunner, ARunOfChosenStepsKeepsArchivesItDidNotFill) {
  tTempDir dir("runner_partial");
  tScopedSteps steps({{"fills", 100, [](tGenContext& ctx) { ctx.dataArchive.add("a.txt", std::string("a")); }},
                      {"loose", 300, [](tGenContext& ctx) { ctx.imagesWritten.push_back("x.png"); }}});
  tGenContext full = contextIn(dir.path());
  runGenerator(full, {"fills", "loose"});
  const std::vector<std::uint8_t> archive = readBytes(dir.path() / "data/data.bin");
  // More than 22 bytes shows the first run really filled data.bin with an entry.
  ASSERT_GT(archive.size(), 22u);
  tGenContext partial = contextIn(dir.path());
  // "loose" only records an image name and adds nothing to the data archive, so this run must
  // leave the earlier data.bin byte for byte as it was.
  runGenerator(partial, {"loose"});
  EXPECT_EQ(readBytes(dir.path() / "data/data.bin"), archive);
}

TEST(GeneratorRunner, NamesTheFailingStepAndRejectsUnknownNames) {
  tTempDir dir("runner_errors");
  tScopedSteps steps({{"broken", 100, [](tGenContext&) { throw std::runtime_error("no fonts"); }}});
  tGenContext ctx = contextIn(dir.path());
  try {
    runGenerator(ctx, {"broken"});
    // Reaching this line means runGenerator returned normally, which fails the test.
    FAIL() << "the step's failure must stop the run";
  } catch (const std::runtime_error& e) {
    // The runner's message must name the step and carry the step's own message.
    EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("no fonts"), std::string::npos);
  }
  // Reuses the same context; a name that no registered step has must throw before anything runs.
  EXPECT_THROW(runGenerator(ctx, {"no-such-step"}), std::runtime_error);
}

TEST(GeneratorSteps, TheSoundStepWritesTheSameBytesTwice) {
  tTempDir first("sounds_a"), second("sounds_b");
  tGenContext a = contextIn(first.path()), b = contextIn(second.path());
  // a keeps two threads, so the two outputs differ only in thread count.
  b.threads = 1;  // the thread count must not change a byte
  generateSounds(a);
  generateSounds(b);
  std::size_t compared = 0;
  // Only files in the first folder are compared, and counting them ensures an empty sound folder
  // cannot pass.
  for (const auto& item : std::filesystem::directory_iterator(first.path() / "sound")) {
    EXPECT_EQ(readBytes(item.path()), readBytes(second.path() / "sound" / item.path().filename()))
        << item.path().filename();
    ++compared;
  }
  EXPECT_GT(compared, 0u);
}

tSurface solidImage(int w, int h, tColour colour) {
  tSurface surface = makeImageSurface(w, h);
  tCairo cr = makeCairo(surface.get());
  setColour(cr.get(), colour);
  cairo_paint(cr.get());
  return surface;
}

// The colour at (x, y) of an ARGB32 surface, as 0xRRGGBB.
std::uint32_t rgbAt(cairo_surface_t* surface, int x, int y) {
  // Flushing makes cairo finish pending drawing before the raw pixel memory is read.
  cairo_surface_flush(surface);
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  // ARGB32 pixels are native-endian 32-bit words with alpha in the top byte, so masking keeps
  // 0xRRGGBB.
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
}

TEST(ContactSheet, ShowsEachImageFromTheFolderAndTheArchivesInItsCell) {
  tTempDir dir("contact_sheet");
  tGenContext ctx = contextIn(dir.path());
  // The entries go in this order: red, green, missing, blue, amber, absent; the sheet's eight
  // 200-pixel columns put entry i at centre x = 200i + 100.
  saveImage(ctx, solidImage(300, 100, palette::kSuitRed).get(), "graphics/red.png");
  addArchiveImage(ctx, ctx.splashArchive, solidImage(40, 80, palette::kSafeGreen).get(), "splash/green.png");
  ctx.imagesWritten.push_back("graphics/missing.png");
  saveJpeg(ctx, solidImage(120, 90, palette::kPoliceBlue).get(), "graphics/blue.jpg", 95);
  ctx.plainArchives["fx/test.eff"].add("amber.png", encodePng(solidImage(32, 32, palette::kAmber).get()));
  ctx.imagesWritten.push_back("fx/test.eff//amber.png");
  ctx.imagesWritten.push_back("fx/test.eff//absent.png");
  writeContactSheet(ctx, dir.path() / "sheet.png");

  tSurface sheet = decodePng(readBytes(dir.path() / "sheet.png"));
  ASSERT_TRUE(sheet);
  EXPECT_EQ(cairo_image_surface_get_width(sheet.get()), 8 * 200);
  // Cells are 200 x 180 under a 40 px title; each thumbnail is centred in the top 150 px.
  EXPECT_EQ(rgbAt(sheet.get(), 100, 40 + 80), 0xC0262Du);
  EXPECT_EQ(rgbAt(sheet.get(), 300, 40 + 80), 0x4F7F5Au);
  // The cell for the missing file must not show green carried over from its neighbour.
  EXPECT_NE(rgbAt(sheet.get(), 500, 40 + 80), 0x4F7F5Au);
  const std::uint32_t blue = rgbAt(sheet.get(), 700, 40 + 80);
  // The JPEG is lossy, so red and blue are checked only to within 6.
  EXPECT_NEAR(int(blue >> 16), 0x3C, 6);
  EXPECT_NEAR(int(blue & 0xFF), 0x9F, 6);
  EXPECT_EQ(rgbAt(sheet.get(), 900, 40 + 80), 0xF2B33Du);
  // An entry absent from the plain archive must not show the amber image from the cell before it.
  EXPECT_NE(rgbAt(sheet.get(), 1100, 40 + 80), 0xF2B33Du);
}

}  // namespace

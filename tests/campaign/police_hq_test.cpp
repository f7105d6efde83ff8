// Headquarters' pictures against the generated art: the trophy wall composed by award bits, the
// table read afresh on every rebuild, the fan's cut and turn, the glow on hovered and new plaques,
// and a missing or misshapen picture ending the game naming the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "campaign/award_plaques.h"
#include "campaign/hq_exit_button.h"
#include "campaign/hq_fan.h"
#include "campaign/police_hq.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "profiles/player_profile.h"
#include "shell/game_paths.h"

namespace {

namespace fs = std::filesystem;

// The generated game folder comes from the build as a macro. The tests skip when its office
// picture is absent.
const fs::path kGeneratedGameDir = QUARRENDEL_GAME_DIR;
// Converts plaque places in picture pixels to the cAward coordinates headquarters keeps: x 108
// becomes 84.375.
constexpr double kScale = 0.78125;
constexpr int kPlaqueWidth = 46, kPlaqueHeight = 58;

// A failed load records a failure naming the file and returns an empty pixmap, so later counts see
// zero visible pixels.
TPixmap gamePixmap(const std::string& file) {
  auto p = LoadPixmap((kGeneratedGameDir / file).string());
  EXPECT_TRUE(p) << file;
  return p ? *p : TPixmap();
}

// awardFile(11, "s") gives "graphics/hq/awards/11s.png". The tests use "" for an owned plaque and
// "e" for one not owned.
std::string awardFile(int award, const char* suffix) {
  return "graphics/hq/awards/" + std::to_string(award) + suffix + ".png";
}

// A pixel of the office picture as headquarters cut it into its twelve tiles.
tPixel officePixel(const tPoliceHQ& hq, int x, int y) {
  // Tiles are 256 pixels square, four to a row: pixel (300, 520) is frame 2 × 4 + 1 = 9 at (44,
  // 8).
  return hq.imgBackground->frame((y / 256) * 4 + x / 256).ReadPixel(x % 256, y % 256);
}

// A linear scan over every award's half-open plaque rectangle.
bool insideAPlaque(int x, int y) {
  for (int i = 0; i < awardplaques::kAwardCount; ++i) {
    const awardplaques::tPlace p = awardplaques::plaquePlace(i);
    if (x >= p.x && x < p.x + kPlaqueWidth && y >= p.y && y < p.y + kPlaqueHeight) return true;
  }
  return false;
}

// How many opaque pixels of picture placed at (x0, y0) the office shows unchanged, of how many
// could be seen (pixels under a plaque are left out when underPlaques is set).
struct tSeen {
  int same = 0, visible = 0;
};
// Only fully opaque picture pixels count, and they must match the office exactly, so any blending
// or offset shows up as a mismatch.
tSeen pictureSeen(const tPoliceHQ& hq, const TPixmap& picture, int x0, int y0, bool skipUnderPlaques) {
  tSeen seen;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const tPixel p = picture.ReadPixel(x, y);
      // Partly transparent pixels are skipped because the office shows a blend there, not the
      // picture's own value.
      if (pixelAlpha(p) != 255 || (skipUnderPlaques && insideAPlaque(x0 + x, y0 + y))) continue;
      ++seen.visible;
      if (officePixel(hq, x0 + x, y0 + y) == p) ++seen.same;
    }
  return seen;
}

class HeadquartersArt : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here leaves the test body unrun on builds without generated art.
    if (!fs::exists(kGeneratedGameDir / "graphics/hq/bkg.png")) GTEST_SKIP() << "the generated game folder is not built";
    SetDrivenClock(true, 3600);
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SetVirtualResolution(800, 600);
    // The global data path and player are saved here and restored in TearDown, so later tests see
    // their previous values.
    savedPath_ = dataPath;
    savedPlayer_ = currentPlayer;
    // Appending an empty component gives the folder a trailing separator.
    dataPath = (kGeneratedGameDir / "").string();
    currentPlayer = std::make_shared<tPlayerProfile>();
  }
  void TearDown() override {
    CloseDisplay();
    SetDrivenClock(false);
    dataPath = savedPath_;
    currentPlayer = savedPlayer_;
  }

  // Bit i of awards marks award i as owned. It must be set before loadBackground, which composes
  // the wall from it.
  static std::shared_ptr<tPoliceHQ> office(std::int64_t awards) {
    currentPlayer->awards = awards;
    auto hq = std::make_shared<tPoliceHQ>();
    hq->loadBackground();
    hq->loadHighlights();
    return hq;
  }

 private:
  std::string savedPath_;
  std::shared_ptr<tPlayerProfile> savedPlayer_;
};

TEST_F(HeadquartersArt, TheTrophyWallShowsAFilledPlaqueAndKeepsakeForEveryAwardOwned) {
  struct tCase {
    const char* name;
    std::int64_t awards;
  };
  // Bit 11 alone owns only award 11. The binary literal owns awards 0, 3, 4, 11, 17 and 19.
  const tCase cases[] = {{"none", 0}, {"case 1 plaque", std::int64_t(1) << 11}, {"several", 0b10100000100000011001}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto hq = office(c.awards);
    for (int i = 0; i < awardplaques::kAwardCount; ++i) {
      SCOPED_TRACE(i);
      const bool owned = (c.awards >> i) & 1;
      const awardplaques::tPlace plaque = awardplaques::plaquePlace(i);
      // Under-plaque pixels are not skipped here, because the plaque is itself the picture being
      // checked.
      const tSeen shown = pictureSeen(*hq, gamePixmap(awardFile(i, owned ? "" : "e")), plaque.x, plaque.y, false);
      EXPECT_GT(shown.visible, 0);
      EXPECT_EQ(shown.same, shown.visible);
      // The keepsake shows exactly when the award is owned; the bare office otherwise.
      const awardplaques::tPlace at = awardplaques::extraPlace(i);
      // A keepsake may lie partly under plaques, so those pixels are left out of its count.
      const tSeen keepsake = pictureSeen(*hq, gamePixmap(awardFile(i, "s")), at.x, at.y, true);
      ASSERT_GT(keepsake.visible, 0);
      if (owned) {
        EXPECT_EQ(keepsake.same, keepsake.visible);
      } else {
        // The bare office can match a keepsake pixel by chance, so the test asks only for under
        // half.
        EXPECT_LT(keepsake.same, keepsake.visible / 2);
      }
    }
  }
}

TEST_F(HeadquartersArt, TheCasePlaqueSitsWhereTheTableSays) {
  auto hq = office(std::int64_t(1) << 11);
  const TPixmap plaque = gamePixmap(awardFile(11, ""));
  const TPixmap keepsake = gamePixmap(awardFile(11, "s"));
  // (108, 169) is plaque 11's place in the picture. The checks below expect the scaled place, e.g.
  // award 19 at 436 × 0.78125 = 340.625.
  EXPECT_EQ(pictureSeen(*hq, plaque, 108, 169, false).same, pictureSeen(*hq, plaque, 108, 169, false).visible);
  const tSeen at = pictureSeen(*hq, keepsake, 138, 220, true);
  EXPECT_EQ(at.same, at.visible);
  EXPECT_DOUBLE_EQ(hq->cAward[11].x, 108 * kScale);
  EXPECT_DOUBLE_EQ(hq->cAward[11].y, 169 * kScale);
  EXPECT_DOUBLE_EQ(hq->cAward[19].x, 436 * kScale);
  EXPECT_DOUBLE_EQ(hq->cAward[19].y, 101 * kScale);
}

// The computer rebuilds the wall when it awards a plaque; the table is read from its first row
// again, so the places do not shrink a second time.
TEST_F(HeadquartersArt, ARebuildShowsAPlaqueJustWonAtTheSamePlace) {
  auto hq = office(0);
  // Copies the places before the second loadBackground so the two sets can be compared.
  const auto before = hq->cAward;
  currentPlayer->awards = std::int64_t(1) << 12;
  hq->loadBackground();
  for (int i = 0; i < awardplaques::kAwardCount; ++i) {
    EXPECT_DOUBLE_EQ(hq->cAward[i].x, before[i].x);
    EXPECT_DOUBLE_EQ(hq->cAward[i].y, before[i].y);
  }
  // (164, 169) is plaque 12's place in the picture.
  const tSeen won = pictureSeen(*hq, gamePixmap(awardFile(12, "")), 164, 169, false);
  EXPECT_EQ(won.same, won.visible);
}

TEST_F(HeadquartersArt, TheFanIsCutIntoFivePicturesOfFiveBandsAndShowsEachForTwoSteps) {
  tHQFan fan;
  EXPECT_EQ(fan.x, 600);
  EXPECT_EQ(fan.y, 240);
  const TPixmap strip = gamePixmap("graphics/hq/fan.png");
  for (int s = 0; s < tHQFan::PICTURES; ++s) {
    // Picture s is the strip's 256-pixel column s, and band b its 64-pixel row b.
    ASSERT_EQ(fan.image[s]->frameCount(), tHQFan::BANDS);
    for (int b = 0; b < tHQFan::BANDS; ++b) {
      const TPixmap& band = fan.image[s]->frame(b);
      ASSERT_EQ(band.width(), 256);
      ASSERT_EQ(band.height(), 64);
      // Sampling every 7th row and 5th column keeps the comparison short while still catching a
      // misplaced band.
      for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 256; x += 5) ASSERT_EQ(band.ReadPixel(x, y), strip.ReadPixel(s * 256 + x, b * 64 + y));
    }
  }
  std::string shown;
  // Traced over twelve updates: frame 0 shows once, then each frame shows for two updates, and the
  // frame wraps from 4 back to 0.
  for (int step = 0; step < 12; ++step) {
    fan.Update();
    shown += char('0' + int(fan.Frame));
  }
  EXPECT_EQ(shown, "011223344001");
}

// Glow pictures drawn additively on black: the sum of what they light tells the alpha.
double litSum(int x, int y, int w, int h) {
  const TPixmap shot = GrabBackBuffer(x, y, w, h);
  double sum = 0;
  for (int j = 0; j < shot.height(); ++j)
    for (int i = 0; i < shot.width(); ++i) {
      const tPixel p = shot.ReadPixel(i, j);
      // Alpha is ignored; the sum of the three colour channels measures how much light was added.
      sum += pixelRed(p) + pixelGreen(p) + pixelBlue(p);
    }
  return sum;
}

TEST_F(HeadquartersArt, AHoveredPlaqueGlowsAtThreeTenthsOrHalfWhenWonInTheLastLevel) {
  auto hq = office(std::int64_t(1) << 11);
  auto hoverGlow = [&](bool isNew) {
    // New awards are keyed by the award number as a string.
    currentPlayer->newAwards.clear();
    if (isNew) currentPlayer->newAwards["11"] = "11";
    // A black screen means only the glow lights any pixel.
    SetClsColour(0, 0, 0);
    Cls();
    hq->mouseOver = 11;
    hq->drawMouseOver();
    return litSum(0, 0, 800, 600);
  };
  const double plain = hoverGlow(false);
  const double isNew = hoverGlow(true);
  ASSERT_GT(plain, 0);
  // New and plain glows should light in the ratio 0.5 / 0.3 ≈ 1.667, within 0.08.
  EXPECT_NEAR(isNew / plain, 0.5 / 0.3, 0.08);

  Cls();
  // With no plaque hovered, nothing is drawn and the sum must be 0.
  hq->mouseOver = tPoliceHQ::NO_PLAQUE;
  hq->drawMouseOver();
  EXPECT_EQ(litSum(0, 0, 800, 600), 0);
}

TEST_F(HeadquartersArt, OnlyTheNewAwardsPulseAndKeysNamingNoPlaqueAreIgnored) {
  auto hq = office(0b111);
  // Only "2" is an owned plaque. "25", "-1" and "x" must draw nothing.
  currentPlayer->newAwards = {{"2", "2"}, {"25", "25"}, {"-1", "-1"}, {"x", "x"}};
  hq->newAwardAlpha = 0.5f;
  SetClsColour(0, 0, 0);
  Cls();
  hq->drawNewAwards();
  const int x = int(hq->cAward[2].x), y = int(hq->cAward[2].y);
  // The box starts one pixel early and is two pixels wider, to take in edge pixels of a fractional
  // placement: 46 × 0.78125 = 35.9375 gives 35 + 2 = 37.
  const int w = int(kPlaqueWidth * kScale) + 2, h = int(kPlaqueHeight * kScale) + 2;
  const double onPlaque = litSum(x - 1, y - 1, w, h);
  EXPECT_GT(onPlaque, 0);
  // The whole screen summing to the box's total shows nothing was lit outside plaque 2.
  EXPECT_EQ(litSum(0, 0, 800, 600), onPlaque);
}

// A scratch copy of the headquarters pictures in which one file is taken away or replaced.
class HeadquartersMissingArt : public HeadquartersArt {
 protected:
  void SetUp() override {
    HeadquartersArt::SetUp();
    // The base may have skipped; copying art then would fail on a folder that does not exist.
    if (IsSkipped()) return;
    // The process id in the name keeps parallel test runs from sharing a scratch folder.
    scratch_ = fs::temp_directory_path() / ("quarrendel_hq_art_" + std::to_string(::getpid()));
    fs::remove_all(scratch_);
    fs::create_directories(scratch_ / "graphics");
    fs::copy(kGeneratedGameDir / "graphics/hq", scratch_ / "graphics/hq", fs::copy_options::recursive);
    // Loads now read the scratch copy, so removing files there leaves the generated folder intact.
    dataPath = (scratch_ / "").string();
  }
  void TearDown() override {
    fs::remove_all(scratch_);
    HeadquartersArt::TearDown();
  }
  fs::path scratch_;
};

TEST_F(HeadquartersMissingArt, AMissingOrMisshapenPictureEndsTheGameNamingIt) {
  struct tCase {
    const char* file;
    const char* replacement;  // null: the file is removed
    std::function<void()> load;
  };
  auto background = [] { tPoliceHQ().loadBackground(); };
  auto highlights = [] { tPoliceHQ().loadHighlights(); };
  const tCase cases[] = {
      {"graphics/hq/bkg.png", nullptr, background},
      {"graphics/hq/awards/7.png", nullptr, background},
      {"graphics/hq/awards/0s.png", nullptr, background},
      {"graphics/hq/awards/19e.png", nullptr, background},
      {"graphics/hq/awards/3h.png", nullptr, highlights},
      {"graphics/hq/monitor.png", nullptr, highlights},
      {"graphics/hq/fan.png", nullptr, [] { tHQFan(); }},
      {"graphics/hq/exit.png", nullptr, [] {
         tPoliceHQ hq;
         tHQExitButton button(hq);
       }},
      // A picture of the wrong size would misplace the tiles and the fan's bands.
      {"graphics/hq/bkg.png", "graphics/hq/monitor.png", background},
      {"graphics/hq/fan.png", "graphics/hq/exit.png", [] { tHQFan(); }},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path target = scratch_ / c.file;
    const fs::path keep = scratch_ / "kept.png";
    // The file is kept aside so it can be put back, and each case starts from a complete set.
    fs::copy_file(target, keep, fs::copy_options::overwrite_existing);
    fs::remove(target);
    if (c.replacement) fs::copy_file(scratch_ / c.replacement, target);
    // EXPECT_EXIT runs the load in a child process and expects exit code 255 with stderr matching
    // the file name as a regular expression.
    EXPECT_EXIT(c.load(), ::testing::ExitedWithCode(255), c.file);
    fs::copy_file(keep, target, fs::copy_options::overwrite_existing);
  }
}

}  // namespace

// The top bar against the game's own globals (player, locale, screen, tick clock, ui font),
// drawn on the headless display and read back: titles, the cash colour and pulse, the rank
// meter's fill, the insignia per rank and the flash after a promotion.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/game_fonts.h"
#include "shell/game_paths.h"
#include "shell/locale.h"
#include "shell/top_hud.h"

namespace {

const std::filesystem::path GAME_DIR = QUARRENDEL_GAME_DIR;

constexpr const char* kLocaleXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<locale><strings>
  <string id="2005">Harbour map</string>
  <string id="2006">Scene at</string>
  <string id="2450">Headquarters</string>
  <string id="2456">Computer</string>
</strings></locale>)";

// pulseValue(speed 1) runs one degree per millisecond: a full glow at multiples of 360 ms,
// none half-way between.
constexpr int kPulsePeakMs = 3600;
constexpr int kPulseTroughMs = kPulsePeakMs + 180;

constexpr int kBgR = 20, kBgG = 20, kBgB = 30;
const tPixel kBackground = makePixel(255, kBgR, kBgG, kBgB);

// Meter art with one flat colour per frame, so a pixel tells which frame was drawn where.
constexpr tPixel kEmptyBar = makePixel(255, 80, 80, 80);
constexpr tPixel kFullBar = makePixel(255, 32, 192, 64);
tPixel insigniaColour(int rank) { return makePixel(255, 40 + 10 * rank, 100, 20 * rank); }

TImagePtr colourFrames(int w, int h, const std::vector<tPixel>& colours) {
  std::vector<TPixmap> frames;
  for (tPixel c : colours) frames.emplace_back(w, h, c);
  return CreateImageFromFrames(std::move(frames), 0);
}

TBitmapFontPtr generatedUiFont() {
  static TBitmapFontPtr font = LoadBitmapFont((GAME_DIR / "graphics/fonts/uifont.fmf").string());
  return font;
}

// The globals a test replaces, put back when it ends.
struct tSavedGlobals {
  int screen = currentScreen;
  std::shared_ptr<tPlayerProfile> player = currentPlayer;
  std::shared_ptr<tLocale> texts = locale;
  std::shared_ptr<TTickClock> clock = tickClock;
  TBitmapFontPtr font = uiFont;
  std::string path = dataPath;
  tRunningLevelLink* level = tPlayerProfile::runningLevel;
  ~tSavedGlobals() {
    currentScreen = screen;
    currentPlayer = player;
    locale = texts;
    tickClock = clock;
    uiFont = font;
    dataPath = path;
    tPlayerProfile::runningLevel = level;
  }
};

// A running level that only shows promotions on the bar, as the card level does.
class tFlashOnPromotion : public tRunningLevelLink {
 public:
  explicit tFlashOnPromotion(tRankometer& meter) : meter_(meter) {}
  void showPromotion() override { meter_.startFlasher(); }
  void showCashGoalReached() override {}
  void setPowerUpGauge(int, int, float) override {}

 private:
  tRankometer& meter_;
};

// Columns and rows of a rectangle that differ from the background.
struct tInk {
  int left = -1, right = -1, top = -1, bottom = -1;
  bool any() const { return left >= 0; }
};

tInk inkIn(const TPixmap& shot, int x0, int y0, int x1, int y1) {
  tInk ink;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      if (shot.ReadPixel(x, y) == kBackground) continue;
      if (!ink.any() || x < ink.left) ink.left = x;
      if (x > ink.right) ink.right = x;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
    }
  return ink;
}

// The reddest-brightest pixel of a rectangle: the face of drawn text.
tPixel brightestIn(const TPixmap& shot, int x0, int y0, int x1, int y1) {
  tPixel best = shot.ReadPixel(x0, y0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (pixelRed(shot.ReadPixel(x, y)) > pixelRed(best)) best = shot.ReadPixel(x, y);
  return best;
}

class TopHud : public ::testing::Test {
 protected:
  tSavedGlobals saved;
  std::shared_ptr<tTopHud> hud;

  void SetUp() override {
    ASSERT_TRUE(generatedUiFont()) << "the ui font is generated with the game folder: build everything first";
    SetDrivenClock(true, kPulsePeakMs);
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SetVirtualResolution(800, 600);
    dataPath = GAME_DIR.string() + "/";
    currentScreen = 2;
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->rank = 2;
    currentPlayer->rankProgress = 50;
    setCash(900, 1000);
    locale = std::make_shared<tLocale>(kLocaleXml);
    tickClock = std::make_shared<TTickClock>(10);
    uiFont = generatedUiFont();
    hud = tTopHud::Create(0);
    hud->sceneName = u"Dock Street";
  }
  void TearDown() override {
    CloseDisplay();
    SetDrivenClock(false);
  }

  static void setCash(int cash, int required) {
    currentPlayer->cash = cash;
    currentPlayer->_cashString = tPlayerProfile::getCashString(cash);
    currentPlayer->requiredCash = required;
  }

  void useFlatMeterArt() {
    std::vector<tPixel> insignia;
    for (int rank = 0; rank <= tRankometer::TOP_RANK; ++rank) insignia.push_back(insigniaColour(rank));
    hud->rankometer->imgInsignia = colourFrames(64, 64, insignia);
    SetImageHandle(hud->rankometer->imgInsignia, 30, 30);
    hud->rankometer->imgBar = colourFrames(128, 32, {kEmptyBar, kFullBar});
  }

  template <typename Draw>
  TPixmap shoot(Draw draw) {
    SetClsColour(kBgR, kBgG, kBgB);
    Cls();
    draw();
    return GrabBackBuffer(0, 0, 800, 600);
  }
  TPixmap shootText() {
    return shoot([&] { hud->drawHUDText(); });
  }
  TPixmap shootMeter() {
    return shoot([&] { hud->rankometer->Draw(); });
  }
};

TEST_F(TopHud, LoadsItsArtFromTheGameFolderWithTheMeterAlwaysAtTheTop) {
  hud = tTopHud::Create(300);
  EXPECT_EQ(hud->yPos, 300);
  ASSERT_TRUE(hud->IMG);
  EXPECT_EQ(hud->IMG->frameCount(), 13);
  EXPECT_EQ(hud->IMG->width(), 64);
  const tRankometer& meter = *hud->rankometer;
  EXPECT_EQ(std::make_pair(meter.x, meter.y), std::make_pair(40, 26));
  EXPECT_EQ(std::make_pair(meter.rkX, meter.rkY), std::make_pair(28, -20));
  ASSERT_TRUE(meter.imgInsignia);
  EXPECT_EQ(meter.imgInsignia->frameCount(), 7);
  EXPECT_EQ(std::make_pair(meter.imgInsignia->handleX(), meter.imgInsignia->handleY()), std::make_pair(30.f, 30.f));
  ASSERT_TRUE(meter.imgBar);
  EXPECT_EQ(meter.imgBar->frameCount(), 2);
  EXPECT_EQ(std::make_pair(meter.imgBar->width(), meter.imgBar->height()), std::make_pair(128, 32));
}

TEST_F(TopHud, TitleByScreenIsDrawnCentredOnTheBar) {
  struct {
    int screen;
    std::u16string title;
  } cases[] = {{2, u"Harbour map"}, {3, u"Scene at Dock Street"}, {4, u"Headquarters"}, {5, u"Computer"},
               {0, u""},            {1, u""},                      {7, u""},             {11, u""}};
  for (int yPos : {0, 200}) {
    hud->yPos = yPos;
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "screen " << c.screen << " bar at y " << yPos);
      currentScreen = c.screen;
      EXPECT_EQ(hud->title(), c.title);
      // The cash stays right of x 600, so this strip holds the title alone.
      const tInk ink = inkIn(shootText(), 150, 0, 600, 600);
      if (c.title.empty()) {
        EXPECT_FALSE(ink.any());
        continue;
      }
      ASSERT_TRUE(ink.any());
      EXPECT_NEAR((ink.left + ink.right) / 2.0, 400, 3);
      EXPECT_NEAR(ink.right - ink.left, uiFont->GetTxtWidth(c.title) * 0.4, 6);
      EXPECT_GE(ink.top, yPos + 12);
      EXPECT_LE(ink.bottom, yPos + 40);
    }
  }
}

TEST_F(TopHud, CashPulsesLightRedUntilTheGoalIsMetThenStaysWhite) {
  struct {
    int cash, required;
    bool pulsing;
  } cases[] = {{900, 1000, true}, {999, 1000, true}, {1000, 1000, false}, {250000, 1000, false}, {0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cash << " of " << c.required);
    setCash(c.cash, c.required);
    tPixel face[2];
    for (int i : {0, 1}) {
      SetDrivenClock(true, i == 0 ? kPulsePeakMs : kPulseTroughMs);
      hud->Update();
      const TPixmap shot = shootText();
      const tInk ink = inkIn(shot, 600, 0, 800, 60);
      ASSERT_TRUE(ink.any());
      // The face ends at x 704; the shadow hangs about 5 units further right.
      EXPECT_NEAR(ink.right, 706, 3) << "right-aligned at x 704";
      face[i] = brightestIn(shot, ink.left, ink.top, ink.right + 1, ink.bottom + 1);
    }
    if (c.pulsing) {
      EXPECT_GT(pixelRed(face[0]) - pixelGreen(face[0]), 90) << "light red at full glow";
      EXPECT_GT(pixelRed(face[0]), 230);
      EXPECT_LT(pixelRed(face[1]), pixelRed(face[0]) * 0.7) << "half as bright at the pulse's low";
      EXPECT_GT(pixelRed(face[1]), pixelRed(face[0]) * 0.4);
    } else {
      EXPECT_LT(std::abs(pixelRed(face[0]) - pixelGreen(face[0])), 12) << "the cream face, untinted";
      EXPECT_EQ(face[0], face[1]) << "no pulse once the goal is met";
    }
  }
}

TEST_F(TopHud, MeterFillFollowsRankProgressAndStaysWithinTheBar) {
  useFlatMeterArt();
  // The bar lies at (68, 6), 128 by 32; the insignia covers x 10 to 73.
  struct {
    float progress;
    int lastFilledX;  // -1: nothing filled
  } cases[] = {{50, 131},  {25, 99},  {0, -1},    {-20, -1}, {-0.5f, -1}, {100, 195},
               {150, 195}, {75, 163}, {12.5f, 83}, {std::numeric_limits<float>::quiet_NaN(), -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "progress " << c.progress);
    currentPlayer->rankProgress = c.progress;
    const TPixmap shot = shootMeter();
    for (int x = 76; x < 196; ++x) {
      const tPixel expected = x <= c.lastFilledX ? kFullBar : kEmptyBar;
      ASSERT_EQ(shot.ReadPixel(x, 20), expected) << "at x " << x;
    }
    EXPECT_EQ(shot.ReadPixel(196, 20), kBackground) << "nothing drawn right of the bar";
    EXPECT_EQ(shot.ReadPixel(150, 5), kBackground) << "nor above it";
  }
}

TEST_F(TopHud, InsigniaShowsTheRankAndTheTopRankHasNoBar) {
  useFlatMeterArt();
  struct {
    int rank;
    int frame;
    bool bar;
  } cases[] = {{0, 0, true},  {1, 1, true},  {2, 2, true},   {3, 3, true}, {4, 4, true},
               {5, 5, true},  {6, 6, false}, {-3, 0, true},  {9, 6, false}};  // the last two from a damaged file
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "rank " << c.rank);
    currentPlayer->rank = c.rank;
    const TPixmap shot = shootMeter();
    EXPECT_EQ(shot.ReadPixel(40, 26), insigniaColour(c.frame));
    EXPECT_EQ(shot.ReadPixel(11, -4 + 63), insigniaColour(c.frame)) << "handle (30, 30): the frame spans 10..73";
    EXPECT_EQ(shot.ReadPixel(9, 26), kBackground);
    EXPECT_EQ(shot.ReadPixel(150, 20), c.bar ? kEmptyBar : kBackground);
  }
}

TEST_F(TopHud, PromotionFlashesTheInsigniaForFiveSeconds) {
  useFlatMeterArt();
  tFlashOnPromotion level(*hud->rankometer);
  tPlayerProfile::runningLevel = &level;
  currentPlayer->rank = 0;
  currentPlayer->rankProgress = 99;
  AdvanceDrivenClock(1800);  // 18 ticks and five whole pulses: the glow is full again
  ASSERT_TRUE(currentPlayer->increaseRankValue(10));
  EXPECT_EQ(hud->rankometer->flasherStop, 18 + 50);
  hud->Update();
  const int red = pixelRed(insigniaColour(1));
  // Drawn once more in additive blending at the flasher's alpha, the insignia doubles.
  EXPECT_EQ(pixelRed(shootMeter().ReadPixel(40, 26)), 2 * red);
  AdvanceDrivenClock(180);  // the glow's low: no light added
  hud->Update();
  EXPECT_EQ(pixelRed(shootMeter().ReadPixel(40, 26)), red);
  AdvanceDrivenClock(180);  // full glow again
  hud->Update();
  tickClock->SetTicks(67);
  EXPECT_EQ(pixelRed(shootMeter().ReadPixel(40, 26)), 2 * red) << "still flashing at tick 67";
  tickClock->SetTicks(68);
  EXPECT_EQ(pixelRed(shootMeter().ReadPixel(40, 26)), red) << "over at tick 68, five seconds on";
  tickClock->SetTicks(30);
  hud->rankometer->flasherStop = 0;  // a retry ends the flash at once
  EXPECT_EQ(pixelRed(shootMeter().ReadPixel(40, 26)), red);
}

TEST_F(TopHud, WholeBarOverADarkBackground) {
  currentScreen = 3;
  hud->Update();
  const TPixmap half = shoot([&] { hud->Draw(); });
  ASSERT_TRUE(SaveScreenshot((std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / "top_hud.png").string()));
  // The bar's body covers the top of the screen from edge to edge.
  for (int x : {0, 230, 400, 640, 799}) EXPECT_NE(half.ReadPixel(x, 3), kBackground) << "x " << x;
  // The generated filled frame shows over the left half of the bar only.
  currentPlayer->rankProgress = 0;
  const TPixmap empty = shoot([&] { hud->Draw(); });
  EXPECT_NE(half.ReadPixel(68 + 32, 20), empty.ReadPixel(68 + 32, 20));
  EXPECT_EQ(half.ReadPixel(68 + 96, 20), empty.ReadPixel(68 + 96, 20));
}

}  // namespace

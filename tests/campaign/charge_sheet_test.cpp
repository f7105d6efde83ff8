// The charge sheet run headless in the generated game after the real start-up: warrant against
// closed case, the animation's step counts, the felon's grey portrait, the verdict's fixed width,
// continuing early, the pause, a composition that ignores the back buffer's old content, and
// screenshots of both verdicts under build/screenshots/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "app/game_main.h"
#include "campaign/charge_sheet.h"
#include "campaign/crime_handler.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/current_screen.h"
#include "shell/draw_routines.h"
#include "shell/game_clock.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"
#include "shell/music_handler.h"
#include "shell/sound_handler.h"
#include "support/game_folder.h"
#include "support/picture_folder.h"
#include "support/screen_stepper.h"

namespace {

constexpr int kContinueButton = 3630;
constexpr int kPauseResumeButton = 1124;
// Frames after which a run that has not ended is cut short as stuck.
constexpr int kFrameLimit = 2000;

int channelGap(tPixel a, tPixel b) {
  return std::max({std::abs(pixelRed(a) - pixelRed(b)), std::abs(pixelGreen(a) - pixelGreen(b)),
                   std::abs(pixelBlue(a) - pixelBlue(b))});
}
bool isGrey(tPixel p, int tolerance) {
  return std::abs(pixelRed(p) - pixelGreen(p)) <= tolerance && std::abs(pixelGreen(p) - pixelBlue(p)) <= tolerance;
}
// Text is black at 0.65 on the cream paper; the ledger lines stay lighter than this.
bool isInk(tPixel p) { return pixelRed(p) < 190 && pixelGreen(p) < 190 && pixelBlue(p) < 190; }
bool isVerdictRed(tPixel p) { return pixelRed(p) > pixelGreen(p) + 60 && pixelRed(p) > pixelBlue(p) + 60; }

// The lowest row of the composed sheet between two rows that holds written ink.
int lowestInkRow(const TPixmap& sheet, int fromRow, int toRow) {
  int lowest = -1;
  for (int y = fromRow; y < toRow; ++y)
    for (int x = 70; x < 440; ++x)
      if (isInk(sheet.ReadPixel(x, y))) lowest = y;
  return lowest;
}

class ChargeSheetScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!generatedGameExists()) return;
    game = new tScratchGame();
    game->enter();
    runStartUp();
  }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }

  void SetUp() override {
    if (!game) GTEST_SKIP() << "the generated game folder is not built";
    savedStrings = locale->map;
    gui->GUI_RESET();
    felon = std::make_shared<tCharacterProfile>();
    felon->firstname = u"Ada";
    felon->surname = u"Quillfeather";
    felon->gender = 1;
    felon->age = 27;
    felon->features.skinColor = 1;
    felon->features.hairColor = 2;
    felon->features.eyeColor = 1;
    felon->features.hairStyle = 3;
    felon->image = crimeHandler->characterImageCreator->createCharacterImage(*felon);
    colourPortrait = felon->image;
    crimeHandler->lastFelon = felon;
    crimeHandler->lastCrimeString = u"stealing the lighthouse keeper's brass telescope";
    crimeHandler->wasLastFelonConvicted = 1;
  }
  void TearDown() override {
    if (!game) return;
    locale->map = savedStrings;
    chargeSheet.reset();
    currentScreen = 0;
  }

  // runChargeSheet with the script looking at the running sheet once per frame.
  int runSheet(const std::function<void(tChargeSheet&, int frame)>& script) {
    tFrameStepper stepper;
    stepper.everyFrame = [&] {
      if (!chargeSheet) return;
      if (stepper.frames > kFrameLimit) {
        ADD_FAILURE() << "the charge sheet did not end";
        chargeSheet->requestClose(0);
        return;
      }
      script(*chargeSheet, stepper.frames);
    };
    return runChargeSheet();
  }

  static void clickContinue() {
    const auto spot = gadgetSpot(kContinueButton);
    ASSERT_TRUE(spot) << "the continue button can be clicked";
    clickAt(*spot);
  }

  inline static tScratchGame* game = nullptr;
  std::map<std::string, std::u16string> savedStrings;
  tCharacterProfilePtr felon;
  TImagePtr colourPortrait;
};

TEST_F(ChargeSheetScreen, AWarrantChargesTheFelonAndAClosedCaseAddsTheSecondParagraph) {
  struct tCase {
    std::uint8_t convicted;
    int verdictId;
    const char* track;
    const char* screenshot;
  };
  const tCase cases[] = {{1, 3071, "charged.ogg", "chargesheet_charged"}, {0, 3072, "closed.ogg", "chargesheet_closed"}};
  int inkEnds[2] = {};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.track);
    crimeHandler->wasLastFelonConvicted = c.convicted;
    const auto sheet = tChargeSheet::Create(c.convicted);
    EXPECT_EQ(sheet->stampTextWidth, float(newsBodyFont->GetTxtWidth(locale->fetch(c.verdictId))));
    ASSERT_TRUE(sheet->imgChargeSheet);
    inkEnds[c.convicted] = lowestInkRow(sheet->imgChargeSheet->frame(0), 310, 410);

    std::string trackWhileShown;
    bool verdictSeen = false, shotTaken = false, stampShotTaken = false;
    const int result = runSheet([&](tChargeSheet& running, int) {
      trackWhileShown = musicHandler::currentTrack();
      if (running.Status == tChargeSheet::STAMP_LIFTING && running.stampHeight >= 0.5f && !stampShotTaken) {
        keepScreenshot(std::string(c.screenshot) + "_stamp_lifting");
        stampShotTaken = true;
      }
      if (running.Status != tChargeSheet::DONE || shotTaken) return;
      // The frame drawn once the stamp has gone: the verdict alone on the sheet.
      keepScreenshot(c.screenshot);
      const TPixmap shot = GrabBackBuffer(0, 0, GetDisplayWidth(), GetDisplayHeight());
      for (int y = 300; y < 450 && !verdictSeen; ++y)
        for (int x = 380; x < 640; ++x) verdictSeen = verdictSeen || isVerdictRed(shot.ReadPixel(x, y));
      shotTaken = true;
      clickContinue();
    });
    EXPECT_EQ(result, 0) << "continue leads on to the next case";
    EXPECT_EQ(trackWhileShown, c.track);
    EXPECT_TRUE(shotTaken);
    EXPECT_TRUE(verdictSeen) << "the red verdict shows on the sheet";
  }
  EXPECT_GT(inkEnds[0], inkEnds[1] + 20) << "the closed case's second paragraph runs further down";
  EXPECT_GT(inkEnds[1], 316) << "the charge is written";
}

// Each state's count of steps, as the sheet, the stamp and its press move.
TEST_F(ChargeSheetScreen, TheAnimationTakesItsStepsStateByState) {
  const auto sheet = tChargeSheet::Create(1);
  tickClock->SetTicks(0);
  sheet->_slideAt = 15;
  tickClock->SetTicks(14);
  for (int i = 0; i < 100; ++i) sheet->Update();
  EXPECT_EQ(sheet->Status, tChargeSheet::WAITING) << "nothing moves before the slide tick";
  EXPECT_EQ(sheet->yOffset, tChargeSheet::kOffScreenOffset);
  tickClock->SetTicks(15);

  // A state's block also runs in the step that leaves it, so a state lasts the steps that end in
  // it plus one.
  std::map<int, int> stepsEndingIn;
  std::vector<int> statesSeen;
  int sheetMoves = 0;
  for (int step = 0; step < 400 && sheet->Status != tChargeSheet::DONE; ++step) {
    const float y = sheet->yOffset;
    sheet->Update();
    ++stepsEndingIn[sheet->Status];
    sheetMoves += sheet->yOffset != y;
    if (statesSeen.empty() || statesSeen.back() != sheet->Status) statesSeen.push_back(sheet->Status);
  }
  EXPECT_EQ(statesSeen, (std::vector<int>{1, 3, 4, 5, 6, 7}));
  const std::pair<int, int> stepsPerState[] = {{1, 65}, {3, 31}, {4, 10}, {5, 20}, {6, 44}};
  for (auto [state, steps] : stepsPerState) EXPECT_EQ(stepsEndingIn[state] + 1, steps) << "state " << state;
  EXPECT_EQ(sheetMoves, 65);
  EXPECT_EQ(sheet->yOffset, 0.0f);
  EXPECT_EQ(sheet->stampYOffset, tChargeSheet::kOffScreenOffset);
  EXPECT_EQ(sheet->stampHeight, 1.0f);
}

TEST_F(ChargeSheetScreen, TheFelonsPortraitTurnsGreyOnTheSheetAndStaysGrey) {
  const auto sheet = tChargeSheet::Create(1);
  ASSERT_NE(felon->image, colourPortrait) << "the felon's picture is replaced";
  const TPixmap& colour = colourPortrait->frame(0);
  const TPixmap& grey = felon->image->frame(0);
  EXPECT_EQ(felon->image->handleX(), 64.0f);
  EXPECT_EQ(felon->image->handleY(), 128.0f);
  const TPixmap& composed = sheet->imgChargeSheet->frame(0);
  int colouredBefore = 0, checked = 0;
  for (int py = 4; py < 124; py += 3)
    for (int px = 4; px < 124; px += 3) {
      ASSERT_TRUE(isGrey(grey.ReadPixel(px, py), 0)) << px << "," << py;
      bool solid = true;
      for (int d = -3; d <= 3; ++d) solid = solid && pixelAlpha(colour.ReadPixel(px + d, py)) == 255 &&
                                            pixelAlpha(colour.ReadPixel(px, py + d)) == 255;
      if (!solid) continue;
      ++checked;
      colouredBefore += !isGrey(colour.ReadPixel(px, py), 15);
      const tPixel onSheet = composed.ReadPixel(int(139 + (px - 64) * 0.95f), int(250 + (py - 128) * 0.95f));
      EXPECT_TRUE(isGrey(onSheet, 4)) << "on the sheet at portrait pixel " << px << "," << py;
    }
  EXPECT_GT(checked, 100);
  EXPECT_GT(colouredBefore, 20) << "the portrait had colour to lose";

  // The next showing of this felon starts from the grey picture.
  const TImagePtr greyPicture = felon->image;
  tChargeSheet::Create(0);
  for (int py = 0; py < 128; py += 5)
    for (int px = 0; px < 128; px += 5) ASSERT_TRUE(isGrey(felon->image->frame(0).ReadPixel(px, py), 0));
  EXPECT_EQ(crimeHandler->lastFelon->image, felon->image);
}

// The horizontal extent of red verdict pixels drawn by drawStampImage alone, in virtual units.
struct tVerdictExtent {
  float left = 0, right = 0;
  int redPixels = 0;
};
tVerdictExtent drawnVerdict(tChargeSheet& sheet) {
  setDrawState(EBlend::SOLID, 255, 255, 255, 0, 1, 1, 1);
  DrawRect(0, 0, 800, 600);
  sheet.drawStampImage();
  const TPixmap shot = GrabBackBuffer(0, 0, GetDisplayWidth(), GetDisplayHeight());
  const float toVirtual = 800.0f / float(GetDisplayWidth());
  tVerdictExtent extent{1e9f, -1e9f, 0};
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const tPixel p = shot.ReadPixel(x, y);
      if (pixelGreen(p) > 200) continue;  // white, or the faintest rim of a letter
      ++extent.redPixels;
      extent.left = std::min(extent.left, float(x) * toVirtual);
      extent.right = std::max(extent.right, float(x + 1) * toVirtual);
    }
  return extent;
}

TEST_F(ChargeSheetScreen, TheVerdictIsStretchedTo220PixelsWhateverItsLength) {
  for (const char16_t* verdict : {u"NO", u"CHARGED", u"CASE CLOSED WITHOUT A WARRANT, PENDING FURTHER ENQUIRIES"}) {
    SCOPED_TRACE(std::string(verdict, verdict + std::char_traits<char16_t>::length(verdict)));
    locale->map["3071"] = verdict;
    const auto sheet = tChargeSheet::Create(1);
    sheet->Status = tChargeSheet::STAMP_LIFTING;
    const tVerdictExtent extent = drawnVerdict(*sheet);
    ASSERT_GT(extent.redPixels, 0);
    // The measured width includes the letters' side bearings, so the ink is a little narrower.
    EXPECT_NEAR(extent.right - extent.left, 220.0f, 14.0f);
    EXPECT_NEAR((extent.left + extent.right) / 2, 400.0f, 6.0f) << "centred on the sheet";
  }
}

// An empty verdict has no width to stretch to 220 pixels; the drawing state must not be left
// with an endless scale for whatever is drawn next.
TEST_F(ChargeSheetScreen, AnEmptyVerdictDrawsNoVerdict) {
  locale->map["3071"] = u"";
  const auto sheet = tChargeSheet::Create(1);
  EXPECT_EQ(sheet->stampTextWidth, 0.0f);
  sheet->Status = tChargeSheet::DONE;
  EXPECT_EQ(drawnVerdict(*sheet).redPixels, 0);
  EXPECT_TRUE(std::isfinite(GetDrawScaleX()));
  EXPECT_TRUE(std::isfinite(GetDrawScaleY()));
}

TEST_F(ChargeSheetScreen, ContinuingWhileTheSheetSlidesEndsTheScreenWithoutTheStamp) {
  int clickedAt = -1, lastStatus = -1, slideChannel = -1, stampChannelUsed = 0;
  const int result = runSheet([&](tChargeSheet& running, int frame) {
    lastStatus = running.Status;
    if (running.Status == tChargeSheet::SLIDING && clickedAt < 0 && running.yOffset < 400) {
      slideChannel = running.audio->chanPtr;
      clickContinue();
      clickedAt = frame;
    }
    if (clickedAt >= 0 && running.audio->chanPtr != slideChannel) ++stampChannelUsed;
  });
  EXPECT_EQ(result, 0);
  ASSERT_GE(clickedAt, 0);
  EXPECT_EQ(lastStatus, tChargeSheet::SLIDING) << "the screen ended before the stamp came in";
  EXPECT_EQ(slideChannel, 1) << "the slide played on the first channel";
  EXPECT_EQ(stampChannelUsed, 0) << "no further sound played";
}

// The whole run for comparison: the stamp's sound takes the next channel when it presses.
TEST_F(ChargeSheetScreen, TheStampSoundsAsItPresses) {
  int channelAtPress = -1, channelBefore = -1, slideStartTick = -1;
  const int result = runSheet([&](tChargeSheet& running, int) {
    if (running.Status == tChargeSheet::SLIDING && slideStartTick < 0) slideStartTick = tickClock->Ticks();
    if (running.Status == tChargeSheet::STAMP_PRESSING) channelBefore = running.audio->chanPtr;
    if (running.Status >= tChargeSheet::STAMP_LIFTING && channelAtPress < 0) channelAtPress = running.audio->chanPtr;
    if (running.Status == tChargeSheet::DONE && !running.continueClicked) clickContinue();
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(slideStartTick, 15) << "the sheet waits 1.5 seconds of game clock";
  EXPECT_EQ(channelBefore, 1);
  EXPECT_EQ(channelAtPress, 0);
}

// A close request of the window pauses the sheet under the pause page; resuming goes on where
// it stopped, with the game clock as it was.
TEST_F(ChargeSheetScreen, APauseFreezesTheSheetAndTheGameClock) {
  enum { SLIDE, PAUSED, RESUMED } phase = SLIDE;
  int pausedFrames = 0, ticksAtPause = -1;
  float yAtPause = 0;
  bool movedWhilePaused = false, resumedWithTicks = false, movedAfter = false;
  const int result = runSheet([&](tChargeSheet& running, int) {
    switch (phase) {
      case SLIDE:
        if (running.Status == tChargeSheet::SLIDING && running.yOffset < 300) {
          ScriptCloseRequest();
          phase = PAUSED;
        }
        break;
      case PAUSED:
        if (!running.isPaused()) return;
        if (pausedFrames == 0) {
          yAtPause = running.yOffset;
          ticksAtPause = running.paused._timerPausedAt;
        }
        movedWhilePaused = movedWhilePaused || running.yOffset != yAtPause;
        if (++pausedFrames == 80) {
          EXPECT_TRUE(gui->isPageVisible(PAGE_PAUSE_MENU));
          const auto spot = gadgetSpot(kPauseResumeButton);
          ASSERT_TRUE(spot);
          clickAt(*spot);
          phase = RESUMED;
        }
        break;
      case RESUMED:
        if (running.isPaused()) return;
        if (!resumedWithTicks) resumedWithTicks = tickClock->Ticks() - ticksAtPause <= 1;
        movedAfter = movedAfter || running.yOffset != yAtPause;
        if (running.Status == tChargeSheet::DONE && !running.continueClicked) clickContinue();
        break;
    }
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(pausedFrames, 80);
  EXPECT_FALSE(movedWhilePaused);
  EXPECT_TRUE(resumedWithTicks) << "the game clock picks up where it stopped";
  EXPECT_TRUE(movedAfter);
}

TEST_F(ChargeSheetScreen, LeavingForTheMenuReturnsOneUnderTheDimmedSheet) {
  bool asked = false;
  const int result = runSheet([&](tChargeSheet& running, int) {
    if (asked || running.Status != tChargeSheet::STAMP_COMING) return;
    tScreenHooks* hooks = runningScreenHooks();
    ASSERT_TRUE(hooks && hooks->requestClose);
    hooks->requestClose(1);
    asked = true;
  });
  EXPECT_TRUE(asked);
  EXPECT_EQ(result, 1);
}

// What the back buffer held before must not show through the sheet, even where its picture is
// see-through; a missing desk and stamp are simply not drawn.
TEST_F(ChargeSheetScreen, TheComposedSheetIgnoresWhatTheBackBufferHeld) {
  tPictureFolder folder;
  TPixmap holed(512, 512, makePixel(255, 240, 230, 210));
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x)
      if ((x / 32 + y / 32) % 2) holed.WritePixel(x, y, 0);
  folder.write("graphics/chargesheet/chargesheet.png", holed);

  auto composeOver = [](bool noise) {
    SetVirtualResolution(800, 600);
    SeedRandom(99);
    for (int y = 0; y < 600; y += 15)
      for (int x = 0; x < 800; x += 15) {
        if (noise) setDrawState(EBlend::SOLID, RandomInt(0, 255), RandomInt(0, 255), RandomInt(0, 255), 0, 1, 1, 1);
        else setDrawState(EBlend::SOLID, 0, 0, 0, 0, 1, 1, 1);
        DrawRect(float(x), float(y), 15, 15);
      }
    return tChargeSheet::Create(1);
  };
  const auto overNoise = composeOver(true);
  const auto overBlack = composeOver(false);
  EXPECT_FALSE(overNoise->background);
  EXPECT_FALSE(overNoise->imgStamp);
  const TPixmap& a = overNoise->imgChargeSheet->frame(0);
  const TPixmap& b = overBlack->imgChargeSheet->frame(0);
  int worst = 0;
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) worst = std::max(worst, channelGap(a.ReadPixel(x, y), b.ReadPixel(x, y)));
  EXPECT_LE(worst, 2);
  // Drawn with the missing pictures, the screen still draws.
  overNoise->Status = tChargeSheet::DONE;
  overNoise->drawScreen();
}

// Nothing is drawn into a minimised window, so a sheet made then would grab an old picture; it
// is composed at the first frame that shows instead.
TEST_F(ChargeSheetScreen, ASheetMadeWhileTheWindowShowsNothingIsComposedOnceItShows) {
  const auto reference = tChargeSheet::Create(1);
  SeedRandom(7);
  for (int y = 0; y < 600; y += 20)
    for (int x = 0; x < 800; x += 20) {
      setDrawState(EBlend::SOLID, RandomInt(0, 255), RandomInt(0, 255), RandomInt(0, 255), 0, 1, 1, 1);
      DrawRect(float(x), float(y), 20, 20);
    }
  (void)GrabBackBuffer(0, 0, 1, 1);  // the noise is now what the back buffer holds

  ScriptMinimise(true);
  PollSystem();
  ASSERT_TRUE(IsWindowShowingNothing());
  const auto hidden = tChargeSheet::Create(1);
  ScriptMinimise(false);
  PollSystem();
  ASSERT_FALSE(IsWindowShowingNothing());
  Cls();
  hidden->drawScreen();

  const TPixmap& a = hidden->imgChargeSheet->frame(0);
  const TPixmap& b = reference->imgChargeSheet->frame(0);
  ASSERT_EQ(a.width(), b.width());
  ASSERT_EQ(a.height(), b.height());
  int worst = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) worst = std::max(worst, channelGap(a.ReadPixel(x, y), b.ReadPixel(x, y)));
  EXPECT_LE(worst, 2);
  EXPECT_EQ(hidden->x, 400);
  EXPECT_EQ(hidden->y, 300);
}

// The sheet grabbed from the back buffer: see-through side columns and first and last rows,
// handle at the centre.
TEST_F(ChargeSheetScreen, TheComposedSheetHasItsTransparentBorder) {
  const auto sheet = tChargeSheet::Create(1);
  const TPixmap& p = sheet->imgChargeSheet->frame(0);
  ASSERT_EQ(p.width(), 512);
  ASSERT_EQ(p.height(), 512);
  EXPECT_EQ(sheet->imgChargeSheet->handleX(), 256.0f);
  EXPECT_EQ(sheet->imgChargeSheet->handleY(), 256.0f);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      const bool border = x < 64 || x >= 448 || y == 0 || y == 511;
      ASSERT_EQ(pixelAlpha(p.ReadPixel(x, y)), border ? 0 : 255) << x << "," << y;
    }
  EXPECT_EQ(sheet->x, 400);
  EXPECT_EQ(sheet->y, 300);
  EXPECT_EQ(GetVirtualWidth(), 800.0f);
  EXPECT_EQ(GetVirtualHeight(), 600.0f);
}

}  // namespace

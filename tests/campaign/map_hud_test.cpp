// The map's bottom bar on the headless display: where its parts sit, when each button answers,
// the click icon that moves the ticker on, and the bar drawn with the generated art (saved as
// build/screenshots/map_hud.png).
#include <filesystem>

#include "gui/gui.h"
#include "gui/help_system.h"
#include "shell/tooltip.h"

#include "map_hud_fixture.h"

namespace {

// Bit flags for the result given to tMapHud::Create, combined with |; kResultComplete alone gives
// the plain bar, and with all four set the ticker starts with two messages remaining.
constexpr int kResultComplete = 1, kResultPromoted = 0x20, kResultStageUnlock = 0x08, kResultClue = 0x10;
// The bar's top edge, from which the other parts hang: with 536 the click icon's y is 536 + 42 =
// 578 and the ticker's y is 536 + 36 = 572, the same offsets the bar made at y 300 shows (342 and
// 336).
constexpr int kBarY = 536;
// Button x positions and a y inside the bar; the hover cases show the magnifier still answering 26
// pixels to its left at y 560 but not 40 to its right, and nothing at y 530, above the bar's top
// at 536.
constexpr float kMapPinX = 595, kMagnifierX = 708, kButtonY = 570;

class MapHud : public MapHudWorld {
 protected:
  // Replaced by each makeHud call, so a test can rebuild the bar with other results.
  std::shared_ptr<tMapHud> hud;

  void makeHud(int result) { hud = tMapHud::Create(kBarY, result, links); }

  // One step of the map: the buttons first, then the bar.
  void stepAt(float x, float y, bool click) {
    ScriptMouseMove(x, y);
    // The click flag is set after the pointer moves, so clickCheck sees this step's position and
    // this step's button state together.
    clicked = click;
    hud->clickCheck();
    hud->Update();
  }
  void typeToTheEnd() {
    // Calls updateVisibleChars until charsUpdating drops to 0; the 1000 cap makes a ticker that
    // never finishes fail the assert below instead of hanging the run.
    for (int i = 0; i < 1000 && hud->messageQueue->charsUpdating; ++i) hud->messageQueue->updateVisibleChars();
    ASSERT_EQ(hud->messageQueue->charsUpdating, 0);
  }
};

TEST_F(MapHud, PartsSitWhereTheMapPutsThem) {
  makeHud(kResultComplete);
  // makeHud passes kBarY, so yPos is the value given to Create, unchanged.
  EXPECT_EQ(hud->yPos, 536);
  EXPECT_EQ(std::make_pair(hud->xClick, hud->yClick), std::make_pair(535, 578));
  EXPECT_EQ(std::make_pair(hud->messageQueue->x, hud->messageQueue->y), std::make_pair(155, 572));
  EXPECT_EQ(std::make_pair(hud->mapPinX, hud->magGlassX), std::make_pair(595, 708));
  EXPECT_FLOAT_EQ(hud->messageQueue->scale, 0.3f);
  // ASSERT rather than EXPECT: the frame and handle checks below dereference all three images, so
  // a missing one ends the test here.
  ASSERT_TRUE(hud->IMG && hud->imgClick && hud->imgHover) << "the bar's art is generated with the game folder";
  EXPECT_EQ(hud->IMG->frameCount(), 13);
  EXPECT_EQ(hud->imgClick->frameCount(), 3);
  // The click icon's handle sits 16 in from each side; the drawing test's icon box, 519 to 551 by
  // 562 to 594, is (535, 578) less and plus 16.
  EXPECT_EQ(std::make_pair(hud->imgClick->handleX(), hud->imgClick->handleY()), std::make_pair(16.f, 16.f));
  EXPECT_EQ(std::make_pair(hud->imgHover->handleX(), hud->imgHover->handleY()), std::make_pair(32.f, 64.f));
  // Made higher up, everything moves with it.
  hud = tMapHud::Create(300, kResultComplete, links);
  EXPECT_EQ(hud->yClick, 342);
  EXPECT_EQ(hud->messageQueue->y, 336);
}

TEST_F(MapHud, TheMapPinAnswersOnlyAtHeadquartersAndTheMagnifierOnTheMapToo) {
  makeHud(kResultComplete);
  // Each case sets a screen and pointer and expects the hover index (0 none, 1 map pin, 2
  // magnifier) and the tooltip header it leaves: the pin answers only on screen 4, the magnifier
  // on 2 and 4 but not on 3 or 5.
  struct {
    int screen;
    float x, y;
    int hover;
    std::u16string tip;
  } cases[] = {
      {2, kMapPinX, kButtonY, 0, u""},          {4, kMapPinX, kButtonY, 1, u"2010"},
      {2, kMagnifierX, kButtonY, 2, u"2011"},   {4, kMagnifierX, kButtonY, 2, u"2011"},
      {3, kMagnifierX, kButtonY, 0, u""},       {5, kMagnifierX, kButtonY, 0, u""},
      {4, 646, kButtonY, 0, u""},               {4, 760, kButtonY, 0, u""},
      {4, kMapPinX, 530, 0, u""},               {2, kMagnifierX - 26, 560, 2, u"2011"},
      {2, kMagnifierX + 40, kButtonY, 0, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << c.screen << " at " << c.x << "," << c.y);
    currentScreen = c.screen;
    // Cleared before each case so a tip left by an earlier case can't pass for one set by this
    // hover.
    toolTipHeader.clear();
    ScriptMouseMove(c.x, c.y);
    // updateHover alone, without clickCheck, so no case here can play a sound or request a screen.
    hud->updateHover();
    EXPECT_EQ(hud->hover, c.hover);
    EXPECT_EQ(toolTipHeader, c.tip);
  }
}

TEST_F(MapHud, ButtonsRequestTheirScreenOnceWithTheirSounds) {
  makeHud(kResultComplete);
  // Each case gives the screen, whether a click is down, the backToMap and toComputer flags
  // already set, and the log one clickCheck must leave: a sound line then the request, or nothing;
  // the magnifier at headquarters requests the computer with no sound.
  struct {
    const char* name;
    int screen;
    float x;
    bool click, leaving, requested;
    std::vector<std::string> log;
  } cases[] = {
      {"map pin at headquarters", 4, kMapPinX, true, false, false, {"hq play hq_exit", "requestMap"}},
      {"map pin while already leaving", 4, kMapPinX, true, true, false, {}},
      {"map pin without a click", 4, kMapPinX, false, false, false, {}},
      {"map pin on the map", 2, kMapPinX, true, false, false, {}},
      {"magnifier on the map", 2, kMagnifierX, true, false, false, {"map play map_enterhq", "requestComputer"}},
      {"magnifier at headquarters", 4, kMagnifierX, true, false, false, {"requestComputer"}},
      {"magnifier when the computer is already asked for", 2, kMagnifierX, true, false, true, {}},
      {"magnifier without a click", 2, kMagnifierX, false, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    currentScreen = c.screen;
    // Both flags are reset per case, so whatever one case leaves in them can't change the next.
    backToMap = c.leaving;
    toComputer = c.requested;
    hud->messageQueue->Clear(1);  // no ticker sounds in the log
    ScriptMouseMove(c.x, kButtonY);
    // The hover is refreshed before the click so clickCheck answers for the button under this
    // case's pointer; the map pin on screen 2 gets hover 0 and so logs nothing.
    hud->updateHover();
    clicked = c.click;
    // Cleared after the ticker is emptied and the hover set, so the log holds only what clickCheck
    // itself does.
    log.clear();
    hud->clickCheck();
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(MapHud, TheHeadquartersExitSoundVariesItsRateAndVolume) {
  makeHud(kResultComplete);
  currentScreen = 4;
  ScriptMouseMove(kMapPinX, kButtonY);
  hud->updateHover();
  clicked = true;
  // Both bounds start outside the 0.8 to 1.0 range so the first sample replaces each of them.
  float lowestRate = 2, highestRate = 0;
  for (int i = 0; i < 200; ++i) {
    hud->clickCheck();
    ASSERT_GE(lastRate, 0.8f);
    ASSERT_LE(lastRate, 1.0f);
    ASSERT_GE(lastVolume, 0.5f);
    ASSERT_LE(lastVolume, 1.0f);
    lowestRate = std::min(lowestRate, lastRate);
    highestRate = std::max(highestRate, lastRate);
  }
  // A spread over 0.1 across 200 plays shows the rate is drawn anew each time rather than fixed at
  // one value in the range.
  EXPECT_GT(highestRate - lowestRate, 0.1f);
}

TEST_F(MapHud, TheClickIconMovesOnOnlyOnceTypingHasEndedAndDisappearsWithTheLastMessage) {
  setClickableScenes(4, 2);
  makeHud(kResultComplete | kResultPromoted | kResultStageUnlock | kResultClue);
  // Taken from the bar itself, so the clicks below land on the icon wherever Create put it.
  const float iconX = float(hud->xClick), iconY = float(hud->yClick);
  EXPECT_EQ(hud->messageQueue->messagesRemaining, 2);
  // While the promotion is still typing a click on the icon does nothing.
  stepAt(iconX, iconY, true);
  // charsUpdating still 1: the first message is typing, which is why the click on the icon left
  // the front message at 2422.
  ASSERT_EQ(hud->messageQueue->charsUpdating, 1);
  EXPECT_EQ(shownAndWaitingIds(*hud->messageQueue).front(), 2422);
  typeToTheEnd();
  // A click beside the icon, or a pointer on it without a click, does nothing either.
  stepAt(iconX + 40, iconY, true);
  stepAt(iconX, iconY, false);
  EXPECT_EQ(shownAndWaitingIds(*hud->messageQueue).front(), 2422);
  // With typing done a click on the icon moves on: the front is now 2432 with two more behind it,
  // and messagesRemaining drops from 2 to 1.
  stepAt(iconX, iconY, true);
  EXPECT_EQ(shownAndWaitingIds(*hud->messageQueue), (std::vector<int>{2432, 2421, 2420}));
  EXPECT_EQ(hud->messageQueue->messagesRemaining, 1);
  typeToTheEnd();
  // Each later click, once typing has ended, takes one more message off the front, 2432 and then
  // 2421, until only 2420 is left.
  stepAt(iconX, iconY, true);
  typeToTheEnd();
  stepAt(iconX, iconY, true);
  EXPECT_EQ(shownAndWaitingIds(*hud->messageQueue), std::vector<int>{2420});
  typeToTheEnd();
  // Nothing waits: the icon is gone and clicks where it was change nothing.
  stepAt(iconX, iconY, true);
  EXPECT_EQ(shownAndWaitingIds(*hud->messageQueue), std::vector<int>{2420});
  EXPECT_EQ(hud->messageQueue->charsUpdating, 0);
}

TEST_F(MapHud, TheIconBlinksThreeTicksOnThreeOff) {
  makeHud(kResultComplete);
  // The table is (tick / 3) % 2: tick 4 gives 1 and tick 6 gives 0.
  const int expected[] = {0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1};
  for (int tick = 0; tick < 12; ++tick) {
    // The shared tick clock drives the blink, so setting it on each pass steps the icon one tick
    // at a time without waiting.
    tickClock->SetTicks(tick);
    hud->updateClick();
    EXPECT_EQ(hud->_clickFrame, expected[tick]) << "tick " << tick;
  }
}

// The bar over a plain backdrop, and what differs from it where each part is drawn.
class MapHudDrawing : public MapHud {
 protected:
  // The backdrop's 70, 70, 100 passes neither whiteish (all channels over 200) nor darkInk (all
  // under 60), so any pixel those tests count was drawn by the bar.
  static constexpr int kBgR = 70, kBgG = 70, kBgB = 100;
  // Clears to the backdrop before drawing so every shot starts from the same pixels and two shots
  // can be compared pixel by pixel.
  TPixmap shoot() {
    SetClsColour(kBgR, kBgG, kBgB);
    Cls();
    hud->Draw();
    return GrabBackBuffer(0, 0, 800, 600);
  }
  // Counts the pixels passing test in the half-open box x0 to x1 - 1 by y0 to y1 - 1; differing
  // uses the same bounds.
  static int pixelsWhere(const TPixmap& shot, int x0, int y0, int x1, int y1, bool (*test)(tPixel)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(shot.ReadPixel(x, y));
    return n;
  }
  static bool whiteish(tPixel p) { return pixelRed(p) > 200 && pixelGreen(p) > 200 && pixelBlue(p) > 200; }
  static bool darkInk(tPixel p) { return pixelRed(p) < 60 && pixelGreen(p) < 60 && pixelBlue(p) < 60; }
  static int differing(const TPixmap& a, const TPixmap& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += a.ReadPixel(x, y) != b.ReadPixel(x, y);
    return n;
  }
};

// The day is drawn in plain black, every layer of the ui font in one colour: at the plate's
// scale an 8 must keep both its counters open to the paper, not close into a blot.
TEST_F(MapHudDrawing, TheDaysDigitsKeepTheirCountersOpenOnThePlate) {
  // An 8 has two counters, one above the other, which the check below looks for in each half of
  // the ink.
  currentPlayer->currentDay = 8;
  locale = std::make_shared<tLocale>(localeXml(R"(<string id="2003">Day</string>)"));
  makeHud(kResultComplete);
  const TPixmap shot = shoot();
  // The bounds start inverted, so a plate with no ink leaves right - left at -801 and fails the
  // assert below.
  int left = 800, right = -1, top = 600, bottom = -1;
  // The plate's paper, above its lower rim.
  for (int y = 566; y < 587; ++y)
    for (int x = 30; x < 66; ++x)
      if (darkInk(shot.ReadPixel(x, y))) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  // More than 3 pixels wide, so a stray dot alone doesn't pass as a drawn day.
  ASSERT_GT(right - left, 3) << "no day drawn";
  // A counter: on some row, a pixel well lighter than the ink with ink on both sides of it.
  const auto counterIn = [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      // Paper here means a channel sum over 300, well above ink's highest possible 177, so blended
      // edge pixels between them count as neither.
      bool inkBefore = false, paperAfterInk = false;
      for (int x = left; x <= right; ++x) {
        const tPixel p = shot.ReadPixel(x, y);
        if (darkInk(p)) {
          // Ink found again after paper on the same row closes a counter: ink, a lighter gap, then
          // ink.
          if (paperAfterInk) return true;
          inkBefore = true;
        } else if (inkBefore && pixelRed(p) + pixelGreen(p) + pixelBlue(p) > 300) {
          paperAfterInk = true;
        }
      }
    }
    return false;
  };
  // The upper search covers top to middle - 1 and the lower middle to bottom, so each counter must
  // show in its own half.
  const int middle = (top + bottom) / 2;
  EXPECT_TRUE(counterIn(top, middle)) << "the upper counter";
  EXPECT_TRUE(counterIn(middle, bottom + 1)) << "the lower counter";
}

TEST_F(MapHudDrawing, TheBarShowsDayCountsTickerAndIconWhereTheyBelong) {
  currentPlayer->currentDay = 7;
  currentPlayer->clueCount = 5;
  setClickableScenes(3, 2);
  locale = std::make_shared<tLocale>(localeXml(
      R"(<string id="2003">Day</string><string id="2432">Two new scenes have opened on the map.</string>)"));
  makeHud(kResultComplete | kResultStageUnlock);
  // The same shot with clickableSceneCount at 0, restored afterwards, so comparing it with full
  // shows only what the count changes.
  const TPixmap bare = [&] {
    const int scenes = crimeScenes->clickableSceneCount;
    crimeScenes->clickableSceneCount = 0;
    TPixmap shot = shoot();
    crimeScenes->clickableSceneCount = scenes;
    return shot;
  }();
  const TPixmap full = shoot();
  // Nothing typed yet; the counts differ from a zero count only in their boxes.
  EXPECT_GT(differing(bare, full, 630, 560, 662, 600), 10);
  // Everything left of x 630 is identical, so the count touches no other part of the bar.
  EXPECT_EQ(differing(bare, full, 0, 0, 630, 600), 0);
  EXPECT_GT(pixelsWhere(full, 36, 572, 62, 596, darkInk), 15) << "the day in black on the plate";
  EXPECT_GT(pixelsWhere(full, 750, 571, 772, 595, whiteish), 10) << "the clues held";
  // A copy taken before any typing, the baseline for the typed shots and for the band between
  // ticker and icon.
  const TPixmap typedNone = full;
  // Ten updateVisibleChars calls, and then finishTyping, give a partial and a complete line to
  // compare.
  for (int i = 0; i < 10; ++i) hud->messageQueue->updateVisibleChars();
  const TPixmap typedTen = shoot();
  hud->messageQueue->finishTyping();
  const TPixmap typedAll = shoot();
  const int ten = pixelsWhere(typedTen, 150, 550, 515, 600, whiteish);
  const int all = pixelsWhere(typedAll, 150, 550, 515, 600, whiteish);
  // No white pixels before typing: the ticker draws only characters already made visible.
  EXPECT_EQ(pixelsWhere(typedNone, 150, 550, 515, 600, whiteish), 0);
  EXPECT_GT(ten, 20);
  // More than twice the ten-character count, so finishTyping showed well over ten characters.
  EXPECT_GT(all, ten * 2);
  // The ticker stays inside its panel, left of the icon.
  EXPECT_EQ(differing(typedAll, typedNone, 515, 550, 519, 600), 0);
  EXPECT_EQ(differing(typedAll, typedNone, 0, 0, 150, 600), 0);

  // After the last message is taken the icon is gone.
  hud->messageQueue->nextMessage();
  hud->messageQueue->finishTyping();
  const TPixmap lastShown = shoot();
  // Putting the current message back in List makes one message wait, which is all that differs
  // between the two shots.
  hud->messageQueue->List.push_back(hud->messageQueue->currentMessage);
  const TPixmap oneWaiting = shoot();
  // The box is (535, 578) plus and minus 16, the click icon's place and handle, and nothing left
  // of it changes.
  EXPECT_GT(differing(lastShown, oneWaiting, 519, 562, 551, 594), 50);
  EXPECT_EQ(differing(lastShown, oneWaiting, 0, 0, 519, 600), 0);
  // Emptied again so the hover shot below compares with lastShown, which had no icon.
  hud->messageQueue->List.clear();

  // The hovered magnifier lights up and only it.
  currentScreen = 2;
  ScriptMouseMove(kMagnifierX, kButtonY);
  hud->updateHover();
  ASSERT_EQ(hud->hover, 2);
  const TPixmap lit = shoot();
  EXPECT_GT(differing(lastShown, lit, 680, 545, 736, 595), 500);
  // Nothing left of 676 differs, so the map pin at 595 stays unlit.
  EXPECT_EQ(differing(lastShown, lit, 0, 0, 676, 600), 0);

  const std::filesystem::path folder = std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  // A locale with text for 2422, the message shown first when all four results are set.
  locale = std::make_shared<tLocale>(localeXml(
      R"(<string id="2003">Day</string><string id="2422">Promoted! The chief has noticed your work, and there is )"
      R"(new equipment on your desk.</string>)"));
  setClickableScenes(4, 2);
  makeHud(kResultComplete | kResultPromoted | kResultStageUnlock | kResultClue);
  // Seventy visible-character steps leave the promotion part typed in the saved picture.
  for (int i = 0; i < 70; ++i) hud->messageQueue->updateVisibleChars();
  // Screen 4 with the pointer on the map pin lights the pin in the saved picture.
  currentScreen = 4;
  ScriptMouseMove(kMapPinX, kButtonY);
  hud->updateHover();
  SetClsColour(kBgR, kBgG, kBgB);
  Cls();
  hud->Draw();
  ASSERT_TRUE(SaveScreenshot((folder / "map_hud.png").string()));
}

}  // namespace

namespace {

TEST(MapHudLinks, GameServicesAreSafeBeforeTheGameHasMadeThemAndKeepTheMapsOwnLinks) {
  const auto savedGui = gui;
  const auto savedHelp = helpSystem;
  const auto savedTip = toolTip;
  // With the three global services reset, each link from withGameServices is called below with
  // nothing behind it; each call must return without failing, and leftClick reports no click.
  gui.reset();
  helpSystem.reset();
  toolTip.reset();
  int requests = 0;
  tMapHudLinks mapOwn;
  // A link set beforehand must survive withGameServices: requestMap still reaches this counter
  // exactly once.
  mapOwn.requestMap = [&] { ++requests; };
  const tMapHudLinks links = mapOwn.withGameServices();
  EXPECT_FALSE(links.leftClick());
  links.fireHelpEvent(1001);
  links.setToolTip(u"2011", u"");
  links.requestMap();
  EXPECT_EQ(requests, 1);
  // Restored so later tests in the run see the services they had.
  gui = savedGui;
  helpSystem = savedHelp;
  toolTip = savedTip;
}

}  // namespace

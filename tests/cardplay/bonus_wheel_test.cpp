// The prize wheel: its segments, opening and closing, the stop and how far the wheel runs on,
// each segment's prize and box, the token that opens it, and paying the prize once it closes.
#include <gtest/gtest.h>

#include <set>

#include "mechanics_fixture.h"
#include "shell/locale.h"

namespace {

std::string localeWithPrizeTexts() {
  std::string xml = R"(<locale><strings>
    <string id="2507">Prize wheel</string><string id="2508">Find a token</string>
    <string id="2801">Stop</string><string id="2802">Close</string>
    <string id="2805">You win</string><string id="2806">You lose</string><string id="2807">dollars</string>
    <string id="2808">card</string><string id="2809">cards</string>)";
  for (int k = 0; k < 12; ++k) {
    const int id = 2815 + k;
    xml += "<string id=\"" + std::to_string(id) + "\">Seg" + std::to_string(k) + "</string>";
    for (int j = 1; j <= 3; ++j) {
      xml += "<string id=\"" + std::to_string(id * 10 + j) + "\">line" + std::to_string(j) + "</string>";
    }
  }
  return xml + "</strings></locale>";
}

// The wheel's middle: frame 2 (the stop button's shape) the upper half, frame 3 (close) the
// lower half of a 128 by 128 square centred on the wheel.
TImagePtr wheelButtons() {
  std::vector<TPixmap> frames;
  for (int f = 0; f < 4; ++f) {
    // Starts fully transparent; only the filled rows below become opaque grey.
    TPixmap p(128, 128, 0);
    for (int y = 0; y < 128; ++y) {
      const bool upper = y < 64;
      // Frames 0 and 1 fill the whole square, while frames 2 and 3 fill only one half, so the stop
      // and close hit areas split at the wheel's centre line.
      if ((f == 2 && upper) || (f == 3 && !upper) || f < 2) {
        for (int x = 0; x < 128; ++x) p.WritePixel(x, y, makePixel(255, 90, 90, 90));
      }
    }
    frames.push_back(p);
  }
  TImagePtr image = CreateImageFromFrames(std::move(frames));
  CentreImageHandle(image);
  return image;
}

class BonusWheelTest : public MechanicsTest {
 protected:
  // Captured at construction and restored in TearDown, after the base teardown has run.
  std::shared_ptr<tLocale> savedLocale = locale;
  std::shared_ptr<tCardGraphics> savedGraphics = cardGraphics;

  // The locale and graphics are installed before the base SetUp. Several tests call SetUp again to
  // start each case from a fresh table.
  void SetUp() override {
    locale = std::make_shared<tLocale>(localeWithPrizeTexts());
    auto g = std::make_shared<tCardGraphics>();
    g->imgWheelButtons = wheelButtons();
    g->imgFrame = solidStrip(1, 300, 300, true);
    cardGraphics = g;
    MechanicsTest::SetUp();
    rowOfCards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11);
    for (int v = 1; v <= 5; ++v) putBase(v, 3);
    icon().IMG = solidStrip(2, 64, 64, true);
  }
  void TearDown() override {
    MechanicsTest::TearDown();
    locale = savedLocale;
    cardGraphics = savedGraphics;
  }

  tBonusWheelIcon& icon() { return *hud->bonusWheel; }

  void openWheel() {
    wheel->Show();
    // Twenty updates are exactly what opening takes from Show, as the open/close test pins.
    for (int i = 0; i < 20; ++i) wheel->Update();
    ASSERT_EQ(wheel->State, WHEEL_OPEN);
  }

  // One click at a point, read by the wheel's update (hover) and click check.
  void clickAt(float x, float y) {
    ScriptMouseMove(x, y);
    wheel->Update();
    // The click flag is raised only around clickCheck and then cleared, so later updates don't see
    // a held button.
    click = true;
    wheel->clickCheck();
    click = false;
  }

  // Stops a wheel standing on segment k on the next update.
  void settleOn(int k) {
    wheel->State = WHEEL_OPEN;
    // k × 30 is segment k's centre. With _lastSeg already k, no click sound is played.
    wheel->angle = float(k * 30);
    wheel->_lastSeg = k;
    wheel->spinState = SPIN_SLOWING;
    // A speed of 0.01 less a decel of 0.05 drops to 0 or below on the next update, so that update
    // stops the wheel and pays segment k.
    wheel->speed = 0.01f;
    wheel->decel = 0.05f;
    wheel->Update();
  }
};

TEST_F(BonusWheelTest, SegmentsCoverThirtyDegreesAroundTheirCentres) {
  const std::pair<float, int> cases[] = {{0, 0},       {14.99f, 0}, {15, 1},     {44.99f, 1}, {45, 2},
                                         {180, 6},     {194.99f, 6}, {195, 7},   {344.99f, 11}, {345, 0},
                                         {359.99f, 0}};
  // Boundaries lie at 15 + 30k. For 194.99, (194.99 + 15) / 30 = 6.99, which floors to 6, while
  // 195 gives 7. From 345 upward the value wraps back to segment 0.
  for (const auto& [angle, segment] : cases) EXPECT_EQ(wheelSegmentAt(angle), segment) << angle;
  for (int k = 0; k < 12; ++k) EXPECT_EQ(wheelSegmentAt(float(30 * k)), k);
}

TEST_F(BonusWheelTest, ShowStartsOnASegmentCentreAtFullSpeed) {
  struct {
    std::uint32_t seed;
    int startTime;
    int ticks;
    std::int64_t pausedAt;
  } cases[] = {{5, -1, 50, 0}, {6, 40, 100, 60}, {7, 0, 0, 0}};
  for (const auto& c : cases) {
    SetUp();
    stats()._startTime = c.startTime;
    tickCount = c.ticks;
    SeedRandom(c.seed);
    wheel->Show();
    // Show's first draw after seeding is the start segment, 0 to 11, which lands the wheel on that
    // segment's centre.
    EXPECT_EQ(wheel->angle, float(tReplay(c.seed).integer(0, 11) * 30));
    EXPECT_EQ(wheel->State, WHEEL_OPENING);
    EXPECT_EQ(wheel->speed, 10.0f);
    EXPECT_EQ(wheel->spinState, SPIN_FULL);
    EXPECT_EQ(wheel->blurAlpha, 1.0f);
    EXPECT_EQ(wheel->Alpha, 0.0f);
    EXPECT_EQ(wheel->pausedAt, c.pausedAt);
    EXPECT_EQ(log.soundNames(), (std::vector<std::string>{"bonus_open", "bonus_open_2"}));
    EXPECT_FALSE(table->bonusWheelResting());
  }
}

TEST_F(BonusWheelTest, OpensAndClosesInTwentyStepsEach) {
  wheel->Show();
  for (int i = 0; i < 19; ++i) wheel->Update();
  EXPECT_EQ(wheel->State, WHEEL_OPENING);
  wheel->Update();
  EXPECT_EQ(wheel->State, WHEEL_OPEN);
  // Help event 2005 fires only on the step that completes the opening.
  EXPECT_EQ(log.helpEvents, std::vector<int>{2005});
  wheel->Hide();
  EXPECT_EQ(wheel->speed, 0);
  EXPECT_TRUE(log.played("bonus_close"));
  for (int i = 0; i < 19; ++i) wheel->Update();
  EXPECT_EQ(wheel->State, WHEEL_CLOSING);
  wheel->Update();
  EXPECT_EQ(wheel->State, WHEEL_HIDDEN);
  EXPECT_TRUE(table->bonusWheelResting());
}

TEST_F(BonusWheelTest, TheStopSpendsTheTokenAndTheWheelRunsOnByItsDrawnSlowDown) {
  for (std::uint32_t seed : {11u, 12u, 13u, 14u}) {
    SetUp();
    icon().available = 1;
    openWheel();
    // (400, 190) lies 30 above the wheel centre at y 220, inside the upper half where frame 2 puts
    // the stop button.
    ScriptMouseMove(400, 190);
    wheel->Update();
    ASSERT_EQ(wheel->buttonOver, WHEEL_BUTTON_STOP);
    EXPECT_EQ(tooltips.back().first, u"Stop");
    SeedRandom(seed);
    click = true;
    wheel->clickCheck();
    click = false;
    // The stop click makes its first draw after seeding the slow-down, real 0.03 to 0.06.
    const double decel = tReplay(seed).real(0.03, 0.06);
    EXPECT_EQ(wheel->decel, float(decel));
    EXPECT_EQ(wheel->stopClicked, 1);
    EXPECT_EQ(icon().available, 0) << "the stop spends the token";
    EXPECT_TRUE(log.played("bonus_stopwheel"));

    // Speed falls from 10 by decel on each update, so the run lasts about 10 / decel steps and
    // travels about 10² / (2 × decel) degrees. With decel 0.05 that is 200 steps and about 1000
    // degrees. The decel range bounds travel to about 833 to 1667.
    double travel = 0;
    int steps = 0;
    while (wheel->spinState != SPIN_STOPPED && steps < 1000) {
      wheel->Update();
      travel += wheel->speed;
      ++steps;
    }
    EXPECT_NEAR(travel, 100.0 / (2 * decel), 10.0) << "seed " << seed;
    EXPECT_GE(travel, 820);
    EXPECT_LE(travel, 1680);
    EXPECT_NEAR(steps, 10 / decel, 1.0) << "seed " << seed;
    // The recorded segment must agree with the angle where the wheel came to rest.
    EXPECT_EQ(wheel->_lastSeg, wheelSegmentAt(wheel->angle));
  }
}

// The prize of each segment: a fixed amount, or the multiplier times a whole number lo to hi.
struct tPrizeRule {
  int type;
  int multiplier;
  int lo;
  // With hi 0 the multiplier itself is the prize. A negative multiplier makes a loss.
  int hi;  // 0: fixed
};
// Indexed by segment. Segment 1, for example, pays −10 × (1 to 5), which is −10 to −50 dollars,
// and segment 9 loses 1 to 3 cards.
const tPrizeRule kPrizes[12] = {
    {BONUS_CASH, 50, 0, 0},  {BONUS_CASH, -10, 1, 5}, {BONUS_CASH, -10, 1, 3}, {BONUS_CASH, 10, 1, 10},
    {BONUS_CARDS, 1, 1, 3},  {BONUS_CASH, 30, 0, 0},  {BONUS_CARDS, 1, 1, 3},  {BONUS_CARDS, 1, 1, 3},
    {BONUS_CASH, -10, 1, 5}, {BONUS_CARDS, -1, 1, 3}, {BONUS_CASH, 10, 1, 5},  {BONUS_CARDS, 1, 1, 3}};

// Rebuilds the title from the English locale texts: (BONUS_CASH, 50) gives "You win 50 dollars"
// and (BONUS_CARDS, −1) gives "You lose 1 card". Only the amount 1 takes the singular "card".
std::u16string prizeTitle(int type, int value) {
  const int amount = std::abs(value);
  std::string title = std::string(value > 0 ? "You win " : "You lose ") + std::to_string(amount) + " ";
  title += type == BONUS_CASH ? "dollars" : amount == 1 ? "card" : "cards";
  return std::u16string(title.begin(), title.end());
}

// The expected body is the segment's name and its chosen line, joined by a space.
std::u16string prizeBody(int segment, int line) {
  const std::string body = "Seg" + std::to_string(segment) + " line" + std::to_string(line);
  return std::u16string(body.begin(), body.end());
}

// A whole spin replayed from the rules: the start on a segment centre, a click volume for every
// segment that reaches the arrow (at full speed and while slowing), the slow-down drawn at the
// stop, then the prize's amount and its line of text.
struct tSpinReplay {
  std::vector<double> clickVolumes;
  int segment = 0;
  int type = 0;
  int value = 0;
  int line = 0;
  int slowingClicks = 0;
};

tSpinReplay replaySpin(std::uint32_t seed, int fullSpeedSteps) {
  tSpinReplay spin;
  tReplay r(seed);
  // Uses the same draw order as Show: the start segment comes first after seeding.
  float angle = float(r.integer(0, 11) * 30);
  float speed = 10;
  int underArrow = 0;  // a new wheel's arrow names segment 0
  const auto turn = [&] {
    angle = std::fmod(angle + speed, 360.0f);
    // The same bucketing that wheelSegmentAt is tested against above: half a segment is added,
    // divided by 30, and wrapped modulo 12.
    const int segment = int(std::floor((double(angle) + 15.0) / 30.0)) % 12;
    if (segment == underArrow) return false;
    underArrow = segment;
    // One volume draw per segment change. The click volumes share the generator with the prize, so
    // a missing or extra click would shift the prize that follows.
    spin.clickVolumes.push_back(r.real(0.8, 1.0));
    return true;
  };
  for (int i = 0; i < fullSpeedSteps; ++i) turn();
  // The slow-down is drawn at the stop click, after every full-speed click volume.
  const float decel = float(r.real(0.03, 0.06));
  for (bool stopped = false; !stopped;) {
    speed -= decel;
    if (speed <= 0) {
      speed = 0;
      stopped = true;
      // On the stopping step, the prize value and line are drawn before the turn below. At speed 0
      // that turn cannot reach a new segment, so it makes no click draw.
      spin.segment = underArrow;
      const tPrizeRule& p = kPrizes[underArrow];
      spin.type = p.type;
      // A fixed prize makes no draw. A ranged one draws a whole number: for segment 3, a draw of 7
      // gives 70.
      spin.value = p.hi == 0 ? p.multiplier : p.multiplier * r.integer(p.lo, p.hi);
      spin.line = r.integer(1, 3);
    }
    if (turn()) ++spin.slowingClicks;
  }
  return spin;
}

// The click volumes come from the shared generator, so they decide which prize a seeded game
// wins: the whole spin, from the start to the prize, is pinned.
TEST_F(BonusWheelTest, AWholeSeededSpinDrawsEveryClickVolumeBeforeThePrize) {
  const struct {
    std::uint32_t seed;
    int fullSpeedSteps;  // updates from the opening to the stop click; it opens in 20
  } rows[] = {{31, 21}, {32, 22}, {33, 47}, {34, 64}, {35, 101}, {36, 233}};
  std::set<int> segments;
  for (const auto& row : rows) {
    SetUp();
    icon().available = 1;
    // The pointer is placed before Show, so the updates themselves set the stop button as hovered.
    ScriptMouseMove(400, 190);
    SeedRandom(row.seed);
    wheel->Show();
    for (int i = 0; i < row.fullSpeedSteps; ++i) wheel->Update();
    ASSERT_EQ(wheel->buttonOver, WHEEL_BUTTON_STOP) << row.seed;
    click = true;
    wheel->clickCheck();
    click = false;
    ASSERT_EQ(wheel->spinState, SPIN_SLOWING) << row.seed;
    for (int i = 0; i < 1000 && wheel->spinState != SPIN_STOPPED; ++i) wheel->Update();

    const tSpinReplay spin = replaySpin(row.seed, row.fullSpeedSteps);
    // With travel of at least about 820 degrees and 30 per segment, the slowing wheel passes more
    // than 20 segments.
    ASSERT_GT(spin.slowingClicks, 20) << "the slowing wheel passes segments too";
    std::vector<double> volumes;
    // Only the click sounds count, in the order they were played, which is the order of their
    // draws.
    for (const tSound& s : log.sounds) {
      if (s.name == "bonus_click") volumes.push_back(s.volume);
    }
    const std::string name = "seed " + std::to_string(row.seed) + ", " + std::to_string(row.fullSpeedSteps) + " steps";
    EXPECT_EQ(volumes, spin.clickVolumes) << name;
    EXPECT_EQ(wheel->_lastSeg, spin.segment) << name;
    ASSERT_EQ(handler->List.size(), 1u) << name;
    EXPECT_EQ(handler->List[0]->bonusType, spin.type) << name;
    EXPECT_EQ(handler->List[0]->bonusValue, spin.value) << name;
    ASSERT_EQ(box->shown.size(), 1u) << name;
    EXPECT_EQ(box->shown[0].first, prizeTitle(spin.type, spin.value)) << name;
    EXPECT_EQ(box->shown[0].second, prizeBody(spin.segment, spin.line)) << name;
    segments.insert(spin.segment);
  }
  // The seeds and step counts are chosen so the pinned spins don't all land on one prize.
  EXPECT_GE(segments.size(), 3u) << "the rows stop on several segments";
}

TEST_F(BonusWheelTest, EachSegmentPaysItsPrizeAndNamesIt) {
  const auto& prizes = kPrizes;
  for (int k = 0; k < 12; ++k) {
    for (std::uint32_t seed : {21u, 22u, 23u}) {
      SetUp();
      SeedRandom(seed);
      // The wheel is already slowing, so no slow-down is drawn. The first draws after seeding are
      // the prize value (ranged prizes only) and then the line.
      settleOn(k);
      tReplay r(seed);
      const auto& p = prizes[k];
      const int value = p.hi == 0 ? p.multiplier : p.multiplier * r.integer(p.lo, p.hi);
      const int line = r.integer(1, 3);

      ASSERT_EQ(handler->List.size(), 1u) << k;
      EXPECT_EQ(handler->List[0]->bonusType, p.type) << k;
      EXPECT_EQ(handler->List[0]->bonusValue, value) << k;
      ASSERT_EQ(undo->List.size(), 1u);
      EXPECT_EQ(undo->List[0]->undoType, UNDO_PRIZE);
      EXPECT_EQ(undo->List[0]->bonus->bonusValue, value);
      // Only a positive value plays the good sound; zero or less plays the bad one.
      EXPECT_EQ(log.played("bonus_good"), value > 0);
      EXPECT_EQ(log.played("bonus_bad"), value <= 0);

      ASSERT_EQ(box->shown.size(), 1u);
      EXPECT_EQ(box->shown[0].first, prizeTitle(p.type, value)) << k;
      EXPECT_EQ(box->shown[0].second, prizeBody(k, line)) << k;
    }
  }
}

TEST_F(BonusWheelTest, TheCloseButtonBeforeTheStopKeepsTheToken) {
  icon().available = 1;
  openWheel();
  // (400, 250) lies 30 below the centre, in the lower half where frame 3 puts the close button.
  clickAt(400, 250);
  EXPECT_EQ(wheel->State, WHEEL_CLOSING);
  // Closing before any stop click neither spends the token nor queues a prize.
  EXPECT_EQ(icon().available, 1);
  EXPECT_TRUE(handler->List.empty());
  for (int i = 0; i < 20; ++i) wheel->Update();
  ASSERT_EQ(wheel->State, WHEEL_HIDDEN);

  // (145, 568) is over the icon, the point the falling token also aims at.
  ScriptMouseMove(145, 568);
  icon().Update();
  click = true;
  icon().clickCheck();
  EXPECT_EQ(wheel->State, WHEEL_OPENING) << "the kept token opens the wheel again";
}

TEST_F(BonusWheelTest, TheTokenOpensTheWheelOnlyWhenHeldHoveredAndClicked) {
  struct {
    const char* name;
    bool held;
    bool over;
    bool clicked;
    bool cardFalling;
    int status;
    bool opens;
  } cases[] = {
      {"held, hovered, clicked", true, true, true, false, LEVEL_RUNNING, true},
      {"no token", false, true, true, false, LEVEL_RUNNING, false},
      {"pointer elsewhere", true, false, true, false, LEVEL_RUNNING, false},
      {"no click", true, true, false, false, LEVEL_RUNNING, false},
      {"a card falls to the pile", true, true, true, true, LEVEL_RUNNING, false},
      {"level decided", true, true, true, false, LEVEL_COMPLETE, false},
  };
  for (const auto& c : cases) {
    SetUp();
    icon().available = c.held;
    table->flags.LEVEL_STATUS = c.status;
    if (c.cardFalling) stack().fallingCards.push_back(std::make_shared<tCard>());
    ScriptMouseMove(c.over ? 150.0f : 300.0f, c.over ? 560.0f : 300.0f);
    icon().Update();
    click = c.clicked;
    icon().clickCheck();
    EXPECT_EQ(wheel->State == WHEEL_OPENING, c.opens) << c.name;
  }
}

TEST_F(BonusWheelTest, TheIconsTooltipSaysHowToGetAToken) {
  struct {
    bool held;
    bool given;
    std::u16string body;
  } cases[] = {{true, true, u""}, {false, true, u""}, {false, false, u"Find a token"}};
  for (const auto& c : cases) {
    SetUp();
    icon().available = c.held;
    table->flags.bonusGiven = c.given;
    ScriptMouseMove(145, 568);
    icon().Update();
    ASSERT_EQ(tooltips.size(), 1u);
    EXPECT_EQ(tooltips[0].first, u"Prize wheel");
    EXPECT_EQ(tooltips[0].second, c.body);
  }
}

TEST_F(BonusWheelTest, TheTokenFallsFromTheCardIntoTheIcon) {
  auto from = std::make_shared<tCard>();
  from->x = 300;
  from->y = 200;
  table->setBonusFalling(from);
  EXPECT_TRUE(log.played("bonus_gotwheel"));
  ASSERT_TRUE(icon().fallingBonus);
  // The horizontal speed spreads the 145 − 300 move over the steps the card-fall table gives for
  // the 368-pixel drop, so x lands on the icon when the fall ends.
  const int steps = stack().cardFallLookup.getXSteps(568 - 200);
  EXPECT_EQ(icon().fallingBonus->xSpeed, float(145 - 300) / float(steps));
  EXPECT_EQ(icon().fallingBonus->ySpeed, -15.0f);
  int updates = 0;
  float lastX = 0;
  while (icon().fallingBonus && updates < 200) {
    // x is predicted before each update, because the last update clears fallingBonus.
    lastX = icon().fallingBonus->x + icon().fallingBonus->xSpeed;
    icon().Update();
    ++updates;
  }
  EXPECT_EQ(updates, steps);
  EXPECT_NEAR(lastX, 145, 0.01);
  EXPECT_EQ(icon().available, 1);
  // Arriving in the icon raises help event 2004, one powerup effect and the new-powerup sound, and
  // holds one token.
  EXPECT_EQ(log.helpEvents, std::vector<int>{2004});
  EXPECT_EQ(log.effects, std::vector<std::string>{"powerup"});
  EXPECT_TRUE(log.played("powerup_new"));
}

TEST_F(BonusWheelTest, ClosingThePrizeBoxHidesTheWheelBeforeThePrizeIsPaid) {
  struct {
    const char* name;
    bool onCloseButton;
    float x, y;
    bool closes;
  } cases[] = {
      {"box's close button", true, 20, 20, true},
      {"the wheel", false, 400, 100, true},
      {"elsewhere", false, 20, 20, false},
  };
  for (const auto& c : cases) {
    SetUp();
    // Segment 0 is a fixed +50, so cash moves from 100 to 150 once it is paid.
    settleOn(0);  // +50
    box->closeUnderPointer = c.onCloseButton;
    clickAt(c.x, c.y);
    EXPECT_EQ(wheel->State == WHEEL_CLOSING, c.closes) << c.name;
    EXPECT_EQ(box->onScreen, !c.closes) << c.name;
    // Twenty updates close the wheel, and the rest give the prize handler time to pay after the
    // wheel is hidden.
    for (int i = 0; i < 25; ++i) {
      wheel->Update();
      handler->Update();
      if (wheel->State != WHEEL_HIDDEN) {
        EXPECT_EQ(player->cashHeld, 100) << "paid only once the wheel has gone";
      }
    }
    EXPECT_EQ(player->cashHeld, c.closes ? 150 : 100) << c.name;
  }
}

TEST_F(BonusWheelTest, ThreeCardsGoBackThreeTicksApart) {
  handler->add(BONUS_CARDS, 3);
  std::vector<int> sentAt;
  for (tickCount = 0; tickCount < 12; ++tickCount) {
    // Six handler updates per tick show that no second card is sent within one tick. The cards go
    // out only at ticks 0, 3 and 6.
    for (int step = 0; step < 6; ++step) {
      const std::size_t before = stack().backToStack.size();
      handler->Update();
      if (stack().backToStack.size() > before) sentAt.push_back(tickCount);
    }
  }
  EXPECT_EQ(sentAt, (std::vector<int>{0, 3, 6}));
  EXPECT_FALSE(handler->currentBonus);
  EXPECT_EQ(btnResets, 3) << "the click that closed the box does nothing else";
  EXPECT_EQ(stack().basecard->List.size(), 3u);
}

TEST_F(BonusWheelTest, ACardLossWaitsWhileAStackCardTurns) {
  handler->add(BONUS_CARDS, -2);
  handler->Update();
  ASSERT_TRUE(stack().flippingCard);
  // The first update starts turning a stack card and takes one card off the loss, leaving −1 to
  // go.
  EXPECT_EQ(handler->currentBonus->bonusValue, -1);
  tickCount = 3;
  handler->Update();
  // While a stack card is still turning, the handler leaves the remaining loss untouched, even
  // once the next tick has come.
  EXPECT_EQ(handler->currentBonus->bonusValue, -1) << "waits for the turn";
  settle();
  handler->Update();
  EXPECT_FALSE(handler->currentBonus);
  settle();
  EXPECT_EQ(stack().numberLeft, 50) << "two cards drawn";
}

TEST_F(BonusWheelTest, CashPrizesArePaidInOneStep) {
  struct {
    int value;
    const char* sound;
  } cases[] = {{40, "money_big"}, {-30, "money_med"}};
  for (const auto& c : cases) {
    SetUp();
    handler->add(BONUS_CASH, c.value);
    handler->Update();
    EXPECT_EQ(player->cashHeld, 100 + c.value);
    EXPECT_EQ(log.soundNames(), std::vector<std::string>{c.sound});
    EXPECT_FALSE(handler->currentBonus);
  }
}

TEST_F(BonusWheelTest, APrizeWaitsItsTurnBehindTheOneBeingPaid) {
  handler->add(BONUS_CARDS, 2);
  handler->add(BONUS_CASH, 20);
  handler->Update();
  // The cash prize stays queued while the card prize is paid: cash is still 100 and only one prize
  // remains in the list.
  EXPECT_EQ(player->cashHeld, 100);
  EXPECT_EQ(handler->List.size(), 1u);
  tickCount = 3;
  handler->Update();  // the second card; the card prize is done
  tickCount = 6;
  handler->Update();
  EXPECT_EQ(player->cashHeld, 120);
}

}  // namespace

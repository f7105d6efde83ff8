// The power-up slots: gauge gains, the search payout, which clicks a slot answers and what they
// do, the tooltips, and the scanner raised while its slot is held.
#include <gtest/gtest.h>

#include "mechanics_fixture.h"
#include "shell/locale.h"

namespace {

// Drives the power-up slots through the mechanics fixture. Each case rebuilds the table with
// SetUp, sets the profile's active flags, charges and gauge progress on player, and runs
// powerUps() the way the HUD does. It then checks the profile's counts, the table flags, the hook
// log of sounds and cash texts, and the tooltips. A small locale supplies the slot names, the
// "Most" text and the not-yet-owned text, so tooltip bodies can be compared as literal strings.
// The scanner tests hold the left button over its slot across steps and follow the scanner, its
// loop sounds and the peek card's alpha.
const char* kTexts = R"(<locale><strings>
  <string id="2009">Most</string>
  <string id="2501">Undo</string><string id="2502">Scanner</string><string id="2503">Search</string>
  <string id="2504">Wild card</string><string id="2505">Reveal</string>
  <string id="2506">Not yet yours</string>
</strings></locale>)";

class PowerUpsTest : public MechanicsTest {
 protected:
  // Captured when the fixture is constructed, before SetUp swaps in the test locale, so TearDown
  // can put the shared locale back for later tests.
  std::shared_ptr<tLocale> savedLocale = locale;

  void SetUp() override {
    // Installed before the base fixture's SetUp runs, so anything it builds that fetches texts
    // already sees these strings.
    locale = std::make_shared<tLocale>(kTexts);
    MechanicsTest::SetUp();
    rowOfCards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11);
    powerUps().IMG = solidStrip(10, 64, 64, true);
  }
  void TearDown() override {
    MechanicsTest::TearDown();
    locale = savedLocale;
  }

  // Returns the slot by reference, so tests can both read and preset its val and undoAlpha.
  tPowerUpGauge& slot(int index) { return *powerUps().gauge(index); }

  // The slot's own position counts as inside it for the hover, hold and click checks.
  void pointAtSlot(int index) { ScriptMouseMove(float(slot(index).x), float(slot(index).y)); }

  // One step of the slots as the HUD runs them.
  void slotStep() {
    powerUps().updateHoverPowerUp();
    powerUps().mouseHoldCheck();
    powerUps().clickCheck();
  }
};

TEST_F(PowerUpsTest, TheSearchPaysForTheCardsLeftAndEndsTheLevel) {
  // Card counts from none to many, each under two seeds, check the payout formula against the
  // replayed draw.
  for (int n : {0, 1, 2, 7, 20}) {
    for (std::uint32_t seed : {3u, 40u}) {
      // SetUp is called again for each case to start from a fresh table and profile, on top of the
      // one gtest already ran.
      SetUp();
      player->active[POWERUP_SEARCH] = true;
      player->num[POWERUP_SEARCH] = 1;
      grid().cardsOut = n;
      SeedRandom(seed);
      // Replays the same seeded stream, so the expected bonus comes from the very draw
      // searchLocation will make.
      tReplay r(seed);
      // Seven cards out draw integer(1, 3); a draw of 2 pays 7 + 20 = 27. With no cards out
      // nothing is drawn and nothing is paid. One card gives integer(1, 0), which the one-card
      // check below allows to pay 1 or 11.
      const int payout = n > 0 ? n + 10 * r.integer(1, n / 2) : 0;
      powerUps().searchLocation();
      EXPECT_TRUE(table->flags.searchDone) << n;
      EXPECT_EQ(player->num[POWERUP_SEARCH], 0) << "the charge is spent even for nothing";
      EXPECT_EQ(player->gaugeCopies, 1);
      // The profile holds 100 in cash after SetUp, as the no-charge test also shows.
      EXPECT_EQ(player->cashHeld, 100 + payout) << n << " cards, seed " << seed;
      EXPECT_EQ(log.played("money_big"), payout > 0);
      if (payout > 0) {
        ASSERT_EQ(log.cashTexts.size(), 1u);
        // One cash text is recorded, holding 370, 568 and the payout.
        EXPECT_EQ(log.cashTexts[0], (std::array<int, 3>{370, 568, payout}));
      } else {
        EXPECT_TRUE(log.cashTexts.empty());
      }
      if (n == 1) {
        EXPECT_TRUE(payout == 1 || payout == 11) << payout;
      }
    }
  }
}

TEST_F(PowerUpsTest, NoSearchWithoutACharge) {
  // Active but with no charge given, so the search must leave the flag and the cash alone.
  player->active[POWERUP_SEARCH] = true;
  powerUps().searchLocation();
  EXPECT_FALSE(table->flags.searchDone);
  EXPECT_EQ(player->cashHeld, 100);
}

TEST_F(PowerUpsTest, TheLevelEndAddsAnUndoChargeForAClearedGrid) {
  // A cleared grid adds one undo charge: 2 becomes 3 and 4 becomes 5, but 5 stays 5. Cards still
  // out, or an inactive undo, add nothing.
  struct {
    bool active;
    int cardsOut;
    int before;
    int after;
  } cases[] = {{true, 0, 2, 3}, {true, 0, 4, 5}, {true, 0, 5, 5}, {true, 3, 2, 2}, {false, 0, 2, 2}};
  for (const auto& c : cases) {
    SetUp();
    player->active[POWERUP_UNDO] = c.active;
    player->num[POWERUP_UNDO] = c.before;
    grid().cardsOut = c.cardsOut;
    // Called with the undo index, as at the level end.
    powerUps().updatePowerups(POWERUP_UNDO);
    EXPECT_EQ(player->num[POWERUP_UNDO], c.after) << c.before << " held, " << c.cardsOut << " out";
    EXPECT_EQ(log.played("powerup_new"), c.after > c.before);
  }
}

TEST_F(PowerUpsTest, TheRevealGaugeFillsByOneAndStopsAtThreeCharges) {
  // 50 progress gains 1 and makes no charge. 99 rolls over to 0 and adds a charge, up to 3. At 3
  // charges even the progress stays put. An inactive reveal changes nothing.
  struct {
    bool active;
    float progress;
    int num;
    float progressAfter;
    int numAfter;
  } cases[] = {
      {true, 50, 0, 51, 0}, {true, 99, 1, 0, 2}, {true, 99, 2, 0, 3}, {true, 40, 3, 40, 3}, {false, 40, 0, 40, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    player->active[POWERUP_REVEAL] = c.active;
    player->progress[POWERUP_REVEAL] = c.progress;
    player->num[POWERUP_REVEAL] = c.num;
    // A value the update never writes, so the final check can tell whether the slot was refreshed.
    slot(POWERUP_REVEAL).val = -1;
    powerUps().updatePowerups(POWERUP_REVEAL);
    EXPECT_EQ(player->progress[POWERUP_REVEAL], c.progressAfter) << c.progress << "/" << c.num;
    EXPECT_EQ(player->num[POWERUP_REVEAL], c.numAfter);
    EXPECT_EQ(log.played("powerup_new"), c.numAfter > c.num);
    // The slot shows the profile's values whenever the power-up is available.
    EXPECT_EQ(slot(POWERUP_REVEAL).val, c.active ? c.progressAfter : -1);
  }
  // A gain through the card table's hook reaches the same slot.
  SetUp();
  player->active[POWERUP_REVEAL] = true;
  // From a fresh profile this one gain takes progress from 0 to 1, which the slot then shows.
  table->updatePowerups(POWERUP_REVEAL);
  EXPECT_EQ(slot(POWERUP_REVEAL).val, 1);
}

TEST_F(PowerUpsTest, AClickOnASlotUsesItsPowerUp) {
  struct {
    int index;
    bool active;
    int charges;
    const char* sound;  // what the use plays, empty for nothing
  } cases[] = {
      {POWERUP_UNDO, true, 1, "powerup_undo"},  {POWERUP_UNDO, false, 1, ""},
      {POWERUP_UNDO, true, 0, ""},              {POWERUP_WILDCARD, true, 1, "powerup_wildcard"},
      {POWERUP_WILDCARD, false, 1, ""},         {POWERUP_WILDCARD, true, 0, ""},
      {POWERUP_REVEAL, true, 1, "card_revealall"}, {POWERUP_SEARCH, true, 1, "money_big"},
      {POWERUP_SEARCH, false, 1, ""},           {POWERUP_SEARCH, true, 0, ""},
      {POWERUP_SCANNER, true, 1, ""},
  };
  for (const auto& c : cases) {
    SetUp();
    player->active[std::size_t(c.index)] = c.active;
    // Every charge is set to 1, so only the case's own index varies.
    player->num = {1, 1, 1, 1, 1};
    player->num[std::size_t(c.index)] = c.charges;
    card(10)->Status = 0;  // something to reveal
    stack().newBaseCard(true, true);  // something to undo
    // Clears what the setup logged, including anything from the base card drawn just above.
    log = tHookLog{};
    pointAtSlot(c.index);
    click = true;
    slotStep();
    // Any slot clicked ends the clean sweep; an undo then puts back the flag of its snapshot.
    const bool undone = c.index == POWERUP_UNDO && c.active && c.charges > 0;
    EXPECT_EQ(table->flags.onForCleanSweep, undone) << c.index;
    const std::string sound = c.sound;
    if (sound.empty()) {
      // Only the four use sounds are checked, so an empty case may still play a refusal sound.
      EXPECT_FALSE(log.played("powerup_undo") || log.played("powerup_wildcard") || log.played("card_revealall") ||
                   log.played("money_big"))
          << c.index;
    } else {
      EXPECT_TRUE(log.played(sound)) << c.index;
    }
    // Undo and search glow when they are used; nothing used, nothing glows.
    const bool used = c.active && c.charges > 0;
    if (c.index == POWERUP_UNDO || c.index == POWERUP_SEARCH) {
      // A use sets the glow to 2.0; without a use it stays at 0.
      EXPECT_EQ(slot(c.index).undoAlpha, used ? 2.0f : 0.0f) << c.index;
    }
    if (c.index == POWERUP_SEARCH) {
      EXPECT_EQ(table->flags.searchDone, used);
    }
  }
}

TEST_F(PowerUpsTest, NoSlotAnswersWhileSomethingHoldsThePlay) {
  struct {
    const char* name;
    int status;
    bool wheelUp;
    bool flipping;
    bool falling;
    bool click;
  } cases[] = {
      {"level decided", LEVEL_COMPLETE, false, false, false, true},
      {"wheel up", LEVEL_RUNNING, true, false, false, true},
      {"stack card turning", LEVEL_RUNNING, false, true, false, true},
      {"card falling to the pile", LEVEL_RUNNING, false, false, true, true},
      {"no click", LEVEL_RUNNING, false, false, false, false},
  };
  for (const auto& c : cases) {
    SetUp();
    player->active[POWERUP_WILDCARD] = true;
    player->num[POWERUP_WILDCARD] = 1;
    table->flags.LEVEL_STATUS = c.status;
    if (c.wheelUp) wheel->State = WHEEL_OPENING;
    if (c.flipping) stack().flippingCard = std::make_shared<tCard>();
    if (c.falling) stack().fallingCards.push_back(std::make_shared<tCard>());
    click = c.click;
    pointAtSlot(POWERUP_WILDCARD);
    slotStep();
    EXPECT_TRUE(table->flags.onForCleanSweep) << c.name;
    EXPECT_EQ(player->num[POWERUP_WILDCARD], 1) << c.name;
    // Hovering only needs a running level and the wheel down. A turning or falling card, or no
    // click, still leaves a tooltip.
    const bool hovers = c.status == LEVEL_RUNNING && !c.wheelUp;
    EXPECT_EQ(powerUps().hoverGauge != nullptr, hovers) << c.name;
    EXPECT_EQ(tooltips.size(), hovers ? 1u : 0u) << c.name;
  }
}

TEST_F(PowerUpsTest, TheTooltipNamesTheSlotAndItsMostCharges) {
  struct {
    int index;
    bool active;
    std::u16string header;
    std::u16string body;
  } cases[] = {
      {POWERUP_UNDO, true, u"Undo", u"Most: 5"},      {POWERUP_SCANNER, true, u"Scanner", u""},
      {POWERUP_SEARCH, true, u"Search", u""},         {POWERUP_WILDCARD, true, u"Wild card", u"Most: 3"},
      {POWERUP_REVEAL, true, u"Reveal", u"Most: 3"},  {POWERUP_REVEAL, false, u"Reveal", u"Not yet yours"},
      {POWERUP_SCANNER, false, u"Scanner", u"Not yet yours"},
  };
  for (const auto& c : cases) {
    SetUp();
    player->active[std::size_t(c.index)] = c.active;
    pointAtSlot(c.index);
    powerUps().updateHoverPowerUp();
    ASSERT_EQ(tooltips.size(), 1u) << c.index;
    EXPECT_EQ(tooltips[0].first, c.header);
    EXPECT_EQ(tooltips[0].second, c.body);
    EXPECT_EQ(powerUps().hoverGauge.get(), &slot(c.index));
  }
  SetUp();
  // A point outside every slot clears the hover and the tooltip.
  ScriptMouseMove(100, 300);
  powerUps().updateHoverPowerUp();
  EXPECT_EQ(powerUps().hoverGauge, nullptr);
  EXPECT_TRUE(tooltips.empty());
}

TEST_F(PowerUpsTest, HoldingTheScannerSlotRaisesTheScannerAndShowsThePeekCard) {
  player->active[POWERUP_SCANNER] = true;
  stack().prepNextCard();
  const auto peek = stack().nextCard;
  pointAtSlot(POWERUP_SCANNER);
  ScriptMouseButton(MOUSE_LEFT, true);
  // Three steps with the button held show that the scanner loop starts only once.
  for (int i = 0; i < 3; ++i) slotStep();
  EXPECT_TRUE(scanner->isOn);
  EXPECT_EQ(loopsStarted, std::vector<std::string>{"powerup_scanner"}) << "turned on once";
  EXPECT_TRUE(log.played("powerup_scanner_on"));
  // The peek card is raised halfway, to 0.5 alpha.
  EXPECT_EQ(peek->targetAlpha, 0.5f);
  EXPECT_EQ(slot(POWERUP_SCANNER).undoAlpha, 2.0f);
  EXPECT_EQ(player->num[POWERUP_SCANNER], 0) << "nothing is spent";
  // A middle value, so the next checks can tell a jump to 0 from a fade.
  peek->Alpha = 0.3f;

  // Released over the slot: the glimpse is gone at once.
  ScriptMouseButton(MOUSE_LEFT, false);
  slotStep();
  EXPECT_FALSE(scanner->isOn);
  EXPECT_EQ(loopsStopped, std::vector<std::string>{"powerup_scanner"});
  EXPECT_TRUE(log.played("powerup_scanner_off"));
  EXPECT_EQ(peek->Alpha, 0);

  // Held again, then the pointer leaves the slot: the glimpse fades.
  ScriptMouseButton(MOUSE_LEFT, true);
  slotStep();
  peek->Alpha = 0.3f;
  ScriptMouseMove(100, 300);
  slotStep();
  EXPECT_FALSE(scanner->isOn);
  EXPECT_EQ(peek->targetAlpha, 0);
  // Leaving the slot only lowers targetAlpha; Alpha itself is left to fade.
  EXPECT_EQ(peek->Alpha, 0.3f) << "it fades by itself";
  EXPECT_EQ(loopsStopped.size(), 2u);
}

TEST_F(PowerUpsTest, HoldingAnUnavailableScannerDoesNothing) {
  stack().prepNextCard();
  pointAtSlot(POWERUP_SCANNER);
  ScriptMouseButton(MOUSE_LEFT, true);
  slotStep();
  EXPECT_FALSE(scanner->isOn);
  EXPECT_TRUE(loopsStarted.empty());
}

TEST_F(PowerUpsTest, TheScannerGoesOffWhenAPrizeDrawsTheLastCardUnderTheHeldSlot) {
  player->active[POWERUP_SCANNER] = true;
  // One card is left in the stack, so the prize below empties it.
  stack().List.resize(1);
  stack().numberLeft = 1;
  stack().prepNextCard();
  pointAtSlot(POWERUP_SCANNER);
  ScriptMouseButton(MOUSE_LEFT, true);
  slotStep();
  ASSERT_TRUE(scanner->isOn);

  // A card prize is queued, run and settled until the stack has no card and no next card.
  handler->add(BONUS_CARDS, -1);
  handler->Update();
  settle();
  ASSERT_TRUE(stack().List.empty());
  ASSERT_FALSE(stack().nextCard);
  slotStep();
  EXPECT_FALSE(scanner->isOn) << "no card is left to scan";
  EXPECT_EQ(loopsStopped, std::vector<std::string>{"powerup_scanner"});
}

TEST_F(PowerUpsTest, TheScannerRisesBesideTheStackAndSinksOutOfSight) {
  // The scanner is built 200 below its resting height of 465.
  EXPECT_EQ(scanner->y, 465 + 200) << "made out of sight, without a sound";
  EXPECT_TRUE(log.sounds.empty());
  scanner->turnOn(false);
  int steps = 0;
  while (scanner->y != 465 && steps < 100) scanner->Update(), ++steps;
  // 200 pixels at 25 a step take 8 steps.
  EXPECT_EQ(steps, 8) << "25 pixels a step";
  EXPECT_EQ(scanner->x, 350);
  for (int ms : {0, 900, 1800, 2700}) {
    SetDrivenClock(true, ms);
    scanner->Update();
    // The bob is 5·cos of 0.1 degree per millisecond: 0 ms gives 5, 900 ms gives 0 and 1800 ms
    // gives −5.
    EXPECT_NEAR(scanner->yOff, 5 * std::cos(ms * 0.1 * M_PI / 180), 1e-4) << ms;
  }
  scanner->turnOff(true, false);
  // Jumps straight to 665, which is 465 + 200.
  EXPECT_EQ(scanner->y, 665) << "an instant turn-off jumps";
}

}  // namespace

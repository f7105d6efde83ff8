// The undo power-up: every kind of move taken back to the table as it was before it, and the
// waits and skips that keep a restore from duplicating or losing cards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "mechanics_fixture.h"

namespace {

// The table as a player sees it, in a form two moments can be compared by.
struct tTableState {
  std::set<std::string> grid;  // layer:id:status:value:suit:covered
  std::vector<int> base;       // value * 4 + suit, top first
  std::vector<int> stack;      // imageID, top first
  int numberLeft = 0;
  int cardsOut = 0;
  int cash = 0;
  std::vector<int> stats;  // _thisRun, lastRun, longestRun, _mapCount, biggestMapCount
  std::map<std::string, std::string> cardMap;
  bool cleanSweep = false;
};

class UndoTest : public MechanicsTest {
 protected:
  // Called again by the looping tests to put the table back to this starting point. Card 4 stays
  // at Status 0 so a reveal has a card to turn.
  void SetUp() override {
    MechanicsTest::SetUp();
    // Card 1 lies under card 2; cards 2 and 3 are free and face up; card 4 is free but face down.
    useLayout(deckOf(3, {rec(1, 0, 0, 0, {2}), rec(2, 40, 60, 1), rec(3, 300, 0, 0), rec(4, 500, 0, 0)}));
    face(1, 4);
    face(2, 7, 1);
    face(3, 9, 2);
    face(4, 12, 3);
    for (int id : {2, 3}) card(id)->Status = 1, card(id)->flipAngle = 1;
    // Both counts match the four cards of the layout.
    grid().cardsOut = grid().cardsAtStart = 4;
    grid()._initialFlipDone = 1;
    putBase(3, 0);
    putBase(8, 1);
    player->active = {true, true, true, true, true};
    // The tests expect the undo charge to read 2 here and 1 after one undo, and the wild card to
    // come back to 1.
    player->num = {2, 1, 0, 1, 1};
    player->gun = true;
    player->carried = {{"7", "7"}};
    // Rebuilt after the carried bullets are set, so the clip's hit shape matches the bullet it now
    // holds.
    clip().refreshCollisionLayer();
    stats()._thisRun = 2;
    stats().longestRun = 4;
    stats().cardMap = {{"03", "1"}, {"05", "2"}};
    stats()._mapCount = 2;
    // Cleared so that sounds played while building the table never satisfy a later played() check.
    log = tHookLog{};
  }

  // Walks every grid layer, the base pile, the stack and the counters, giving a value that two
  // moments can be compared by.
  tTableState capture() {
    tTableState s;
    for (int layer = 0; layer < GRID_LAYERS; ++layer) {
      for (const auto& c : grid().cardLayer[std::size_t(layer)]) {
        // The covered state is part of the key, so putting a card back over another changes the
        // key of the card beneath.
        s.grid.insert(std::to_string(layer) + ":" + std::to_string(c->uniqueID) + ":" + std::to_string(c->Status) + ":" +
                      std::to_string(c->cardValue) + ":" + std::to_string(c->cardSuit) + ":" +
                      std::to_string(c->isCovered()));
      }
    }
    // The base laid by SetUp encodes as 3 * 4 + 0 = 12 and 8 * 4 + 1 = 33.
    for (const auto& c : stack().basecard->List) s.base.push_back(c->cardValue * 4 + c->cardSuit);
    for (const auto& c : stack().List) s.stack.push_back(c->imageID);
    s.numberLeft = stack().numberLeft;
    s.cardsOut = grid().cardsOut;
    s.cash = player->cashHeld;
    const tGameStats& st = stats();
    s.stats = {st._thisRun, st.lastRun, st.longestRun, st._mapCount, st.biggestMapCount};
    s.cardMap = st.cardMap;
    s.cleanSweep = table->flags.onForCleanSweep;
    return s;
  }

  // Compares field by field, so a failure names the part of the table that differs, tagged with
  // the row.
  void expectSameTable(const tTableState& before, const tTableState& after, const std::string& row) {
    EXPECT_EQ(after.grid, before.grid) << row;
    EXPECT_EQ(after.base, before.base) << row;
    EXPECT_EQ(after.stack, before.stack) << row;
    EXPECT_EQ(after.numberLeft, before.numberLeft) << row;
    EXPECT_EQ(after.cardsOut, before.cardsOut) << row;
    EXPECT_EQ(after.cash, before.cash) << row;
    EXPECT_EQ(after.stats, before.stats) << row;
    EXPECT_EQ(after.cardMap, before.cardMap) << row;
    EXPECT_EQ(after.cleanSweep, before.cleanSweep) << row;
  }

  // Pays a queued prize to its end, as the level's steps would with the wheel closed.
  void payPrize() {
    // Capped at 100 passes, so a prize that never finishes ends the loop instead of hanging it.
    // Each pass moves the clock one tick and settles what is moving.
    for (int i = 0; i < 100 && (handler->currentBonus || !handler->List.empty()); ++i) {
      handler->Update();
      ++tickCount;
      settle();
    }
  }

 public:
  // The moves of the table of kinds, and what each undo gives back beyond the table.
  void removeSeven() {
    // Card 2 lay over card 1, so this removal uncovers card 1.
    grid().removeCard(card(2));
    settle();
  }
  void checkRemovalUndone() {
    EXPECT_EQ(card(2)->undoAlpha, 2.0f) << "the card put back, with nothing on it, glows";
    EXPECT_TRUE(card(1)->isCovered());
    EXPECT_EQ(card(1)->Status, 0) << "the card the removal uncovered turns back over";
    EXPECT_EQ(stack().basecard->undoAlpha, 2.0f);
  }
  void drawOne() {
    stack().newBaseCard(false, true);
    settle();
  }
  // The drawn card goes back onto the stack turned face down again.
  void checkDrawUndone() { EXPECT_EQ(stack().List.front()->flipAngle, -1.0f); }
  void playWildCard() { stack().addWildcard(); }
  void checkWildCardUndone() {
    EXPECT_EQ(player->num[POWERUP_WILDCARD], 1) << "the wild card comes back";
    EXPECT_EQ(powerUps().gauge(POWERUP_WILDCARD)->undoAlpha, 2.0f) << "its slot glows";
  }
  void reveal() { grid().revealCards(); }
  void checkRevealUndone() {
    EXPECT_EQ(player->num[POWERUP_REVEAL], 1) << "the reveal comes back";
    EXPECT_EQ(card(4)->Status, 0);
  }
  void fireSeven() { clip().useBullet(7); }
  void checkBulletUndone() {
    EXPECT_TRUE(clip().holds(7));
    EXPECT_EQ(clip().bulletAlpha[7], 2.0f);
  }
  void winOneCardBack() {
    auto prize = std::make_shared<tBonus>();
    prize->bonusType = BONUS_CARDS;
    prize->bonusValue = 1;
    // The snapshot is recorded before the prize is queued, so the undo returns to the table as it
    // was before any card flew back.
    table->addUndoItem(UNDO_PRIZE, nullptr, "", prize);
    handler->add(BONUS_CARDS, 1);
    payPrize();
  }
  void checkPrizeUndone() { EXPECT_EQ(stack().undoAlpha, 2.0f) << "a card prize lights the stack"; }
};

// Member pointers let one parameterised test run each kind of move and its own extra check.
struct tUndoRow {
  const char* name;
  int kind;
  void (UndoTest::*move)();
  // What the kind gives back beyond the table itself.
  void (UndoTest::*checkAfterUndo)();
};

// Gives gtest the row's name to print for a failing parameter.
void PrintTo(const tUndoRow& row, std::ostream* os) { *os << row.name; }

const tUndoRow kRows[] = {
    {"removal", UNDO_REMOVAL, &UndoTest::removeSeven, &UndoTest::checkRemovalUndone},
    {"draw", UNDO_DRAW, &UndoTest::drawOne, &UndoTest::checkDrawUndone},
    {"wild card", UNDO_WILDCARD, &UndoTest::playWildCard, &UndoTest::checkWildCardUndone},
    {"reveal", UNDO_REVEAL, &UndoTest::reveal, &UndoTest::checkRevealUndone},
    {"bullet", UNDO_BULLET, &UndoTest::fireSeven, &UndoTest::checkBulletUndone},
    {"wheel prize", UNDO_PRIZE, &UndoTest::winOneCardBack, &UndoTest::checkPrizeUndone},
};

class UndoRowTest : public UndoTest, public ::testing::WithParamInterface<tUndoRow> {};

TEST_P(UndoRowTest, PutsTheTableBackAndSpendsOneCharge) {
  const tUndoRow& row = GetParam();
  const tTableState before = capture();
  (this->*row.move)();
  // Exactly one snapshot is required, so the undo below takes back this move and nothing else.
  ASSERT_EQ(undo->List.size(), 1u) << row.name;
  EXPECT_EQ(undo->List.back()->undoType, row.kind);
  const tTableState moved = capture();
  // Stops a move that changed nothing from passing the restore check without testing anything.
  EXPECT_TRUE(moved.base != before.base || moved.grid != before.grid) << row.name << ": the move changed nothing";
  const int copies = player->gaugeCopies;

  // Cleared so that only the undo can play "powerup_undo".
  log = tHookLog{};
  ASSERT_TRUE(table->canUndo());
  undo->Undo();

  expectSameTable(before, capture(), row.name);
  EXPECT_TRUE(undo->List.empty());
  EXPECT_EQ(player->num[POWERUP_UNDO], 1) << row.name;
  EXPECT_TRUE(log.played("powerup_undo"));
  EXPECT_EQ(powerUps().gauge(POWERUP_UNDO)->undoAlpha, 2.0f) << "the undo slot glows";
  // The undo must add at least one gauge copy.
  EXPECT_GT(player->gaugeCopies, copies);
  (this->*row.checkAfterUndo)();
}

// The click on the undo slot ends the clean sweep before the undo runs, so the undo must give the
// flag back from its snapshot; a sweep already lost before the move stays lost.
TEST_P(UndoRowTest, GivesTheCleanSweepFlagBackAsItWasBeforeTheMove) {
  const tUndoRow& row = GetParam();
  for (bool before : {true, false}) {
    // Starts each pass from a fresh table, since the first pass has already moved and undone.
    SetUp();
    table->flags.onForCleanSweep = before;
    (this->*row.move)();
    ASSERT_EQ(undo->List.size(), 1u) << row.name;
    // Stands in for the click on the undo slot, which clears the flag before the undo runs.
    table->flags.onForCleanSweep = false;
    undo->Undo();
    EXPECT_EQ(table->flags.onForCleanSweep, before) << row.name << (before ? ": cleared by the click" : ": already lost");
  }
}

// Spaces become underscores, so "wild card" runs as wild_card.
INSTANTIATE_TEST_SUITE_P(EveryKind, UndoRowTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST_F(UndoTest, NothingHappensWithoutAChargeOrASnapshot) {
  // No move has been made yet, so the undo list is empty.
  undo->Undo();
  EXPECT_FALSE(log.played("powerup_undo")) << "no snapshot yet";

  removeSeven();
  // With a snapshot but no charge, the undo must leave both the list and the table untouched.
  player->num[POWERUP_UNDO] = 0;
  const tTableState moved = capture();
  log = tHookLog{};
  undo->Undo();
  EXPECT_FALSE(log.played("powerup_undo"));
  EXPECT_EQ(undo->List.size(), 1u);
  expectSameTable(moved, capture(), "no charge");
}

TEST_F(UndoTest, UndoingAPromotingRemovalTakesTheRankAndTheFlagBack) {
  struct {
    int promoteAt;
    bool flagBefore;
    bool flagAfterUndo;
  } cases[] = {{1, false, false}, {-1, true, true}};
  for (const auto& c : cases) {
    SetUp();
    player->promoteAt = c.promoteAt;
    table->flags.wasPromotedThisLevel = c.flagBefore;
    // The test sets the flag itself when removeCard reports a promotion.
    if (grid().removeCard(card(2))) table->flags.wasPromotedThisLevel = true;
    settle();
    undo->Undo();
    EXPECT_EQ(player->rankHeld, 0);
    EXPECT_EQ(player->rankProgressHeld, 0);
    EXPECT_EQ(table->flags.wasPromotedThisLevel, c.flagAfterUndo) << "promoteAt " << c.promoteAt;
  }
}

TEST_F(UndoTest, UndoingARemovalTakesItsDroppedBulletAway) {
  // A dropped bullet of "5" is taken back out of the clip. With "0", 5 stays held.
  for (const std::string bullet : {"5", "0"}) {
    SetUp();
    player->carried = {{"5", "5"}, {"7", "7"}};
    table->addUndoItem(UNDO_REMOVAL, card(2), bullet);
    undo->Undo();
    EXPECT_EQ(clip().holds(5), bullet == "0") << bullet;
    EXPECT_TRUE(clip().holds(7));
  }
}

TEST_F(UndoTest, UndoingADrawMakesTheReturnedCardThePeekCard) {
  // Prepares a peek card first, so the undo has a peek object to reuse.
  stack().prepNextCard();
  stack().newBaseCard(false, true);
  settle();
  const auto peek = stack().nextCard;
  ASSERT_TRUE(peek);
  const tCardPtr drawn = stack().basecard->baseCard();
  undo->Undo();
  EXPECT_EQ(stack().nextCard, peek) << "the peek card object stays";
  EXPECT_EQ(stack().nextCard->card, drawn);
  EXPECT_EQ(stack().List.front(), drawn);
}

TEST_F(UndoTest, CashEarnedAfterTheMoveIsLostToo) {
  removeSeven();
  player->cashHeld += 250;  // an award paid after the removal
  undo->Undo();
  // The 250 is lost as well, so cash returns to its snapshot value of 100.
  EXPECT_EQ(player->cashHeld, 100);
}

TEST_F(UndoTest, AFiredBulletThatIsUndoneCanBeFiredAgain) {
  // A solid strip makes every pixel of the slot opaque, so a click at the slot's position lands.
  clip().IMG = solidStrip(9, 32, 64, true);
  clip().refreshCollisionLayer();
  const float slotX = float(clip().slotX(7));
  ScriptMouseMove(slotX, float(clip().y));
  click = true;
  clip().Update();
  clip().clickCheck();
  // Firing bullet 7 lays a 7 on the base. The undo brings back the 8 beneath it.
  ASSERT_EQ(stack().basecard->baseCard()->cardValue, 7);
  click = false;
  undo->Undo();
  ASSERT_EQ(stack().basecard->baseCard()->cardValue, 8);

  click = true;
  clip().Update();
  // The pointer must find the slot again, which needs the restored hit shape.
  EXPECT_EQ(clip().mouseOver, 7) << "the returned bullet answers the pointer again";
  clip().clickCheck();
  EXPECT_EQ(stack().basecard->baseCard()->cardValue, 7);
  EXPECT_FALSE(clip().holds(7));
}

TEST_F(UndoTest, APrizeBeingPaidOrACardFlyingBackHoldsTheUndo) {
  // Three base cards give the three-card prize something to send back.
  for (int i = 0; i < 3; ++i) putBase(10 + i, 0);
  const tTableState before = capture();
  auto prize = std::make_shared<tBonus>();
  prize->bonusType = BONUS_CARDS;
  prize->bonusValue = 3;
  table->addUndoItem(UNDO_PRIZE, nullptr, "", prize);
  handler->add(BONUS_CARDS, 3);

  handler->Update();  // the first card leaves for the stack; two more wait
  ASSERT_TRUE(handler->currentBonus);
  // Both checks must refuse while the prize is still being paid, and no charge may be spent.
  EXPECT_FALSE(table->canUndo());
  table->runUndo();
  EXPECT_EQ(undo->List.size(), 1u) << "nothing is undone while the prize is paid";
  EXPECT_EQ(player->num[POWERUP_UNDO], 2);

  // Paid to the end, the last card may still be in the air.
  for (int i = 0; i < 7 && handler->currentBonus; ++i) {
    tickCount += 3;
    handler->Update();
  }
  ASSERT_FALSE(handler->currentBonus);
  ASSERT_FALSE(stack().backToStack.empty());
  EXPECT_FALSE(table->canUndo()) << "a card still flies back";

  // Only once the flying card lands may the undo run.
  settle();
  ASSERT_TRUE(table->canUndo());
  table->runUndo();
  expectSameTable(before, capture(), "after the prize");
  // Each card's address must appear in only one of the stack and the base; a second insert failing
  // means a duplicate.
  std::set<tCard*> seen;
  for (const auto& c : stack().List) seen.insert(c.get());
  for (const auto& c : stack().basecard->List) EXPECT_TRUE(seen.insert(c.get()).second) << "a card lies twice";
}

TEST_F(UndoTest, ASnapshotCardThatIsGoneIsSkipped) {
  const tCardPtr seven = card(2);
  removeSeven();
  auto& pile = stack().basecard->List;
  // Takes the removed card out of the game, so the snapshot refers to a card that no longer
  // exists.
  pile.erase(std::find(pile.begin(), pile.end(), seven));
  undo->Undo();
  EXPECT_FALSE(grid()._getCardWithUniqueID(2, true)) << "nothing to write back into";
  EXPECT_TRUE(card(1)->isCovered()) << "the rest of the grid is restored";
  // All four cards count as out again, even though one of them cannot be written back.
  EXPECT_EQ(grid().cardsOut, 4);
}

}  // namespace

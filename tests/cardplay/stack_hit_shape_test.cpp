// The stack's hit shape (collision layer 1) follows the pile whenever its size changes, not
// only after a click: prizes, cards landing back, undos and a deal before the first frame.
#include <gtest/gtest.h>

#include "mechanics_fixture.h"

namespace {

// One pixel column that only the top back covers: the exit card is hit-tested 4 pixels left of
// it, and a pile whose backs were placed for another size lies elsewhere.
constexpr float kTopBackEdgeX = 383;
constexpr float kPileY = 450;

class StackHitShapeTest : public MechanicsTest {
 protected:
  tBodyCardGraphics art;

  void SetUp() override {
    MechanicsTest::SetUp();
    rowOfCards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11);
    for (int v = 1; v <= 3; ++v) putBase(v, 3);
    player->num[POWERUP_UNDO] = 5;
  }


 public:
  // The cases' changes reach these through the fixture's type.
  using CardTableTest::stack;
  using CardTableTest::table;
  using MechanicsTest::settle;

  void keepCards(std::size_t n) {
    stack().List.resize(n);
    stack().numberLeft = int(n);
    stack().Draw();
    stack().refreshCollisionLayer();
  }

  void pay(int type, int value) {
    handler->add(type, value);
    for (int i = 0; i < 20 && (handler->currentBonus || !handler->List.empty()); ++i) {
      handler->Update();
      tickCount += 3;
      settle();
    }
  }

  // A click at the top back's right edge: did it draw a card or hit the exit card?
  std::string clickTopBackEdge() {
    const int before = stack().numberLeft;
    ScriptMouseMove(kTopBackEdgeX, kPileY);
    click = true;
    stack().clickCheck();
    click = false;
    if (table->flags.EXITCARDHIT) return "exit";
    return stack().numberLeft < before ? "drew" : "missed";
  }
};

TEST_F(StackHitShapeTest, TheHitShapeFollowsEveryChangeOfTheStacksSize) {
  struct {
    const char* name;
    void (*change)(StackHitShapeTest&);
    const char* click;
  } cases[] = {
      {"cards land back on an emptied stack",
       [](StackHitShapeTest& t) {
         t.keepCards(0);
         t.pay(BONUS_CARDS, 2);
       },
       "drew"},
      {"a prize draws the last card",
       [](StackHitShapeTest& t) {
         t.keepCards(1);
         t.pay(BONUS_CARDS, -1);
       },
       "missed"},
      {"undoing a prize that drew the last card",
       [](StackHitShapeTest& t) {
         t.keepCards(1);
         auto prize = std::make_shared<tBonus>();
         prize->bonusType = BONUS_CARDS;
         prize->bonusValue = -1;
         t.table->addUndoItem(UNDO_PRIZE, nullptr, "", prize);
         t.pay(BONUS_CARDS, -1);
         t.table->runUndo();
       },
       "drew"},
      {"undoing the draw of the last card",
       [](StackHitShapeTest& t) {
         t.keepCards(1);
         t.stack().newBaseCard(false, true);
         t.settle();
         t.table->runUndo();
       },
       "drew"},
      {"a small stack dealt before its first frame",
       [](StackHitShapeTest& t) {
         t.table->stack = tCardStack::Create(t.table.get());
         t.stack().List.resize(6);
         t.stack().numberLeft = 6;
         t.stack().newBaseCard(true, false);
       },
       "drew"},
  };
  for (const auto& c : cases) {
    SetUp();
    c.change(*this);
    EXPECT_EQ(clickTopBackEdge(), c.click) << c.name;
  }
}

}  // namespace

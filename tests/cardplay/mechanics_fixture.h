// A card table with the level's undo stack, HUD, prize wheel, bonus handler and scanner made and
// connected as the level connects them, a fake prize box, and an independent replay of the
// game's generator for pinning random draws.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "card_art_fixture.h"
#include "card_table_fixture.h"
#include "cardplay/level_mechanics.h"
#include "platform/clock.h"
#include "platform/collision.h"
#include "platform/input.h"
#include "platform/random.h"

// The generator's draws mapped by hand: x = draw / 2^64, an int range lo + trunc(x (hi - lo + 1)),
// a float range lo + x (hi - lo).
class tReplay {
 public:
  explicit tReplay(std::uint32_t seed) : sfmt_(seed) {}
  double unit() { return std::ldexp(double(sfmt_.next64()), -64); }
  int integer(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    return lo + int(unit() * double(hi - lo + 1));
  }
  double real(double lo, double hi) { return lo + unit() * (hi - lo); }
  void skip(int draws) {
    for (int i = 0; i < draws; ++i) sfmt_.next64();
  }

 private:
  tSFMT sfmt_;
};

struct tFakePrizeBox : iPrizeBox {
  std::vector<std::pair<std::u16string, std::u16string>> shown;
  bool onScreen = false;
  bool closeUnderPointer = false;
  void show(const std::u16string& title, const std::u16string& body) override {
    shown.emplace_back(title, body);
    onScreen = true;
  }
  bool closeHovered() const override { return closeUnderPointer; }
  void close() override { onScreen = false; }
  void Update() override {}
  void Draw() override {}
};

// An image of frames filled with one opaque colour.
inline TImagePtr solidStrip(int frames, int w, int h, bool centred) {
  std::vector<TPixmap> strip;
  for (int i = 0; i < frames; ++i) strip.emplace_back(w, h, makePixel(255, 200, 200, 200));
  TImagePtr image = CreateImageFromFrames(std::move(strip));
  if (centred) CentreImageHandle(image);
  return image;
}

class MechanicsTest : public CardTableTest {
 protected:
  std::shared_ptr<tUndo> undo;
  std::shared_ptr<tGameHud> hud;
  std::shared_ptr<tBonusWheel> wheel;
  std::shared_ptr<tBonusHandler> handler;
  std::shared_ptr<tScanner> scanner;
  std::shared_ptr<tFakePrizeBox> box = std::make_shared<tFakePrizeBox>();
  std::vector<std::string> loopsStarted, loopsStopped;
  std::vector<std::pair<std::u16string, std::u16string>> tooltips;
  int btnResets = 0;

  void SetUp() override {
    // Tests that loop over cases call SetUp again: everything starts afresh.
    *player = tFakePlayer();
    log = tHookLog{};
    click = false;
    tickCount = 0;
    table->flags = tLevelFlags{};
    loopsStarted.clear();
    loopsStopped.clear();
    tooltips.clear();
    btnResets = 0;
    *box = tFakePrizeBox();
    CardTableTest::SetUp();
    ClearCollisionLayers(~0u);
    SetDrivenClock(true);
    tCardLevelHooks& h = table->hooks;
    h.playLoopedSnd = [this](const std::string& n, double, double) { loopsStarted.push_back(n); };
    h.stopLoopedSnd = [this](const std::string& n) { loopsStopped.push_back(n); };
    h.btnReset = [this] { ++btnResets; };
    h.setToolTip = [this](const std::u16string& a, const std::u16string& b) { tooltips.emplace_back(a, b); };
    undo = tUndo::Create(*table);
    scanner = tScanner::Create(*table, 350, 465);
    hud = tGameHud::Create(*table, 536);
    wheel = tBonusWheel::Create(*table, 400, 220, 1.0f);
    handler = tBonusHandler::Create(*table);
    wheel->infoBox = box;
    connectLevelMechanics(*table, undo, hud, wheel, handler, scanner);
    // Keep recording the kinds of the snapshots taken.
    auto addItem = h.addUndoItem;
    h.addUndoItem = [this, addItem](int kind, const tCardPtr& c, const std::string& b, const std::shared_ptr<tBonus>& bonus) {
      log.undoKinds.push_back(kind);
      log.undoBullets.push_back(b);
      addItem(kind, c, b, bonus);
    };
  }

  void TearDown() override {
    SetDrivenClock(false);
    ScriptMouseButton(MOUSE_LEFT, false);
  }

  // A row of free, face-up cards 1..n on layer 0 with the given values; the stack keeps what the
  // row did not take and a base card of value base lies on the pile.
  void rowOfCards(const std::vector<int>& values, int base) {
    std::vector<tDeckRecord> records;
    for (std::size_t i = 0; i < values.size(); ++i) records.push_back(rec(int(i) + 1, int(i) * 90, 0, 0));
    useLayout(deckOf(3, records));
    for (std::size_t i = 0; i < values.size(); ++i) face(int(i) + 1, values[i], int(i % 4));
    turnAllFaceUp();
    grid().cardsOut = grid().cardsAtStart = int(values.size());
    grid()._initialFlipDone = 1;
    putBase(base);
  }

  // Runs the piles until nothing turns or flies.
  void settle() {
    for (int i = 0; i < 400 && (stack().flippingCard || !stack().fallingCards.empty() || !stack().backToStack.empty()); ++i) {
      stack().Update();
      stack().updateMovingBackCards();
    }
  }

  // One logic step of the parts the level runs, in the level's order, with the tick clock.
  void levelStep() {
    stack().Update();
    stack().updateMovingBackCards();
    wheel->clickCheck();
    stack().clickCheck();
    hud->bonusWheel->clickCheck();
    hud->Update();
    wheel->Update();
    handler->Update();
  }

  tAmmoClip& clip() { return *hud->clip; }
  tPowerUps& powerUps() { return *hud->powerUps; }
};

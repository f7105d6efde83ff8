// A card table for tests: a fake player, every hook recorded, and small layouts built in code.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cardplay/card_graphics.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/deck_file.h"
#include "cardplay/game_stats.h"
#include "cardplay/level_links.h"

// A player whose every answer comes from a plain field, so tests can set the difficulty, cash,
// rank and power-ups directly and read back what the rules changed.
struct tFakePlayer : iCardPlayer {
  int difficulty = 0;
  bool help = false;
  int day = 3;
  bool gun = false;
  std::uint64_t owned = 0;
  int cashHeld = 100;
  int rankPoints = 0;
  // The default of -1 means no amount of points ever counts as a promotion.
  int promoteAt = -1;  // rank points at which increaseRankValue reports a promotion
  std::array<bool, 5> active{};
  // The three power-up arrays are indexed without a check, so callers must pass an index from 0 to
  // 4.
  std::array<int, 5> num{};
  std::array<float, 5> progress{};
  int gaugeCopies = 0;
  int rankHeld = 0;
  float rankProgressHeld = 0;
  std::map<std::string, std::string> carried;  // bullets

  int difficultyLevel() const override { return difficulty; }
  bool showHelp() const override { return help; }
  int currentDay() const override { return day; }
  bool hasGun() const override { return gun; }
  // True if any bit of the mask is owned, not only when all are.
  bool hasAward(std::uint64_t mask) const override { return (owned & mask) != 0; }
  int cash() const override { return cashHeld; }
  void increaseCash(int amount) override { cashHeld += amount; }
  // Adds the points to both the rank points and the progress; promotion is reported only on the
  // call that crosses promoteAt, e.g. with promoteAt 10, going from 8 to 13 promotes and raises
  // the rank by one, but a later move from 13 to 18 does not.
  bool increaseRankValue(int points) override {
    const int before = rankPoints;
    rankPoints += points;
    rankProgressHeld += float(points);
    const bool promoted = promoteAt >= 0 && before < promoteAt && rankPoints >= promoteAt;
    if (promoted) ++rankHeld;
    return promoted;
  }
  bool powerUpActive(int i) const override { return active[std::size_t(i)]; }
  int powerUpNum(int i) const override { return num[std::size_t(i)]; }
  void setPowerUpNum(int i, int n) override { num[std::size_t(i)] = n; }
  float powerUpProgress(int i) const override { return progress[std::size_t(i)]; }
  void setPowerUpProgress(int i, float p) override { progress[std::size_t(i)] = p; }
  void copyGaugeValsToHUD() override { ++gaugeCopies; }

  int rank() const override { return rankHeld; }
  float rankProgress() const override { return rankProgressHeld; }
  void setRank(int r, float progress) override { rankHeld = r, rankProgressHeld = progress; }
  void setCash(int c) override { cashHeld = c; }
  std::map<std::string, std::string>* bullets() override { return &carried; }
};

// One recorded sound request with its volume and rate as passed to the hook.
struct tSound {
  std::string name;
  double volume;
  double rate;
};

// Everything the rules asked of the rest of the level, in order.
struct tHookLog {
  // Each list grows by one entry per hook call, so tests can check both what was asked and in
  // which order.
  std::vector<tSound> sounds;
  std::vector<std::string> effects;
  std::vector<int> helpEvents;
  std::vector<int> undoKinds;
  std::vector<std::string> undoBullets;
  std::vector<std::uint64_t> awards;
  std::vector<std::uint64_t> awardFx;
  std::vector<std::array<int, 3>> cashTexts;  // x, y, amount
  std::vector<int> sidebarValues;
  int sidebarMoveIns = 0;
  int bonusTokens = 0;
  std::vector<int> powerupUpdates;
  std::vector<int> powerupEffects;
  std::vector<int> gaugeFlashes;
  // Drops the volume and rate so a test can compare the sound order alone.
  std::vector<std::string> soundNames() const {
    std::vector<std::string> names;
    for (const auto& s : sounds) names.push_back(s.name);
    return names;
  }
  // True as soon as any recorded sound has that name, however often it played.
  bool played(const std::string& name) const {
    for (const auto& s : sounds) {
      if (s.name == name) return true;
    }
    return false;
  }
};

// One card record of a layout built in a test.
inline tDeckRecord rec(int id, int x, int y, int layer, std::vector<std::int32_t> coveredBy = {}, int lock = 0,
                       int key = 0, int startState = 0) {
  // Only the fields given here are set; the rest keep the default of tDeckRecord.
  tDeckRecord r;
  r.uniqueID = id;
  r.x = x;
  r.y = y;
  r.layer = layer;
  r.coveredBy = std::move(coveredBy);
  r.cardLock = lock;
  r.cardKey = key;
  // The start state is narrowed to a byte, so values above 255 wrap.
  r.startState = std::uint8_t(startState);
  return r;
}

// The run length given here is the one the grid later reads as runLength.
inline tDeckFile deckOf(int runLength, std::vector<tDeckRecord> records) {
  tDeckFile deck;
  deck.runLength = runLength;
  deck.records = std::move(records);
  return deck;
}

// Whether two grid cards' bodies (80 by 120 from 40 by 57.5 above-left of their positions) overlap.
inline bool bodyRectsOverlap(const tCard& a, const tCard& b) {
  // Positions are cut to whole pixels, and the limits sit 2 below the 80 by 120 body, so cards 78
  // apart across do not count as overlapping.
  return std::abs(int(a.x) - int(b.x)) < 78 && std::abs(int(a.y) - int(b.y)) < 118;
}

// Each test gets a fresh table, player and hook log; the grid is not made here and must come from
// useLayout before grid() is used.
class CardTableTest : public ::testing::Test {
 protected:
  std::shared_ptr<tFakePlayer> player = std::make_shared<tFakePlayer>();
  std::unique_ptr<tCardTable> table = std::make_unique<tCardTable>();
  tHookLog log;
  int tickCount = 0;
  bool click = false;

  // The player and hooks are in place before Create is handed the table, and the stats are made
  // before the stack.
  void SetUp() override {
    table->player = player;
    connectHooks();
    table->stats = tGameStats::Create(table.get());
    table->stack = tCardStack::Create(table.get());
  }

  void connectHooks() {
    tCardLevelHooks& h = table->hooks;
    // Every hook writes into the log and does nothing else, so no sound, effect or award reaches a
    // screen.
    h.playSnd = [this](const std::string& n, double v, double r) { log.sounds.push_back({n, v, r}); };
    h.addEffect = [this](const std::string& e, float, float) { log.effects.push_back(e); };
    h.fireHelpEvent = [this](int id) { log.helpEvents.push_back(id); };
    h.addUndoItem = [this](int kind, const tCardPtr&, const std::string& bullet, const std::shared_ptr<tBonus>&) {
      log.undoKinds.push_back(kind);
      log.undoBullets.push_back(bullet);
    };
    h.addAward = [this](std::uint64_t a) { log.awards.push_back(a); };
    h.addAwardFx = [this](std::uint64_t a, int, int) { log.awardFx.push_back(a); };
    h.addCashText = [this](int x, int y, int amount, bool) { log.cashTexts.push_back({x, y, amount}); };
    h.sidebarMoveIn = [this] { ++log.sidebarMoveIns; };
    h.sidebarCardAdded = [this](int v) { log.sidebarValues.push_back(v); };
    h.setBonusFalling = [this](const tCardPtr&) { ++log.bonusTokens; };
    h.updatePowerups = [this](int i) { log.powerupUpdates.push_back(i); };
    h.doPowerUpEffect = [this](int i) { log.powerupEffects.push_back(i); };
    h.setGaugeUndoAlpha = [this](int i) { log.gaugeFlashes.push_back(i); };
    // Click state and tick count come from the fixture's fields, so a test drives them by setting
    // click and tickCount.
    h.leftClick = [this] { return click; };
    h.ticks = [this] { return tickCount; };
  }

  // A grid from a layout built in code; the deal's overlap test uses the body rectangles.
  tCardGrid& useLayout(const tDeckFile& deck) {
    // The grid is built at the fake player's difficulty and given a back pointer to this table.
    table->grid = tCardGrid::fromDeckFile(deck, player->difficulty);
    table->grid->table = table.get();
    // Replaces the grid's overlap test with the body rectangles, so deals do not depend on face
    // images.
    table->grid->cardsOverlap = bodyRectsOverlap;
    return *table->grid;
  }

  tCardGrid& grid() { return *table->grid; }
  tCardStack& stack() { return *table->stack; }
  tGameStats& stats() { return *table->stats; }

  tCardPtr card(int id) { return grid()._getCardWithUniqueID(id, true); }

  // Gives a grid card a face without a deal.
  void face(int id, int value, int suit = 0) { card(id)->setFace(suit, value); }

  // Puts a card of the value on the base pile, as drawing one would.
  void putBase(int value, int suit = 1) {
    // A fresh card goes on top of the base pile; no deal or draw takes place, and the stack is
    // left as it was.
    auto c = std::make_shared<tCard>();
    c->setFace(suit, value);
    stack().basecard->setBaseCard(c);
  }

  // Every grid card face up, as the opening turn leaves the uncovered ones.
  void turnAllFaceUp() {
    // Sets every card, covered or not, to Status 1 and flipAngle 1.
    for (const auto& c : grid().allCards()) c->Status = 1, c->flipAngle = 1;
  }
};

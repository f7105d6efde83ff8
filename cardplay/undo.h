// The undo stack of a card level: one snapshot per move that the undo power-up can take back,
// and restoring the newest one (cards, cash, rank, run statistics, clean-sweep flag).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cardplay/card.h"
#include "cardplay/deck_file.h"

struct tCardTable;
struct tBonus;

// The moves a snapshot stands for.
enum {
  UNDO_REMOVAL = 1,
  UNDO_DRAW = 2,
  UNDO_WILDCARD = 3,
  UNDO_REVEAL = 4,
  UNDO_BULLET = 5,
  UNDO_PRIZE = 6,
};

class tUndoItem {
 public:
  std::array<std::vector<tCardPtr>, GRID_LAYERS> cardLayer;
  std::int32_t cardsOut = 0;
  std::int32_t undoType = 0;
  std::int32_t rank = 0;
  float rankProgress = 0;
  std::string bulletUsed;
  std::string bulletAdded;
  std::uint8_t onForCleanSweep = 0;
  std::int32_t cash = 0;
  std::shared_ptr<tBonus> bonus;
  // Copies of the draw pile and the base pile (kind 6); unset when not taken.
  std::shared_ptr<std::vector<tCardPtr>> stack;
  std::shared_ptr<std::vector<tCardPtr>> basecard;
  std::int32_t stats_thisRun = 0;
  std::int32_t stats_lastRun = 0;
  std::int32_t stats_biggestMapCount = 0;
  std::int32_t stats_longestRun = 0;
  std::int32_t stats_mapCount = 0;
  std::shared_ptr<std::map<std::string, std::string>> stats_map;
  float undoMaxAlpha = 2.0f;

  // The table whose grid, piles and statistics the snapshot copies and restores (not owned).
  tCardTable* table = nullptr;

  void copyStats();
  void revertStats();
  void copyCardMap();
  void revertCardMap();
  void copyCardGrid();
  void copyStack();
  void revertStack();
  void revertCardGrid();
  // Writes the state of from into to (the fields a snapshot keeps).
  static void cloneCard(const tCard& from, tCard& to);
  // A new card holding a copy of card's state.
  static tCardPtr copyOf(const tCard& card);
};

class tUndo {
 public:
  std::vector<std::shared_ptr<tUndoItem>> List;  // oldest first

  tCardTable* table = nullptr;

  static std::shared_ptr<tUndo> Create(tCardTable& table);
  // Records a move before it changes anything. card is not kept.
  void addItem(int kind, const tCardPtr& card, const std::string& bullet, const std::shared_ptr<tBonus>& bonus);
  // Whether Undo would restore a move now: a snapshot, an undo charge, and no prize being paid
  // or card flying back to the stack (restoring piles under them would duplicate cards).
  bool canUndo() const;
  void Undo();
};

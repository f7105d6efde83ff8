// The card grid: up to 32 layers of cards placed by a layout, the cover relation between them,
// the deal, the rules of playing a grid card, locks and keys, and the grid's drawing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardplay/card.h"
#include "cardplay/deck_file.h"

struct tCardTable;

class tCardGrid {
 public:
  std::array<std::vector<tCardPtr>, GRID_LAYERS> cardLayer;
  std::int32_t runLength = 0;
  float scale = 0.625f;
  std::vector<tCardPtr> flippingCards;
  std::int32_t _startTime = 0;
  std::uint8_t _initialFlipDone = 0;
  std::int32_t cardsOut = 0;
  std::int32_t cardsAtStart = 0;
  std::int32_t centreX = 0;
  std::int32_t centreY = 0;
  std::array<std::uint8_t, LOCK_KINDS + 1> cardLockType{};
  float cardHighlightAlpha = 0;
  std::uint8_t _anyCardsPlayable = 0;
  std::int32_t lowestLayer = 0;

  // The table this grid plays on (not owned).
  tCardTable* table = nullptr;
  // Whether two grid cards' faces touch where they lie, as the deal tests it. Defaults to the
  // pixel test of the face image; tests may put a simpler outline in.
  std::function<bool(const tCard& a, const tCard& b)> cardsOverlap;

  // Layout loading (deck_file.h gives the format). A layout that cannot be opened gives a grid
  // with no cards, told in one line on standard error; a damaged one ends the program.
  static std::shared_ptr<tCardGrid> loadDeck(const std::string& path, int difficultyLevel);
  static std::shared_ptr<tCardGrid> fromDeckFile(const tDeckFile& deck, int difficultyLevel);
  void buildCardIndices();
  tCardPtr _getCardWithUniqueID(int id, bool includeBasePile) const;
  void updateIndices(int uniqueID);
  void centreDeck(int cx, int cy, bool moveX, bool moveY);
  void refreshCollisionLayer();
  void setCardFlipping(const tCardPtr& card);
  void updateUndoAlpha();
  void updateHighlightAlpha();
  void Draw();

  // The deal.
  void populate(int runLength);
  // Steps of the deal: the runs of values drawn from the stack (taking them out of it), and
  // handing the drawn cards out so that none lands above an open card it overlaps.
  std::vector<std::vector<tCardPtr>> drawDealRuns(int count, int runLength);
  void handOut(const std::vector<tCardPtr>& sequence);
  static tCardPtr _findRandomCard(int& value, std::array<std::vector<tCardPtr>, 13>& buckets);
  static tCardPtr _findHigherLowerCard(const tCard& card, std::array<std::vector<tCardPtr>, 13>& buckets,
                                       int& direction);

  // Play rules.
  bool isCardValid(const tCard& card) const;
  bool isCardPlayable(int value);
  bool clickCheck();
  bool removeCard(const tCardPtr& card);
  void addChainAwardEffect(const tCardPtr& card);
  void removeLocks(const tCardPtr& card);
  void addLockEffect(const tCardPtr& card);
  void updateFaceUpCards(bool flag = false);
  void updateFlippingCards();
  void revealCards();
  bool anyCardsToBeRevealed() const;

  // Every grid card, layer 0 first and each layer in list order.
  std::vector<tCardPtr> allCards() const;
  int cardCount() const;
  // The grid card registered in the collision layer under id, or null.
  tCardPtr cardForCollisionId(std::intptr_t id) const;

 private:
  void fireLevelHelpEvents();
  void payForCard(const tCard& card);
  void maybeDropBonusToken(const tCardPtr& card);
  void takeOffLayer(const tCardPtr& card);
  void drawCard(const tCard& card);
};

// The pixel test of two grid cards' face frames at the grid's scale.
bool gridCardFacesOverlap(const tCard& a, const tCard& b);

// The draw stack (face down, left of the base pile): drawing cards onto the base pile, the exit
// card once it is empty, grid cards flying to the base pile and base cards flying back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cardplay/base_card.h"
#include "cardplay/card.h"
#include "cardplay/item_fall.h"
#include "cardplay/next_card.h"

struct tCardTable;

struct tFlippingCardData {
  float startX = 0;
  float endX = 0;
  float xPos = 0;
  float stepSize = 0;
};

class tCardStack {
 public:
  std::vector<tCardPtr> List;  // first element: the top card
  std::shared_ptr<tNextCard> nextCard;
  tCardPtr flippingCard;
  tFlippingCardData flippingCardData;
  int numberLeft = 52;
  int x = 400;
  int y = 450;
  float ySpeed = 0;
  int midGap = 20;
  int xOffset = 4;
  int startX = 350;
  std::shared_ptr<tBaseCard> basecard;
  std::vector<tCardPtr> fallingCards;
  std::vector<tCardPtr> backToStack;
  float undoAlpha = 0;
  tItemFall cardFallLookup;
  std::uint8_t canWinAward = 1;

  // The table this stack plays on (not owned).
  tCardTable* table = nullptr;

  static std::shared_ptr<tCardStack> Create(tCardTable* table);
  void removeCard(const tCardPtr& card);
  void setCardFalling(const tCardPtr& card);
  void updateUndoAlpha();
  void shuffle();
  void Draw();
  void drawDeckFrame();
  void drawFlippingCard();
  void prepNextCard();
  void addWildcard();
  void newBaseCard(bool instant, bool withUndo);
  void setBaseCard(int value, bool withHole);
  void Update();
  void updateFallingCards();
  void drawFallingCards();
  void moveCardBackToStack();
  void updateMovingBackCards();
  void drawMovingBackCards();
  void updateFlippingCard();
  void refreshCollisionLayer();
  void clickCheck();

  // Where the backs start for the stack's size (startX; kept while the stack is empty).
  void placeBacks();
  // Backs drawn for the stack: at most 10 whatever its size.
  int drawnBacks() const;
  // The x of the top back's right edge (the stack's images use the handle (128, 92)).
  int topBackX() const;

 private:
  void giveRandomSpin(tCard& card);
  void landFallingCard(const tCardPtr& card);
};

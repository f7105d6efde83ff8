// The base pile: the face-up pile right of the stack whose top card decides what may be played.
#pragma once

#include <memory>
#include <vector>

#include "cardplay/card.h"

class tBaseCard {
 public:
  int x = 0;
  int y = 0;
  std::vector<tCardPtr> List;  // first element: the base card
  int midGap = 0;
  float undoAlpha = 0;

  static std::shared_ptr<tBaseCard> Create(int x, int y, int midGap);
  void setBaseCard(const tCardPtr& card);
  // The card shown: the first one not still flying onto the pile, or null.
  tCardPtr shownCard() const;
  tCardPtr baseCard() const { return List.empty() ? nullptr : List.front(); }
  void updateUndoAlpha();
  void Draw();
};

// The base pile's list and drawing.
#include "cardplay/base_card.h"

#include <algorithm>
#include <cmath>

#include "cardplay/card_graphics.h"
#include "shell/draw_routines.h"

std::shared_ptr<tBaseCard> tBaseCard::Create(int x, int y, int midGap) {
  auto pile = std::make_shared<tBaseCard>();
  pile->x = x;
  pile->y = y;
  pile->midGap = midGap;
  return pile;
}

// A new card goes in front, so List.front() is always the newest card, even one still falling.
void tBaseCard::setBaseCard(const tCardPtr& card) { List.insert(List.begin(), card); }

// Cards still falling are skipped, so the pile keeps showing the previous card until the new one
// lands.
tCardPtr tBaseCard::shownCard() const {
  for (const auto& card : List) {
    if (!card->isFalling) return card;
  }
  return nullptr;
}

// At 0.1 a call, an undoAlpha of 2.0 takes 20 calls to fade.
void tBaseCard::updateUndoAlpha() { undoAlpha = std::max(0.0f, undoAlpha - 0.1f); }

void tBaseCard::Draw() {
  const tCardPtr card = shownCard();
  if (!card || !cardGraphics) return;
  const tCardGraphics& g = *cardGraphics;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, CARD_SCALE, CARD_SCALE, 1);
  cardGraphics->setCardHandle(0, CARD_HANDLE_Y);
  const float left = float(x + midGap / 2);
  if (card->cardValue == CARD_VALUE_WILD) {
    drawIfLoaded(g.wildCard, left, float(y), 0);
  } else {
    drawIfLoaded(g.face, left, float(y), card->imageID);
  }
  if (card->hasBullethole) {
    // The hole sits on a circle of radius bulletDist around a point 40 to the right of the card's
    // drawn left. An angle of 90 degrees with distance 10 puts it at (left + 40, y + 10).
    const double radians = card->bulletAngle * M_PI / 180.0;
    SetDrawScale(card->bulletSize, card->bulletSize);
    drawIfLoaded(g.imgBullethole, float(left + 40 + std::cos(radians) * card->bulletDist),
                           float(y + std::sin(radians) * card->bulletDist));
    // The card scale is restored for the undo highlight drawn next.
    SetDrawScale(CARD_SCALE, CARD_SCALE);
  }
  if (undoAlpha > 0) {
    SetBlendMode(EBlend::LIGHT);
    SetDrawAlpha(undoAlpha);
    // undoAlpha is set by useBullet, so a fired bullet lights the base card.
    drawIfLoaded(g.undoHighlight, left, float(y));
    SetBlendMode(EBlend::ALPHA);
    SetDrawAlpha(1);
  }
}

// Drawing the stack, its frame, the card turning over and the cards in the air.
#include <algorithm>
#include <cmath>

#include "cardplay/card_graphics.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "shell/draw_routines.h"
#include "cardplay/level_links.h"


// placeBacks runs even when there are no card graphics. With an empty List the exit card takes the
// backs' place, and the hint sits at startX; otherwise the hint sits on the top back. The
// first-day hint glows only while help is on, no card is playable and nothing is flipping, at the
// grid's highlight alpha plus 0.3.
void tCardStack::Draw() {
  // The backs' place follows the stack's size; the turn and the hit test start from it.
  placeBacks();
  if (!cardGraphics) return;
  const tCardGraphics& g = *cardGraphics;
  cardGraphics->setCardHandle(128, CARD_HANDLE_Y);
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, CARD_SCALE, CARD_SCALE, 1);
  float hintX = float(startX);
  if (List.empty()) {
    drawIfLoaded(g.exitcard, float(startX), float(y));
  } else {
    const int count = drawnBacks();
    // Back i is drawn at startX plus i times xOffset; for example, startX 200 and xOffset 2 place
    // three backs at 200, 202 and 204.
    for (int i = 0; i < count; ++i) drawIfLoaded(g.back, float(startX + i * xOffset), float(y), 0);
    hintX = float(topBackX());
    if (undoAlpha > 0) {
      SetBlendMode(EBlend::LIGHT);
      SetDrawAlpha(undoAlpha);
      drawIfLoaded(g.undoHighlight, hintX, float(y));
      // The blend mode and alpha are restored, so later draw steps are not lit or faded.
      SetBlendMode(EBlend::ALPHA);
      SetDrawAlpha(1);
    }
  }
  const tCardGrid& grid = *table->grid;
  const bool firstDayHelp = table->player && table->player->showHelp() && table->player->currentDay() == 1;
  if (firstDayHelp && !grid._anyCardsPlayable && grid.flippingCards.empty()) {
    SetBlendMode(EBlend::LIGHT);
    SetDrawAlpha(grid.cardHighlightAlpha + 0.3f);
    drawIfLoaded(g.highlight, hintX, float(y));
    SetBlendMode(EBlend::ALPHA);
    SetDrawAlpha(1);
  }
  basecard->Draw();
  drawFlippingCard();
  if (nextCard) nextCard->Draw();
}

void tCardStack::drawDeckFrame() {
  if (!cardGraphics || !cardGraphics->deckFrame) return;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  // Nine slices: 32-pixel corners, stretched edges and centre around the two piles.
  const float columns[3] = {float(x - 160), float(x - 128), float(x + 100)};
  const float widths[3] = {32, 228, 32};
  const float rows[3] = {float(y - 82), float(y - 50), float(y + 50)};
  const float heights[3] = {32, 100, 32};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      DrawImageStretched(cardGraphics->deckFrame, columns[col], rows[row], widths[col], heights[row], row * 3 + col);
    }
  }
}

void tCardStack::drawFlippingCard() {
  if (!flippingCard || !cardGraphics) return;
  // The width follows |flipAngle| and the card swells up to 1.25 times when edge-on. For example,
  // flipAngle -0.5 gives a swell of 1.125 and a horizontal scale of 0.5625 times CARD_SCALE, and a
  // negative angle draws the back.
  const float turn = std::fabs(flippingCard->flipAngle);
  const float swell = 1 + (1 - turn) * 0.25f;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, turn * CARD_SCALE * swell, CARD_SCALE * swell, 1);
  const float px = flippingCardData.xPos;
  if (flippingCard->flipAngle < 0) {
    cardGraphics->setCardHandle(128, CARD_HANDLE_Y);
    drawIfLoaded(cardGraphics->back, px, float(y), 0);
  } else {
    cardGraphics->setCardHandle(0, CARD_HANDLE_Y);
    drawIfLoaded(cardGraphics->face, px, float(y), flippingCard->imageID);
  }
}

void tCardStack::drawFallingCards() {
  if (!cardGraphics) return;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, CARD_SCALE, CARD_SCALE, 1);
  cardGraphics->setCardHandleCentre();
  for (const auto& card : fallingCards) {
    // Each card's spin image is rotated, and its face fades in over it by spinAlpha. The rotation
    // and alpha are reset after the loop for the later draws.
    SetDrawRotation(card->spinAngle);
    SetDrawAlpha(1);
    drawIfLoaded(cardGraphics->spin, card->x, card->y);
    if (card->spinAlpha > 0) {
      SetDrawAlpha(card->spinAlpha);
      drawIfLoaded(cardGraphics->face, card->x, card->y, card->imageID);
    }
  }
  SetDrawRotation(0);
  SetDrawAlpha(1);
}

void tCardStack::drawMovingBackCards() {
  if (!cardGraphics) return;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, CARD_SCALE, CARD_SCALE, 1);
  for (const auto& card : backToStack) {
    // Each card grows toward 0.625 as it flies, and the scale is reset to CARD_SCALE afterwards.
    SetDrawScale(card->movingToStackScale, card->movingToStackScale);
    SetDrawRotation(card->spinAngle);
    drawIfLoaded(cardGraphics->spinBack, card->x, card->y);
  }
  SetDrawRotation(0);
  SetDrawScale(CARD_SCALE, CARD_SCALE);
}

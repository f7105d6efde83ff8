// The peek card's fade and its mirrored drawing.
#include "cardplay/next_card.h"

#include "cardplay/card_graphics.h"
#include "shell/draw_routines.h"
#include "platform/random.h"

std::shared_ptr<tNextCard> tNextCard::Create(int x, int y) {
  auto next = std::make_shared<tNextCard>();
  next->x = x;
  next->y = y;
  return next;
}

void tNextCard::updateAlpha() {
  // Hiding is quick, showing slow (200 ticks from nothing to full).
  if (Alpha >= targetAlpha) {
    Alpha -= 0.1f;
    if (Alpha < targetAlpha) Alpha = targetAlpha;
  } else {
    Alpha += 0.005f;
    if (Alpha > targetAlpha) Alpha = targetAlpha;
  }
}

void tNextCard::Draw() {
  if (Alpha <= 0 || !card || !cardGraphics) return;
  setDrawState(EBlend::LIGHT, 255, 255, 255, 0, -CARD_SCALE, CARD_SCALE,
                         Alpha + float(RandomDouble(-0.1, 0.1)));
  cardGraphics->setCardHandle(0, CARD_HANDLE_Y);
  drawIfLoaded(cardGraphics->face, float(x), float(y), card->imageID);
}

// The card level's other pictures: special cards, highlights, pile frame, bullet hole, glow,
// the prize wheel's parts and the award pictures.
#pragma once

struct tGenContext;

namespace cardart {

void writeSpecialCards(tGenContext& ctx);
void writeWheelArt(tGenContext& ctx);
void writeAwardArt(tGenContext& ctx);

}  // namespace cardart

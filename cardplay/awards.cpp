// An award the player already owns is shown and paid by its pop-up but never stored again.
#include "cardplay/awards.h"

#include "cardplay/level_links.h"

void tAwards::addAward(std::uint64_t mask) {
  if (table && table->player && table->player->hasAward(mask)) return;
  awardsThisLevel |= mask;
}

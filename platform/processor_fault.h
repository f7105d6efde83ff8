// A fault put on purpose into one of the processor's one-by-one steps (a blended copy, a glow row,
// a stretched glow row) for one source alpha, so a test can show that the check against SDL
// catches a broken step and the game then leaves every such draw to SDL.
#pragma once

#include "platform/pixmap.h"

enum class EOneByOneStep { NONE, BLEND, LIGHT, STRETCHED_LIGHT };

// From now on `step` works out pixels of source alpha `alpha` one off in blue; NONE mends it.
void BreakOneByOneStepForTest(EOneByOneStep step, unsigned alpha);
// Bumped by every BreakOneByOneStepForTest, so the check knows to ask SDL again.
unsigned OneByOneFaultGeneration();

namespace one_by_one_fault {
extern EOneByOneStep step;
extern unsigned alpha;
}  // namespace one_by_one_fault

// The pixel `step` worked out for a source of alpha `alpha`, with the fault where one was put.
inline tPixel WithOneByOneFault(tPixel worked, EOneByOneStep step, unsigned alpha) {
  return step == one_by_one_fault::step && alpha == one_by_one_fault::alpha ? worked ^ 1u : worked;
}

// The one-by-one steps' test fault: none unless a test puts one in.
#include "platform/processor_fault.h"

namespace one_by_one_fault {
EOneByOneStep step = EOneByOneStep::NONE;
unsigned alpha = 0;
}  // namespace one_by_one_fault

namespace {
unsigned faultGeneration = 0;
}  // namespace

void BreakOneByOneStepForTest(EOneByOneStep step, unsigned alpha) {
  one_by_one_fault::step = step;
  one_by_one_fault::alpha = alpha;
  ++faultGeneration;
}

unsigned OneByOneFaultGeneration() { return faultGeneration; }

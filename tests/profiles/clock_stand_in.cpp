// A weak stand-in for the millisecond clock, so these tests link while the platform's own clock
// is absent; the real one replaces it.
#include "platform/clock.h"

__attribute__((weak)) int GetMillisecs() {
  static int millisecs = 1000;
  return ++millisecs;
}

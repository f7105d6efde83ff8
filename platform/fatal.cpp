// Ending the game on an error it cannot run past.
#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>

void FatalError(const std::string& text) {
  std::fputs(text.c_str(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  // Leave without unwinding: the audio threads and the display are torn down by the OS.
  std::_Exit(255);
}

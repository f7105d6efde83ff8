// Errors the game cannot run past: the text on standard error, exit status 255, no dialog.
#pragma once

#include <string>

[[noreturn]] void FatalError(const std::string& text);

// In the fuzz harnesses only, FatalError throws this instead of ending the process, so that a
// harness can tell a file the game refuses from a crash (tests/fuzz/support).
struct tFatalError {
  std::string text;
};

// The harnesses' own FatalError: it throws instead of ending the process, so that a harness can
// tell a file the game refuses from a crash. Linked ahead of the game library, it stands in for
// the library's version, which the tests built beside the harnesses keep.
#include "platform/fatal.h"

void FatalError(const std::string& text) { throw tFatalError{text}; }

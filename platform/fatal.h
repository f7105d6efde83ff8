// Errors the game cannot run past: the text on standard error, exit status 255, no dialog.
#pragma once

#include <string>

[[noreturn]] void FatalError(const std::string& text);

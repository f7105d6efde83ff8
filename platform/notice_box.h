// A word for the player from a copy of the game that ends before any window of its own opens.
#pragma once

#include <string>

// A message box with the text, waiting until the player closes it, where a desktop shows it;
// headless (no display, or the dummy or offscreen video driver) nothing is shown. The caller
// says the same on standard error.
void ShowNoticeBox(const std::string& title, const std::string& text);

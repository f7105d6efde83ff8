// The asset generator's font step: renders the game's three bitmap fonts from Debian font
// packages, covering every character the generated texts use.
#pragma once

#include <set>

#include "tools/assetgen/core/generator.h"

// Printable ASCII and Latin-1 always, so typed player names render, plus every printable
// character of the texts; never control codes, so a line feed stays a line break.
std::set<char16_t> charactersToRender(const std::set<char16_t>& textCharacters);

// Writes graphics/fonts/uifont.fmf, newsname.fmf and newsbody.fmf into the game folder.
void generateFonts(tGenContext& ctx);

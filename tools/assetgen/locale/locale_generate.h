// The locale step's work: turns the texts under tools/assetgen/locale/ into "locale/locale.xml"
// of the data archive and tells the font step which characters the texts use.
#pragma once

#include <set>
#include <vector>

#include "../core/generator.h"
#include "locale_sources.h"

// Reads ctx.sourceDir / "locale", validates against its required_ids.txt, writes the locale file
// into ctx.dataArchive and its characters into ctx.textCharacters; throws std::runtime_error.
void generateLocale(tGenContext& ctx);

// Every character of every text, plus the printable ASCII that players type into their names and
// that the game composes around the texts (numbers, cash, quotes, upper-cased award names).
void collectTextCharacters(const std::vector<tLocaleSection>& sections, std::set<char16_t>& characters);

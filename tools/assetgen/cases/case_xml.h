// The case file "crimes/crimes.xml" as the game reads it, written from the checked source.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/cases/case_source.h"

std::string crimesXml(const std::vector<tCaseSource>& cases);

// Reads "cases/cases.txt" under the generator's source folder, checks it against the card
// layouts and the locale's traits found there, and returns the case file's text.
std::string buildCrimesFile(const std::filesystem::path& sourceDir);

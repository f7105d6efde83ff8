// Shared set-up of the people and case tests: a small locale with name lists, traits and
// crimes, the globals the case handler reads, and portrait sheets of flat colours in which
// each cell's red channel is its cell number.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "campaign/crime_handler.h"
#include "platform/pixmap.h"

// A locale document text with the given sections pasted inside the root.
std::string localeWith(const std::string& sections);
// Name lists of 6 women, 6 men and 8 surnames, 9 traits, 4 crimes and text 2001.
std::string standardLocale();

// The cell colour of a fixture sheet: red = cell number, so a pixel names its cell.
tPixel fixtureCellColour(int cell);
// Every part's cells cover the columns from 16 x (its rank in drawing order) to the right
// edge: head 0, eyes 1, nose 2, mouth 3, hair 4, ears 5.
int fixturePartRank(int gender, int cell);
// Writes women.png and men.png of flat-colour cells under folder/graphics/characters/.
void writeFixtureSheets(const std::filesystem::path& folder);

class tPeopleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Replaces the locale and rebuilds the case handler and its pool from it.
  void useLocale(const std::string& xml);

  std::filesystem::path folder;  // a temporary folder with the fixture sheets
  static constexpr int kClock = 5000;
  static constexpr int kSeed = 4242;
};

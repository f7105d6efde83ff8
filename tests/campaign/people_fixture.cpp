/*
 * Assembles the shared state of the people tests. It builds locale text from fragments, paints
 * portrait sheets cell by cell and encodes them to PNG once per process, and provides a
 * SetUp/TearDown pair around each test. SetUp makes a temporary folder, writes the sheets into it,
 * drives the clock, installs a seeded player profile and builds the case handler from the standard
 * locale. A test may call useLocale again, which replaces the handler and its pool. TearDown
 * releases the handler before the locale it was built from, then deletes the folder.
 */
#include "people_fixture.h"

#include <stdlib.h>

#include <array>
#include <fstream>

#include "campaign/character_image_creator.h"
#include "platform/clock.h"
#include "platform/picture_codec.h"
#include "profiles/player_profile.h"
#include "shell/locale.h"

namespace fs = std::filesystem;

// Sections are concatenated without escaping, so each must already be a well-formed XML fragment.
std::string localeWith(const std::string& sections) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<locale>" + sections + "</locale>";
}

std::string standardLocale() {
  return localeWith(R"(
<strings><string id="2001">The felon</string></strings>
<firstnames_female><n>Ada</n><n>Bea</n><n>Cora</n><n>Dot</n><n>Edie</n><n>Fay</n></firstnames_female>
<firstnames_male><n>Abe</n><n>Bert</n><n>Cyril</n><n>Dan</n><n>Ed</n><n>Fred</n></firstnames_male>
<surnames><n>Ames</n><n>Bell</n><n>Cole</n><n>Dyer</n><n>Eade</n><n>Frost</n><n>Gale</n><n>Hart</n></surnames>
<clues>
  <t><clue1>wears glasses</clue1><clue2>wears no glasses</clue2></t>
  <t><clue1>is left-handed</clue1><clue2>is right-handed</clue2></t>
  <t><clue1>smokes</clue1><clue2>does not smoke</clue2></t>
  <t><clue1>drives</clue1><clue2>walks</clue2></t>
  <t><clue1>owns a dog</clue1><clue2>owns a cat</clue2></t>
  <t><clue1>drinks tea</clue1><clue2>drinks coffee</clue2></t>
  <t><clue1>reads</clue1><clue2>dances</clue2></t>
  <t><clue1>sings</clue1><clue2>whistles</clue2></t>
  <t><clue1>sails</clue1><clue2>rows</clue2></t>
</clues>
<crimes><c>the harbour theft</c><c>the bank fraud</c><c>the gallery break-in</c><c>the mill fire</c></crimes>)");
}

tPixel fixtureCellColour(int cell) { return makePixel(255, cell, 200, 100); }

int fixturePartRank(int gender, int cell) {
  using namespace portrait_cells;
  const auto g = std::size_t(gender);
  // A cell belongs to a part when it falls in the half-open range [first, first + count) for this
  // gender.
  auto in = [&](const tPortraitPartCells& part) { return cell >= part.first[g] && cell < part.first[g] + part.count[g]; };
  // Parts are tested in drawing order. Any cell outside head, eyes, nose, mouth and hair gets rank
  // 5.
  if (in(kHead)) return 0;
  if (in(kEyes)) return 1;
  if (in(kNose)) return 2;
  if (in(kMouth)) return 3;
  if (in(kHair)) return 4;
  return 5;
}

namespace {

// The two sheets as PNG bytes, made once: encoding is the slow part of every set-up.
const std::vector<std::uint8_t>& fixtureSheetPng(int gender) {
  // A function-local static initialised by an immediately invoked lambda, so the sheets are
  // painted and encoded only on the first call.
  static const std::array<std::vector<std::uint8_t>, 2> sheets = [] {
    std::array<std::vector<std::uint8_t>, 2> pngs;
    constexpr int kColumns = 10, kCell = tCharacterImageCreator::kCellSize;
    for (int g = 0; g < 2; ++g) {
      const int cells = portrait_cells::kSheetCells[std::size_t(g)];
      // Rows are rounded up: with 25 cells, (25 + 9) / 10 = 3 rows. Unused cells of the last row
      // keep the fill value 0.
      TPixmap sheet(kColumns * kCell, ((cells + kColumns - 1) / kColumns) * kCell, 0);
      for (int cell = 0; cell < cells; ++cell) {
        // Cells run left to right, then down: cell 23 sits in column 3, row 2.
        const int left = (cell % kColumns) * kCell, top = (cell / kColumns) * kCell;
        // The part's rank sets the first painted column. A nose cell (rank 2) is painted from x =
        // 32 to the right edge, and its left 32 columns stay 0.
        for (int y = 0; y < kCell; ++y)
          for (int x = 16 * fixturePartRank(g, cell); x < kCell; ++x)
            sheet.WritePixel(left + x, top + y, fixtureCellColour(cell));
      }
      pngs[std::size_t(g)] = EncodePng(sheet);
    }
    return pngs;
  }();
  // The gender must be 0 or 1, because std::array's operator[] does no bounds check.
  return sheets[std::size_t(gender)];
}

}  // namespace

void writeFixtureSheets(const fs::path& folder) {
  // create_directories makes every missing level and succeeds if the folders already exist.
  fs::create_directories(folder / "graphics" / "characters");
  for (int gender = 0; gender < 2; ++gender) {
    const std::vector<std::uint8_t>& png = fixtureSheetPng(gender);
    // Binary mode keeps the PNG bytes free of newline translation.
    std::ofstream out(folder / portrait_cells::kSheetFiles[std::size_t(gender)], std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  }
}

void tPeopleTest::SetUp() {
  // mkdtemp rewrites the trailing XXXXXX in place, which is why the pattern is a mutable
  // std::string passed through data().
  std::string pattern = (fs::temp_directory_path() / "quarrendel-people-XXXXXX").string();
  // ASSERT_NE returns from SetUp on failure, so folder stays unset and nothing else is created.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder = pattern;
  writeFixtureSheets(folder);
  SetDrivenClock(true, kClock);
  currentPlayer = std::make_shared<tPlayerProfile>();
  currentPlayer->randomSeed = kSeed;
  useLocale(standardLocale());
}

void tPeopleTest::useLocale(const std::string& xml) {
  locale = std::make_shared<tLocale>(xml);
  // The folder is handed over as a prefix ending in '/'.
  crimeHandler = std::make_shared<tCrimehandler>(locale->xmldoc.get(), folder.string() + "/");
  // The pool reads the same document as the handler, so the locale must outlive both. TearDown
  // resets the handler before the locale for this reason.
  crimeHandler->characterPool = std::make_shared<tCharacterPool>(locale->xmldoc.get());
}

void tPeopleTest::TearDown() {
  crimeHandler.reset();
  currentPlayer.reset();
  locale.reset();
  SetDrivenClock(false);
  // The error_code overload keeps a failed removal from throwing during TearDown.
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

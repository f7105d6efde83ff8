// The locale and case file the asset generator ships, read from the data archive as the game
// reads them: their name, trait and crime lists serve every case, with name pairs to spare for
// a whole run. Skipped when the game folder has not been generated.
#include <gtest/gtest.h>

#include <filesystem>

#include "build_settings.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "crimes_fixture.h"
#include "platform/stream.h"
#include "platform/xml.h"

namespace {

std::string archiveEntry(const std::string& archive, const std::string& entry) {
  const tStreamResult file = ReadWholeStream("zip::" + archive + "//" + entry);
  EXPECT_TRUE(file.ok()) << file.error;
  return std::string(file.bytes.begin(), file.bytes.end());
}

}  // namespace

TEST(GeneratedPeopleData, TheLocaleListsServeEveryCaseOfTheCaseFile) {
  const std::string archive = std::string(QUARRENDEL_GAME_DIR) + "/data/data.bin";
  if (!std::filesystem::exists(archive)) GTEST_SKIP() << "game folder not generated";
  RegisterArchivePassword(archive, QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  tCaseGlobals globals;
  const tCrimeScenes cases(archiveEntry(archive, "crimes/crimes.xml"));
  const auto document = TXmlDocument::parse(archiveEntry(archive, "locale/locale.xml"));
  ASSERT_TRUE(document);
  tCrimehandler handler(document.get(), "");
  handler.characterPool = std::make_shared<tCharacterPool>(document.get());
  handler.checkListsFitCases(cases);  // a list too short would end the test here
  const tCharacterPool& pool = *handler.characterPool;
  // Every case of a run adds 200 people: a run through all 52 cases takes under a quarter of
  // the name pairs, so a drawn pair is seldom taken.
  const std::size_t pairs = (pool.firstnamesFemale.size() + pool.firstnamesMale.size()) * pool.surnames.size();
  EXPECT_GT(pairs, 4u * 52 * tCrimehandler::kPeoplePerCase);
  for (const tTrait& trait : handler.traits->array) {
    EXPECT_FALSE(trait.clue1.empty());
    EXPECT_FALSE(trait.clue2.empty());
  }
}

// The reports and texts the newspaper reads, as the generated locale file ships them: enough
// reports that the two on a page differ, and every text of the front page present.
#include <gtest/gtest.h>

#include <filesystem>

#include "build_settings.h"
#include "campaign/article_handler.h"
#include "platform/stream.h"
#include "shell/locale.h"

namespace {

std::optional<std::string> generatedLocaleText() {
  const std::string archive = std::string(QUARRENDEL_GAME_DIR) + "/data/data.bin";
  if (!std::filesystem::exists(archive)) return std::nullopt;
  RegisterArchivePassword(archive, QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  const tStreamResult file = ReadWholeStream("zip::" + archive + "//locale/locale.xml");
  EXPECT_TRUE(file.ok()) << file.error;
  return std::string(file.bytes.begin(), file.bytes.end());
}

TEST(GeneratedNewspaperData, HoldsMoreReportsThanTheSecondReportsLargestOffset) {
  const std::optional<std::string> text = generatedLocaleText();
  if (!text) GTEST_SKIP() << "game folder not generated";
  const tArticleHandler reports(*text);
  // The second report is the first moved on by 1 to 15 places: with more, it is never the first.
  EXPECT_GT(reports.List.size(), 15u);
  for (const tArticle& a : reports.List) {
    EXPECT_FALSE(a.headline.empty());
    EXPECT_FALSE(a.bodyText.empty());
  }
}

TEST(GeneratedNewspaperData, HoldsEveryTextOfTheFrontPage) {
  const std::optional<std::string> text = generatedLocaleText();
  if (!text) GTEST_SKIP() << "game folder not generated";
  const tLocale texts(*text);
  std::vector<int> ids = {300301, 300302, 300303, 300304, 3001, 3002, 3003, 3004, 3005, 3011, 3030, 3046};
  for (const auto& [first, last] : {std::pair{3006, 3010}, {3012, 3016}, {3025, 3029}, {3031, 3045}, {3047, 3054}})
    for (int id = first; id <= last; ++id) ids.push_back(id);
  for (int id : ids) EXPECT_FALSE(texts.fetch(id).empty()) << id;
}

}  // namespace

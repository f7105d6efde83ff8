// Every text the code asks the locale for exists in the generated locale file, so no button,
// label or title of the game shows up empty.
#include <gtest/gtest.h>

#include "build_settings.h"
#include "support/game_folder.h"
#include "gui/menu_pages.h"
#include "platform/stream.h"
#include "shell/locale.h"

namespace {

std::shared_ptr<tLocale> generatedLocale() {
  RegisterArchivePassword("data/data.bin", QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  return std::make_shared<tLocale>(LoadText("zip::data/data.bin//locale/locale.xml"));
}

}  // namespace

TEST(GeneratedLocale, HoldsEveryTextTheMenusAndTheTopBarAskFor) {
  if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
  tScratchGame game;
  game.enter();
  const auto texts = generatedLocale();
  int asked = 0;
  for (const tMenuGadgetRow& row : menuGadgetRows()) {
    if (row.text.kind == eMenuText::EMPTY || row.text.kind == eMenuText::LITERAL) continue;
    ++asked;
    EXPECT_FALSE(texts->fetch(row.text.localeId).empty())
        << "page " << row.page << " gadget " << row.id << " asks for text " << row.text.localeId;
  }
  EXPECT_GT(asked, 0);
  for (int id : {2005, 2006, 2450, 2456}) EXPECT_FALSE(texts->fetch(id).empty()) << "top bar title " << id;
}

// The map's numbered spots: all 118 from the table in text order, and their place names from
// the first "maplocations" section of the locale, taken only for ids written exactly as keys.
#include <gtest/gtest.h>

#include "build_settings.h"
#include "campaign/map_nodes.h"
#include "platform/stream.h"
#include "shell/locale.h"

namespace {

// EXPECT rather than ASSERT: a failed parse is reported with its text, and the document, possibly
// null, is still returned to the caller.
std::shared_ptr<TXmlDocument> parse(const std::string& xml) {
  auto document = TXmlDocument::parse(xml);
  EXPECT_TRUE(document) << xml;
  return document;
}

TEST(MapNodes, HoldEveryNodeAndHeadquartersKeyedInTextOrder) {
  // nullptr gives no locale, so every name stays empty, as the known rows check.
  tMapNodes nodes(nullptr);
  // 118 nodes: ids 1 to 117 plus headquarters at 999; 0 and 118 are not among them.
  ASSERT_EQ(nodes.map.size(), 118u);
  for (int id = 1; id <= 117; ++id) ASSERT_TRUE(nodes.find(id)) << id;
  EXPECT_FALSE(nodes.find(0));
  EXPECT_FALSE(nodes.find(118));
  struct {
    int id, x, y;
  } known[] = {{1, 620, 50}, {56, 424, 685}, {117, 1804, 625}, {999, 1630, 686}};
  for (const auto& k : known) {
    const tMapNodePtr node = nodes.find(k.id);
    ASSERT_TRUE(node) << k.id;
    EXPECT_EQ(node->id, k.id);
    EXPECT_EQ(node->x, k.x);
    EXPECT_EQ(node->y, k.y);
    EXPECT_TRUE(node->name.empty());
  }
  std::vector<std::string> firstKeys;
  // Keys are the ids as text, so the map walks them in string order: "1", "10", "100", "101", with
  // "999" last.
  for (const auto& [key, node] : nodes.map) {
    EXPECT_EQ(key, std::to_string(node->id));
    if (firstKeys.size() < 4) firstKeys.push_back(key);
  }
  EXPECT_EQ(firstKeys, (std::vector<std::string>{"1", "10", "100", "101"}));
  EXPECT_EQ(nodes.map.rbegin()->first, "999");
}

TEST(MapNodes, TakeNamesOnlyFromTheFirstSectionAndExactIds) {
  // Only the first maplocations counts; any child element with an exact id is taken, "07" and " 8"
  // don't match 7 and 8, an id with no node adds none, and a later duplicate replaces the earlier
  // name.
  tMapNodes nodes(parse(R"(<locale>
    <strings><string id="7">Not a place</string></strings>
    <maplocations>
      <location id="1">Water Tower</location>
      <anything id="999">Fennick Street</anything>
      <location id="07">Leading zero</location>
      <location id=" 8">Leading blank</location>
      <location id="118">No such node</location>
      <location>No id</location>
      <location id="56">Fish Market &amp; Quay</location>
      <location id="56">Renamed</location>
    </maplocations>
    <maplocations><location id="2">From a second section</location></maplocations>
  </locale>)"));
  EXPECT_EQ(nodes.find(1)->name, u"Water Tower");
  EXPECT_EQ(nodes.find(999)->name, u"Fennick Street");
  EXPECT_EQ(nodes.find(56)->name, u"Renamed");
  for (int id : {2, 7, 8}) EXPECT_TRUE(nodes.find(id)->name.empty()) << id;
  EXPECT_EQ(nodes.map.size(), 118u);
}

TEST(MapNodes, OtherRootsAndMissingSectionsLeaveNamesEmpty) {
  // Each document breaks one rule: the root must be locale and the section maplocations, both
  // matched case-sensitively, and a locale nested under another root is not read.
  const char* documents[] = {
      R"(<Locale><maplocations><location id="1">A</location></maplocations></Locale>)",
      R"(<locale><MapLocations><location id="1">A</location></MapLocations></locale>)",
      R"(<locale><strings/></locale>)",
      R"(<other><locale><maplocations><location id="1">A</location></maplocations></locale></other>)",
  };
  for (const char* xml : documents) {
    tMapNodes nodes(parse(xml));
    EXPECT_TRUE(nodes.find(1)->name.empty()) << xml;
  }
}

// The default constructor reads the global locale; with it null, the table's names stay empty.
TEST(MapNodes, NamesComeFromTheGlobalLocaleWhenNoneIsGiven) {
  const auto saved = locale;
  locale = std::make_shared<tLocale>(
      std::string(R"(<locale><maplocations><location id="117">Eastbank Viaduct</location></maplocations></locale>)"));
  tMapNodes nodes;
  EXPECT_EQ(nodes.find(117)->name, u"Eastbank Viaduct");
  locale = nullptr;
  tMapNodes unnamed;  // no locale yet: the table alone
  EXPECT_TRUE(unnamed.find(117)->name.empty());
  locale = saved;
}

TEST(MapNodes, TheGeneratedLocaleNamesEveryNode) {
  // Needs the game folder built first; locale.xml is read from inside the archive through a zip::
  // path after the archive's password is registered.
  const std::string archive = std::string(QUARRENDEL_GAME_DIR) + "/data/data.bin";
  RegisterArchivePassword(archive, QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  const tStreamResult text = ReadWholeStream("zip::" + archive + "//locale/locale.xml");
  ASSERT_TRUE(text.ok()) << text.error;
  tMapNodes nodes(parse(std::string(text.bytes.begin(), text.bytes.end())));
  for (const auto& [key, node] : nodes.map) EXPECT_FALSE(node->name.empty()) << key;
}

}  // namespace

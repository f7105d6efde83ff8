/*
 * Exercises the locale loader from several sides. It checks how tLocale turns XML text into a
 * table keyed by the id attribute's text. It checks that text which does not parse ends the
 * process with a message naming the file the locale comes from. It also checks which lines
 * reportEmptyLocaleSections writes to stderr for missing, empty or wrongly rooted sections. The
 * file tests change the working folder to a fresh temporary one, so whether delete_me.xml exists
 * is under their control.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/locale.h"

// Ids are matched as text, so " 1002" is a different key from "1002". A string under another
// element than the first strings section is ignored, and character references and entities come
// out decoded.
TEST(Locale, FetchesByExactIdText) {
  tLocale l(R"(<?xml version="1.0" encoding="UTF-8"?>
<locale>
  <other><string id="1001">not this one</string></other>
  <strings>
    <string id="1001">New game</string>
    <string id=" 1002">spaced</string>
    <string id="1003">first</string>
    <string id="1003">second</string>
    <string>no id</string>
    <string id="1004">Caf&#233; &amp; bar</string>
  </strings>
  <strings><string id="1005">second section</string></strings>
</locale>)");
  EXPECT_EQ(l.fetch(1001), u"New game");
  EXPECT_EQ(l.fetch(1002), u"") << "an id with leading spaces does not match";
  EXPECT_EQ(l.fetch(1003), u"second") << "a later element replaces the earlier";
  EXPECT_EQ(l.fetch(1004), u"Caf\u00e9 & bar");
  EXPECT_EQ(l.fetch(1005), u"") << "only the first strings section counts";
  EXPECT_EQ(l.fetch(9999), u"");
  // The element without an id is still stored, under the empty key.
  EXPECT_EQ(l.map.count(""), 1u);
  ASSERT_TRUE(l.xmldoc);
}

// A root other than locale keeps the parsed document but fills no table.
TEST(Locale, WrongRootLeavesTheTablesEmpty) {
  tLocale l("<texts><strings><string id=\"1\">x</string></strings></texts>");
  EXPECT_TRUE(l.map.empty());
  EXPECT_TRUE(l.xmldoc);
}

// The locale is read from "delete_me.xml" when the working folder holds that file, else from the
// data archive; the messages name whichever is read.
class LocaleFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // The working folder is the fresh one, so localeFileName() starts from a folder without
    // delete_me.xml.
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    // The old working folder is restored before the temporary one is removed, so the process is
    // not left standing in a deleted folder.
    std::filesystem::current_path(saved_);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path saved_ = std::filesystem::current_path();
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folders.
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("quarrendel_locale_" + std::to_string(::getpid()));
};

using LocaleFileDeathTest = LocaleFile;

// EXPECT_EXIT runs each construction in a child process and expects exit code 255. Its regex is
// anchored at the start of the message.
TEST_F(LocaleFileDeathTest, TextThatDoesNotParseIsFatalNamingTheFileRead) {
  EXPECT_EQ(localeFileName(), "zip::data/data.bin//locale/locale.xml");
  EXPECT_EXIT(tLocale("<locale><strings>"), ::testing::ExitedWithCode(255),
              "^Could not open locale file\nThe locale file zip::data/data.bin//locale/locale.xml does not parse");
  // A folder named delete_me.xml is expected to be passed over, so only a regular file of that
  // name is read.
  std::filesystem::create_directory("delete_me.xml");
  EXPECT_EQ(localeFileName(), "zip::data/data.bin//locale/locale.xml") << "a folder of that name does not count";
  std::filesystem::remove("delete_me.xml");
  std::ofstream("delete_me.xml") << "<locale><strings>";
  EXPECT_EXIT(tLocale("<locale><strings>"), ::testing::ExitedWithCode(255),
              "^Could not open locale file\nThe locale file delete_me.xml does not parse");
}

TEST_F(LocaleFile, SectionsTheGameRunsWithoutAreSaidWhenMissingOrEmpty) {
  struct Case {
    std::string locale;
    std::vector<std::string> said;  // the lines written, in order
  };
  // Each of the four sections holds one element. The element names differ, so any child makes a
  // section count as non-empty.
  const std::string full = "<strings><s id=\"1\">a</s></strings><helpsystem><e id=\"2\">b</e></helpsystem>"
                           "<maplocations><m id=\"3\">c</m></maplocations><reports><r headline=\"h\">d</r></reports>";
  // No delete_me.xml exists in the fresh folder, so every message names the archive path.
  const std::string file = "The locale file zip::data/data.bin//locale/locale.xml has ";
  const Case cases[] = {
      {"<locale>" + full + "</locale>", {}},
      {"<locale></locale>",
       {file + "no \"strings\" section: its texts are left empty", file + "no \"helpsystem\" section: its texts are left empty",
        file + "no \"maplocations\" section: its texts are left empty", file + "no \"reports\" section: its texts are left empty"}},
      {"<locale><strings/><helpsystem><e id=\"2\">b</e></helpsystem><maplocations> </maplocations>"
       "<reports><r>d</r></reports></locale>",
       {file + "an empty \"strings\" section: its texts are left empty",
        file + "an empty \"maplocations\" section: its texts are left empty"}},
      {"<texts>" + full + "</texts>", {file + "the root element \"texts\", not \"locale\": every text is left empty"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // The locale is built before capturing starts, so only the report's own lines are compared.
    const tLocale loaded(c.locale);
    ::testing::internal::CaptureStderr();
    reportEmptyLocaleSections(loaded);
    std::string expected;
    // Each expected line ends with a newline. A case with no lines expects nothing at all on
    // stderr.
    for (const std::string& line : c.said) expected += line + "\n";
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected);
  }
}

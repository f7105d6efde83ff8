#include <gtest/gtest.h>

#include "shell/locale.h"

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
  EXPECT_EQ(l.map.count(""), 1u);
  ASSERT_TRUE(l.xmldoc);
}

TEST(Locale, WrongRootLeavesTheTablesEmpty) {
  tLocale l("<texts><strings><string id=\"1\">x</string></strings></texts>");
  EXPECT_TRUE(l.map.empty());
  EXPECT_TRUE(l.xmldoc);
}

TEST(LocaleDeathTest, TextThatDoesNotParseIsFatal) {
  EXPECT_EXIT(tLocale("<locale><strings>"), ::testing::ExitedWithCode(255), "Could not open locale file");
}

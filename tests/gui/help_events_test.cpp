// Help events: once per player, recorded even with help off, their texts read from the locale
// and wrapped, their icons found by id, the pop-up laid out for its text, and the suspect-match
// text put together from the police computer's panels.
#include <gtest/gtest.h>

#include "gui/help_system.h"
#include "profiles/player_profile.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"
#include "support/front_end_assets.h"
#include "tests/gui/help_test_support.h"

namespace {

// Swaps in help texts for 2001–2003 and the five parts of 40041, with a fixed-width font and a
// player who has help on; the old locale text comes back in TearDown.
class HelpEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    savedLocale = localeText;
    // A single % breaks the line and %% leaves a blank line between; 2002 sits under a tag other
    // than e, which still counts.
    localeText = localeWithHelp(
        "<e id=\"2001\">Click a card one higher or lower than the base card.</e>"
        "<any id=\"2002\">First line%Second line</any>"
        "<e id=\"2003\">Para one%%Para two</e>"
        "<e id=\"40041\">Good work: the felon's clue</e><e id=\"40042\">matches the clue</e>"
        "<e id=\"40043\">so</e><e id=\"40044\">is cleared</e><e id=\"40045\">can be ruled out</e>");
    uiFont = fixedWidthFont();
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->showHelp = 1;
    // The help system reads localeText when it is constructed, so it has to be made after the
    // swap.
    help = std::make_shared<tHelpSystem>();
  }
  void TearDown() override {
    currentPlayer.reset();
    uiFont.reset();
    localeText = savedLocale;
  }

  std::vector<int> queuedIds() const {
    std::vector<int> ids;
    for (const auto& item : help->queue) ids.push_back(item->id);
    return ids;
  }
  static std::vector<std::u16string> lines(const tHelpItem& item) {
    std::vector<std::u16string> out;
    for (const tTextLine& line : item.text->notifyBox->txt) out.push_back(line.txt);
    return out;
  }

  tTestGameFolder folder;
  std::string savedLocale;
  std::shared_ptr<tHelpSystem> help;
};

}  // namespace

TEST_F(HelpEvents, AnEventFiresOncePerPlayer) {
  help->fireEvent(2001);
  help->fireEvent(2001);
  EXPECT_EQ(queuedIds(), std::vector<int>{2001});
  EXPECT_EQ(currentPlayer->firedHelpEvents.at("2001"), "2001");

  // A new player keeps its own record of fired events, so the same event queues again; Reset
  // clears the first player's record, and a third firing queues as well.
  auto first = currentPlayer;
  currentPlayer = std::make_shared<tPlayerProfile>();
  currentPlayer->showHelp = 1;
  help->fireEvent(2001);
  EXPECT_EQ(queuedIds(), (std::vector<int>{2001, 2001})) << "another player sees it too";

  currentPlayer = first;
  currentPlayer->Reset();
  help->fireEvent(2001);
  EXPECT_EQ(help->queue.size(), 3u) << "a new game starts with no event fired";
}

TEST_F(HelpEvents, WithHelpOffAnEventIsUsedUpAndNeverShowsLater) {
  // With help off the event is still recorded, so turning help back on does not bring it back; an
  // event not yet fired then queues as usual.
  currentPlayer->showHelp = 0;
  help->fireEvent(2002);
  EXPECT_TRUE(help->queue.empty());
  EXPECT_TRUE(currentPlayer->firedHelpEvents.count("2002"));
  currentPlayer->showHelp = 1;
  help->fireEvent(2002);
  EXPECT_TRUE(help->queue.empty());
  help->fireEvent(2003);
  EXPECT_EQ(queuedIds(), std::vector<int>{2003});
}

TEST_F(HelpEvents, TextsWrapAtTheirWidthAndBreakAtPercentSigns) {
  struct tCase {
    int id;
    std::vector<std::u16string> want;
  };
  const tCase cases[] = {
      // 8 pixels a character at scale 0.4: 37 characters fit in 300.
      {2001, {u"Click a card one higher or lower than", u"the base card."}},
      {2002, {u"First line", u"Second line"}},
      {2003, {u"Para one", u"", u"Para two"}},
      {9999, {u""}},  // an id the locale lacks still shows, with no text
  };
  for (const tCase& c : cases) {
    help->fireEvent(c.id);
    ASSERT_FALSE(help->queue.empty());
    const tHelpItem& item = *help->queue.back();
    EXPECT_EQ(item.id, c.id);
    EXPECT_EQ(lines(item), c.want) << c.id;
    EXPECT_EQ(item.text->notifyBox->lineSpacing, 18.0f);
    EXPECT_FLOAT_EQ(item.text->notifyBox->txtScale, 0.4f);
  }
}

TEST_F(HelpEvents, ThePopUpGrowsAroundTheMiddleForLongTexts) {
  struct tCase {
    int lines;
    tHelpPageLayout want;
  };
  // From five lines up each extra line adds 18 to the height and moves the panel up by 9, so it
  // grows about the middle: 6 lines give 148 at 246 and 9 lines give 202 at 219. The button sits
  // 32 above the panel's bottom (255 + 130 − 32 = 353), and its centre is 16 below its top.
  const tCase cases[] = {
      {1, {255, 130, 353, 369}},  // at least five lines high
      {5, {255, 130, 353, 369}},
      {6, {246, 148, 362, 378}},
      {9, {219, 202, 389, 405}},
  };
  for (const tCase& c : cases) {
    const tHelpPageLayout got = helpPageLayout(c.lines, 1.0f);
    EXPECT_EQ(got.panelY, c.want.panelY) << c.lines;
    EXPECT_EQ(got.panelHeight, c.want.panelHeight) << c.lines;
    EXPECT_EQ(got.buttonY, c.want.buttonY) << c.lines;
    EXPECT_EQ(got.buttonCentreY, c.want.buttonCentreY) << c.lines;
  }
}

TEST_F(HelpEvents, OnlyTheFirstHelpSectionOfALocaleRootCounts) {
  // Only the first helpsystem section under a root named locale is read; any tag inside counts,
  // keyed by its id attribute, and ids outside that section read as empty.
  localeText =
      "<locale><other><e id=\"1\">no</e></other><helpsystem><x id=\"7\">seven</x><y id=\"8\">eight</y></helpsystem>"
      "<helpsystem><e id=\"9\">ignored</e></helpsystem></locale>";
  help->loadEventData();
  EXPECT_EQ(help->getEventText(7), u"seven");
  EXPECT_EQ(help->getEventText(8), u"eight");
  EXPECT_EQ(help->getEventText(9), u"");
  EXPECT_EQ(help->getEventText(1), u"");

  localeText = "<strings><helpsystem><e id=\"7\">seven</e></helpsystem></strings>";
  help->loadEventData();
  EXPECT_TRUE(help->eventMap.empty()) << "a root not named locale has no events";
}

TEST_F(HelpEvents, ALocaleThatDoesNotParseIsFatal) {
  localeText = "<locale><helpsystem>";
  // The constructor itself ends the process with code 255 and this message.
  EXPECT_EXIT(tHelpSystem(), ::testing::ExitedWithCode(255),
              "^Could not open locale file\nThe locale file [^ ]+ does not parse");
}

TEST_F(HelpEvents, IconsAreFoundByEventIdAndOnlyForPlainIds) {
  // x.png can be reached through the id ../help/x, yet the cache ends up holding only 2002, so ids
  // that are not plain are never turned into file names.
  folder.writePicture("graphics/help/2002.png", TPixmap(40, 40, makePixel(255, 1, 2, 3)));
  folder.writePicture("graphics/help/x.png", TPixmap(4, 4, makePixel(255, 1, 2, 3)));
  localeText = localeWithHelp("<e id=\"2001\">a</e><e id=\"2002\">b</e><e id=\"../help/x\">c</e>");
  tHelpSystem system;
  EXPECT_EQ(system.iconCache.size(), 1u);
  ASSERT_TRUE(system.iconCache.count("2002"));
  EXPECT_EQ(system.iconCache.at("2002").width(), 40);
  ASSERT_TRUE(system.iconStar);
  EXPECT_EQ(system.iconStar->handleX(), 24.0f) << "the stars turn about their centre";
}

TEST(HelpNormalize, LowersTheFirstLetterAndDropsAFinalStop) {
  struct tCase {
    std::u16string text;
    bool lowerFirst, dropStop;
    std::u16string want;
  };
  // Only the first character is lowered, past ASCII too (É to é); only one final stop is dropped,
  // so "ends.." keeps one; an empty text and a leading digit come back unchanged.
  const tCase cases[] = {
      {u"Has red hair.", true, true, u"has red hair"},
      {u"Has red hair.", false, true, u"Has red hair"},
      {u"Has red hair.", true, false, u"has red hair."},
      {u"\u00c9crit mal", true, false, u"\u00e9crit mal"},
      {u"ends..", false, true, u"ends."},
      {u"", true, true, u""},
      {u"1 metre", true, true, u"1 metre"},
  };
  for (const tCase& c : cases) EXPECT_EQ(tHelpSystem::normalize(c.text, c.lowerFirst, c.dropStop), c.want);
}

namespace {

// A suspect panel matches when its clue is held and a felon panel of the same trait has clue text;
// only the first such pair is used.
tHelpComputerView computerWithOneMatch() {
  tHelpComputerView view;
  view.suspectPanels = {
      {false, 3, u"Wears a hat.", u"Ann", u"Bell"},    // no clue held: skipped
      {true, 4, u"Drives a van.", u"Carl", u"Dunn"},   // no felon panel of trait 4
      {true, 3, u"Is left-handed.", u"Eve", u"Fox"},   // the match
      {true, 3, u"Smokes.", u"Gil", u"Hart"},          // a later match is not used
  };
  view.smallFelonPanel[0] = tHelpFelonPanel{3, std::nullopt};  // same trait, but no clue text yet
  view.smallFelonPanel[2] = tHelpFelonPanel{5, u"Owns a dog."};
  view.smallFelonPanel[4] = tHelpFelonPanel{3, u"Is right-handed."};
  return view;
}

}  // namespace

TEST(HelpSuspectMatch, TheFirstSuspectWhoseTraitTheFelonsCluesNameIsDescribed) {
  // Texts T plus the id's last digit, so 40041 reads T1 and 40045 reads T5, showing where each
  // locale part lands.
  auto text = [](int id) { return u"T" + std::u16string(1, char16_t(u'0' + id % 10)); };
  EXPECT_EQ(composeHelpText40041(computerWithOneMatch(), text),
            u"T1 Is left-handed, T2 is right-handed, T3 Eve Fox T4.%%Eve Fox T5.");

  tHelpComputerView none = computerWithOneMatch();
  // With the only felon panel that matched gone, no suspect matches and the text is empty.
  none.smallFelonPanel[4].reset();
  EXPECT_EQ(composeHelpText40041(none, text), u"");
}

TEST_F(HelpEvents, TheSuspectMatchEventTakesItsTextFromTheComputerWhenFired) {
  // computerView is asked when 40041 fires, and the real locale parts take the places of T1 to T5.
  help->computerView = [] { return computerWithOneMatch(); };
  help->fireEvent(40041);
  ASSERT_EQ(help->queue.size(), 1u);
  EXPECT_EQ(help->queue.front()->text->notifyBox->fullText,
            u"Good work: the felon's clue Is left-handed, matches the clue is right-handed, so Eve Fox is "
            u"cleared.%%Eve Fox can be ruled out.");
}

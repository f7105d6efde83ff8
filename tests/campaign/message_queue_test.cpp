// The bottom bar's message ticker: which messages a result queues and in what order, the count
// the click icon shows, typing one character a step with its sounds and help events, and the
// queue emptied and refilled as the police computer does after a case is decided.
#include <algorithm>

#include "map_hud_fixture.h"

namespace {

// Bits of the result value that Create reads. kComplete alone queues only the general message
// 2420. The cases below also pass plain values: 4 for a quit level, and 2 or 3 for another
// screen's small result, which are read differently from these flags.
constexpr int kPromoted = 0x20, kCashGoal = 0x100, kOneAward = 0x40, kSeveralAwards = 0x80, kStageUnlock = 0x08,
              kClue = 0x10, kComplete = 1;

using MessageQueue = MapHudWorld;

// The fixture's scenes are four clickable, two of them new. The scene message id is 2430 plus the
// new-scene count, so two new scenes give 2432. The clue id becomes 24211 only when clues can be
// assigned. Promotion comes first and the general message last.
TEST_F(MessageQueue, PromotionTwoNewScenesAndAClueQueueInOrderWithTwoMoreShownOnTheIcon) {
  setClickableScenes(4, 2);
  for (bool canAssign : {false, true}) {
    SCOPED_TRACE(canAssign ? "clues can be matched" : "no clue can be matched yet");
    cluesCanBeAssigned = canAssign;
    auto q = tMessageQueue::Create(155, 572, kComplete | kPromoted | kStageUnlock | kClue, links);
    EXPECT_EQ(shownAndWaitingIds(*q), (std::vector<int>{2422, 2432, canAssign ? 24211 : 2421, 2420}));
    EXPECT_EQ(shownAndWaitingTypes(*q), (std::vector<int>{3, 1, 2, 0}));
    // Four messages are queued: one on show and three waiting. The icon shows one fewer than are
    // waiting, so the count is 2.
    EXPECT_EQ(q->messagesRemaining, 2);
    // A value of 1 means Create has already started typing the first message.
    EXPECT_EQ(q->charsUpdating, 1);
  }
}

// Each case sets the clickable scene list and then checks the whole shown-and-waiting order. A
// scene count of -1 leaves the list unbuilt, so the scene message falls back to plain 2430.
TEST_F(MessageQueue, EveryResultBitAddsItsMessageInTheFixedOrder) {
  struct {
    const char* name;
    int result;
    int scenes, newScenes;  // scenes -1: the clickable list is not built
    std::vector<int> ids, types;
  } cases[] = {
      {"nothing but the general message", kComplete, 3, 0, {2420}, {0}},
      {"a quit level", 4, 3, 0, {2420}, {0}},
      {"every bit at once, only headquarters left",
       kComplete | kPromoted | kCashGoal | kOneAward | kSeveralAwards | kStageUnlock | kClue, 0, 0,
       {2422, 2439, 2437, 2438, 2430, 2421, 2423, 2420}, {3, 6, 5, 5, 1, 2, 4, 0}},
      {"an award and the cash goal", kComplete | kOneAward | kCashGoal, 2, 0, {2439, 2437, 2420}, {6, 5, 0}},
      {"several awards", kComplete | kSeveralAwards, 2, 0, {2438, 2420}, {5, 0}},
      {"one new scene", kComplete | kStageUnlock, 5, 1, {2431, 2420}, {1, 0}},
      {"six new scenes", kComplete | kStageUnlock, 6, 6, {2436, 2420}, {1, 0}},
      // Ids past 2436 are the award texts, so more new scenes say six.
      {"nine new scenes", kComplete | kStageUnlock, 9, 9, {2436, 2420}, {1, 0}},
      {"a stage opened with no list built yet", kComplete | kStageUnlock, -1, 0, {2430, 2420}, {1, 0}},
      {"another screen's small result, only headquarters left", 3, 0, 0, {2423, 2420}, {4, 0}},
      {"the scene bits are not read from another screen's small result", 2, 2, 2, {2420}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setClickableScenes(c.scenes, c.newScenes);
    auto q = tMessageQueue::Create(155, 572, c.result, links);
    EXPECT_EQ(shownAndWaitingIds(*q), c.ids);
    EXPECT_EQ(shownAndWaitingTypes(*q), c.types);
    // The icon count is the message total less the one on show and the next one, never below zero.
    // Eight messages give 6, and two or one message give 0.
    EXPECT_EQ(q->messagesRemaining, std::max(0, int(c.ids.size()) - 2));
  }
}

TEST_F(MessageQueue, EachNextMessageRestartsTheTypingLoopAndCountsOneLessThanWaiting) {
  setClickableScenes(4, 2);
  auto q = tMessageQueue::Create(155, 572, kComplete | kPromoted | kStageUnlock | kClue, links);
  // Creating the queue first stops the typing loop, then plays it looping. The stop comes first,
  // so a loop left over from earlier typing does not play twice.
  EXPECT_EQ(log, (std::vector<std::string>{"map stop map_message_loop", "map play map_message_loop looping"}));
  EXPECT_EQ(std::make_pair(lastVolume, lastRate), std::make_pair(1.0f, 1.0f));
  // Each nextMessage takes one waiting message onto show, so the waiting count goes 2, 1, 0. The
  // icon count stops at zero, so it reads 0 on the second and third advances.
  const int expectedRemaining[] = {1, 0, 0};
  const std::size_t expectedWaiting[] = {2, 1, 0};
  for (int i = 0; i < 3; ++i) {
    log.clear();
    // The typing state is made non-zero so that the reset nextMessage performs shows up in the
    // check below.
    q->visibleChars = 7;
    q->currentLine = 1;
    q->charsUpdating = 0;
    q->nextMessage();
    EXPECT_EQ(q->List.size(), expectedWaiting[i]);
    EXPECT_EQ(q->messagesRemaining, expectedRemaining[i]);
    EXPECT_EQ(std::make_tuple(q->visibleChars, q->currentLine, q->charsUpdating),
              std::make_tuple(0.0, 0, std::uint8_t(1)));
    // Each advance logs exactly one stop and one play of the loop sound.
    EXPECT_EQ(log.size(), 2u);
  }
  EXPECT_EQ(shownAndWaitingIds(*q), std::vector<int>{2420});
  // With nothing waiting the message on show stays and nothing restarts.
  log.clear();
  // charsUpdating is cleared here so that a restart would show as 1.
  q->charsUpdating = 0;
  q->nextMessage();
  EXPECT_EQ(shownAndWaitingIds(*q), std::vector<int>{2420});
  EXPECT_EQ(q->charsUpdating, 0);
  EXPECT_TRUE(log.empty());
}

// The fixture's locale is replaced so the general message is one unwrapped line of twenty
// characters.
TEST_F(MessageQueue, ASingleLineOfTwentyCharactersTypesInTwentyOneStepsThenAsksForHelp) {
  locale = std::make_shared<tLocale>(localeXml(R"(<string id="2420">ABCDEFGHIJKLMNOPQRST</string>)"));
  auto q = tMessageQueue::Create(155, 572, kComplete, links);
  ASSERT_EQ(q->currentMessage->txt->notifyBox->txt.size(), 1u);
  log.clear();
  // Each step reveals one more character, so after step n visibleChars is n, and typing is still
  // on after the twentieth.
  for (int step = 1; step <= 20; ++step) {
    q->updateVisibleChars();
    ASSERT_EQ(q->visibleChars, double(step));
    ASSERT_EQ(q->charsUpdating, 1) << "step " << step;
  }
  EXPECT_TRUE(helpEvents.empty());
  // The twenty-first step finds the line complete. It ends typing, stops the loop sound and sends
  // help events 1001 then 1002.
  q->updateVisibleChars();
  EXPECT_EQ(q->charsUpdating, 0);
  EXPECT_EQ(log, std::vector<std::string>{"map stop map_message_loop"});
  EXPECT_EQ(helpEvents, (std::vector<int>{1001, 1002}));
  // Typing is over: later steps only count on.
  for (int step = 0; step < 30; ++step) q->updateVisibleChars();
  // Further steps send no more help events and log no more sounds.
  EXPECT_EQ(helpEvents.size(), 2u);
  EXPECT_EQ(log.size(), 1u);
}

// When typing ends with another message waiting, help event 1003 comes first and the
// map_message_more sound plays once. An award adds 1004 after the usual pair, and the cash goal
// adds 1005.
TEST_F(MessageQueue, TheEndOfTypingAnnouncesWhatWaitsAndHelpsWithAwardsAndTheCashGoal) {
  struct {
    const char* name;
    int result;
    std::vector<int> events;
    bool moreSound;
  } cases[] = {
      {"promotion, the general message waits", kPromoted, {1003, 1001, 1002}, true},
      {"one award", kOneAward, {1003, 1001, 1002, 1004}, true},
      {"several awards", kSeveralAwards, {1003, 1001, 1002, 1004}, true},
      {"the cash goal", kCashGoal, {1003, 1001, 1002, 1005}, true},
      {"the general message alone", 0, {1001, 1002}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    helpEvents.clear();
    auto q = tMessageQueue::Create(155, 572, kComplete | c.result, links);
    log.clear();
    // The 400-step bound keeps a typing loop that never ends from hanging the test; the assertion
    // after the loop then fails instead.
    for (int step = 0; step < 400 && q->charsUpdating; ++step) q->updateVisibleChars();
    ASSERT_EQ(q->charsUpdating, 0);
    EXPECT_EQ(helpEvents, c.events);
    const bool more = std::count(log.begin(), log.end(), "map play map_message_more") == 1;
    EXPECT_EQ(more, c.moreSound);
  }
}

TEST_F(MessageQueue, SeveralLinesTypeOneAfterAnotherAndEndOnTheLastLineShownWhole) {
  const std::string longText = "The harbour master saw a grey van leave the pier at dawn, and the night watchman "
                               "heard two men arguing about a ledger near the fish market before that.";
  locale = std::make_shared<tLocale>(localeXml("<string id=\"2420\">" + longText + "</string>"));
  auto q = tMessageQueue::Create(155, 572, kComplete, links);
  const auto& lines = q->currentMessage->txt->notifyBox->txt;
  // Create wraps the text at 355 pixels, so this long string must give at least two lines.
  ASSERT_GE(lines.size(), 2u) << "the text wraps at 355 pixels";
  int expectedSteps = 0;
  for (const auto& line : lines) {
    EXPECT_LE(line.width, 355.0f);
    // Each line takes its length in steps plus one more to notice that it is complete.
    expectedSteps += int(line.txt.size()) + 1;
  }
  int steps = 0;
  int lastLine = 0;
  while (q->charsUpdating && steps < 1000) {
    q->updateVisibleChars();
    ++steps;
    // The current line never moves backwards and never passes the last wrapped line.
    ASSERT_GE(q->currentLine, lastLine);
    ASSERT_LT(q->currentLine, int(lines.size()));
    lastLine = q->currentLine;
  }
  EXPECT_EQ(steps, expectedSteps);
  EXPECT_EQ(q->currentLine, int(lines.size()) - 1);
  // Typing ends with the whole of the last line visible.
  EXPECT_EQ(q->visibleChars, double(lines.back().txt.size()));
}

TEST_F(MessageQueue, ClearedAndRefilledAsTheComputerDoesAfterAVerdict) {
  auto q = tMessageQueue::Create(155, 572, kComplete | kPromoted | kClue, links);
  // Clear(1) drops both the message on show and every waiting one, and zeroes the icon count and
  // the typing flag.
  q->Clear(1);
  EXPECT_FALSE(q->currentMessage);
  EXPECT_TRUE(q->List.empty());
  EXPECT_EQ(std::make_pair(q->messagesRemaining, q->charsUpdating), std::make_pair(0, std::uint8_t(0)));
  // Nothing on show: steps, drawing and a finish do nothing harmful.
  q->updateVisibleChars();
  q->finishTyping();
  q->Draw();
  // addMessage only appends to the waiting list. The following nextMessage takes the first one
  // added, 2422, onto show and leaves 2420 waiting, so the icon count is 0.
  q->addMessage(u"2422", MESSAGE_CLUE);
  q->addMessage(u"2420", MESSAGE_GENERAL);
  q->nextMessage();
  EXPECT_EQ(shownAndWaitingIds(*q), (std::vector<int>{2422, 2420}));
  EXPECT_EQ(q->messagesRemaining, 0);
  EXPECT_EQ(q->charsUpdating, 1);
}

TEST_F(MessageQueue, ClearWithoutAllKeepsTheMessageOnShow) {
  auto q = tMessageQueue::Create(155, 572, kComplete | kPromoted | kClue, links);
  // Clear(0) empties only the waiting list; the message already on show stays.
  q->Clear(0);
  EXPECT_EQ(shownAndWaitingIds(*q), std::vector<int>{2422});
  EXPECT_EQ(q->messagesRemaining, 0);
}

TEST_F(MessageQueue, FinishingAtOnceShowsTheWholeMessageWithoutSoundOrHelp) {
  locale = std::make_shared<tLocale>(
      localeXml("<string id=\"2420\">A first line of words that wraps onto a second line and then on to a third "
                "line at the small scale of the bar.</string>"));
  auto q = tMessageQueue::Create(155, 572, kComplete, links);
  const auto& lines = q->currentMessage->txt->notifyBox->txt;
  ASSERT_GE(lines.size(), 2u);
  // The log is cleared after Create's own sounds, so any sound from the step or the finish would
  // show up below.
  log.clear();
  q->updateVisibleChars();
  // After only one typed step, finishTyping jumps to the last line shown whole, ends typing, and
  // plays no sound and sends no help.
  q->finishTyping();
  EXPECT_EQ(q->charsUpdating, 0);
  EXPECT_EQ(q->currentLine, int(lines.size()) - 1);
  EXPECT_EQ(q->visibleChars, double(lines.back().txt.size()));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(helpEvents.empty());
}

TEST_F(MessageQueue, AMessageWithNoTextEndsTypingAtOnce) {
  locale = std::make_shared<tLocale>(localeXml(R"(<string id="2420"></string>)"));
  auto q = tMessageQueue::Create(155, 572, kComplete, links);
  q->updateVisibleChars();
  EXPECT_EQ(q->charsUpdating, 0);
  EXPECT_EQ(q->currentLine, 0);
  q->Draw();
}

}  // namespace

// Mouse hits and held state, the typed-character queue and key hits, fed by script and by text.
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/input_internal.h"

namespace {

// Mouse, keyboard and window-event state is global. It is cleared before and after each test so
// that no test sees what another left behind.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    ClearMouseState();
    ClearKeyboardState();
    // PollWindowEvent returns 0 once the queue is empty.
    while (PollWindowEvent() != 0) {
    }
  }
  static std::vector<std::uint16_t> drainTyped() {
    std::vector<std::uint16_t> out;
    while (std::uint16_t c = GetTypedChar()) out.push_back(c);
    return out;
  }
};

TEST_F(InputTest, PointerStaysPutWhenTheVirtualResolutionChanges) {
  // The test assumes the virtual resolution starts at 800 by 600. Changing it rescales the pointer
  // so it stays on the same screen spot. On a 1600-wide display, for example, x 400 becomes 800.
  ScriptMouseMove(400, 300);
  EXPECT_FLOAT_EQ(GetVirtualMouseX(), 400);
  EXPECT_FLOAT_EQ(GetVirtualMouseY(), 300);
  SetVirtualResolution(float(GetDisplayWidth()), float(GetDisplayHeight()));
  EXPECT_FLOAT_EQ(GetVirtualMouseX(), 400 * GetDisplayWidth() / 800.f);
  EXPECT_FLOAT_EQ(GetVirtualMouseY(), 300 * GetDisplayHeight() / 600.f);
  SetVirtualResolution(800, 600);
  EXPECT_FLOAT_EQ(GetVirtualMouseX(), 400);
}

TEST_F(InputTest, ButtonHitsCountPressesSinceTheLastRead) {
  // A click presses and releases, so the button ends up not held, yet both presses count as hits.
  ScriptClick(10, 20);
  ScriptClick(10, 20);
  EXPECT_FLOAT_EQ(GetVirtualMouseY(), 20);
  EXPECT_FALSE(IsMouseDown(MOUSE_LEFT));
  EXPECT_EQ(GetMouseHits(MOUSE_LEFT), 2);
  // Reading the hits resets the count.
  EXPECT_EQ(GetMouseHits(MOUSE_LEFT), 0);

  ScriptMouseButton(MOUSE_RIGHT, true);
  ScriptMouseButton(MOUSE_RIGHT, true);  // still the same press
  EXPECT_TRUE(IsMouseDown(MOUSE_RIGHT));
  EXPECT_FALSE(IsMouseDown(MOUSE_LEFT));
  EXPECT_EQ(GetMouseHits(MOUSE_RIGHT), 1);
  EXPECT_TRUE(IsMouseDown(MOUSE_RIGHT));  // reading hits leaves the held state

  // Clearing drops both held buttons and hits not yet read.
  ScriptClick(0, 0, MOUSE_MIDDLE);
  ClearMouseState();
  EXPECT_FALSE(IsMouseDown(MOUSE_RIGHT));
  EXPECT_EQ(GetMouseHits(MOUSE_MIDDLE), 0);
  // Button numbers 0, 4 and -1 are ignored, neither counted nor held.
  for (int bad : {0, 4, -1}) {
    ScriptMouseButton(bad, true);
    EXPECT_EQ(GetMouseHits(bad), 0);
    EXPECT_FALSE(IsMouseDown(bad));
  }
}

TEST_F(InputTest, TypedCharactersAndKeysQueueInOrder) {
  ScriptTypeText(u"ab");
  ScriptKey(EKey::BACKSPACE);
  ScriptTypeText(u"\u00e9");
  ScriptKey(EKey::ENTER);
  ScriptKey(EKey::ESCAPE);
  // Backspace, enter and escape enter the typed queue as 8, 13 and 27, in order with the text.
  EXPECT_EQ(drainTyped(), (std::vector<std::uint16_t>{'a', 'b', 8, 0xE9, 13, 27}));
  EXPECT_EQ(GetTypedChar(), 0);
  EXPECT_EQ(GetKeyHits(EKey::ENTER), 1);
  EXPECT_EQ(GetKeyHits(EKey::ENTER), 0);
  EXPECT_EQ(GetKeyHits(EKey::BACKSPACE), 1);
  EXPECT_EQ(GetKeyHits(EKey::ESCAPE), 1);
}

TEST_F(InputTest, HeldKeysRepeatIntoTheQueueButCountOneHit) {
  FeedKeyPress(EKey::BACKSPACE);
  // A press marked as a repeat adds another character but no further hit.
  FeedKeyPress(EKey::BACKSPACE, true);
  FeedKeyPress(EKey::BACKSPACE, true);
  EXPECT_EQ(drainTyped(), (std::vector<std::uint16_t>{8, 8, 8}));
  EXPECT_EQ(GetKeyHits(EKey::BACKSPACE), 1);
}

TEST_F(InputTest, Utf8TextBecomesSixteenBitUnits) {
  struct {
    const char* utf8;
    std::vector<std::uint16_t> units;
  } cases[] = {
      {"Az", {'A', 'z'}},
      {"\xC3\xA9", {0xE9}},                      // e acute
      {"\xE2\x82\xAC", {0x20AC}},                // euro sign
      {"\xF0\x9D\x84\x9E", {0xD834, 0xDD1E}},    // beyond 16 bits: a surrogate pair
      {"a\x80" "b", {'a', 'b'}},                 // a stray continuation byte is dropped
      {"\xE2\x82" "c", {'c'}},                   // a cut sequence is dropped, the next one kept
  };
  for (const auto& c : cases) {
    // A character above 16 bits becomes a surrogate pair. For example, 0x1D11E minus 0x10000 is
    // 0xD11E, so the high unit is 0xD800 + 0x34 and the low unit is 0xDC00 + 0x11E.
    FeedTypedUtf8(c.utf8);
    EXPECT_EQ(drainTyped(), c.units) << c.utf8;
  }
}

TEST_F(InputTest, ClearingTheKeyboardEmptiesQueueAndHits) {
  ScriptTypeText(u"xyz");
  ScriptKey(EKey::ENTER);
  // Clearing empties both the typed queue and the key hits.
  ClearKeyboardState();
  EXPECT_EQ(GetTypedChar(), 0);
  EXPECT_EQ(GetKeyHits(EKey::ENTER), 0);
}

TEST_F(InputTest, WindowEventsComeOutOldestFirst) {
  // Window events come out in the order fed, and 0 means none are left.
  FeedWindowEvent(EVENT_MOUSE_LEAVE);
  FeedWindowEvent(EVENT_MOUSE_ENTER);
  EXPECT_EQ(PollWindowEvent(), EVENT_MOUSE_LEAVE);
  EXPECT_EQ(PollWindowEvent(), EVENT_MOUSE_ENTER);
  EXPECT_EQ(PollWindowEvent(), 0);
}

}  // namespace

// The clear colour each screen starts with, by its id.
#include <gtest/gtest.h>

#include "shell/current_screen.h"

TEST(ClearColour, ByScreen) {
  struct Case {
    int screen;
    std::optional<tClearColour> colour;
  } cases[] = {
      {1, tClearColour{0, 0, 50}}, {2, tClearColour{70, 70, 100}}, {3, tClearColour{128, 0, 0}},
      {0, std::nullopt},           {4, std::nullopt},              {11, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(clearColourForScreen(c.screen), c.colour) << c.screen;
}

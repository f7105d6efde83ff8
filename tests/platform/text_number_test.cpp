/*
 * Pins down textToInt's rules through table-driven cases: leading blanks, an optional sign, then
 * "$" for hexadecimal or "%" for binary, and digits read until the first character that is not
 * one. Text with no digits gives 0, and values past the int range wrap modulo 2^32 instead of
 * failing.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text_number.h"

namespace {

struct TextNumberCase {
  const char* text;
  int expected;
};

class TextToInt : public ::testing::TestWithParam<TextNumberCase> {};

TEST_P(TextToInt, Converts) {
  const TextNumberCase& c = GetParam();
  EXPECT_EQ(textToInt(c.text), c.expected) << "text: \"" << c.text << "\"";
}

// Reading stops at the first non-digit without complaint, so "3.9" gives 3 and "1e3" gives 1.
INSTANTIATE_TEST_SUITE_P(
    Decimal, TextToInt,
    ::testing::Values(TextNumberCase{"1001", 1001}, TextNumberCase{"0", 0}, TextNumberCase{"-17", -17},
                      TextNumberCase{"+42", 42}, TextNumberCase{"007", 7},
                      // digits stop at the first other character
                      TextNumberCase{"12abc", 12}, TextNumberCase{"3.9", 3}, TextNumberCase{"5 6", 5},
                      TextNumberCase{"1e3", 1}));

INSTANTIATE_TEST_SUITE_P(
    Blanks, TextToInt,
    ::testing::Values(TextNumberCase{"   256", 256}, TextNumberCase{"\t\n 9", 9}, TextNumberCase{"\r\n  -3", -3},
                      // blanks count only before the sign, not between sign and digits
                      TextNumberCase{"- 4", 0}, TextNumberCase{"12 ", 12}));

INSTANTIATE_TEST_SUITE_P(
    NoDigits, TextToInt,
    ::testing::Values(TextNumberCase{"", 0}, TextNumberCase{"   ", 0}, TextNumberCase{"-", 0},
                      TextNumberCase{"+", 0}, TextNumberCase{"abc", 0}, TextNumberCase{"$", 0},
                      TextNumberCase{"%", 0}, TextNumberCase{"--5", 0}, TextNumberCase{"+-5", 0}));

// In "$1aG" reading stops at G, giving 0x1a = 26; in "%1012" the 2 ends it, giving binary 101 = 5.
INSTANTIATE_TEST_SUITE_P(
    HexAndBinary, TextToInt,
    ::testing::Values(TextNumberCase{"$ff", 255}, TextNumberCase{"$FF", 255}, TextNumberCase{"$1aG", 26},
                      TextNumberCase{"-$10", -16}, TextNumberCase{"  $7fffffff", 2147483647},
                      TextNumberCase{"%101", 5}, TextNumberCase{"%1012", 5}, TextNumberCase{"-%11", -3},
                      // a hex letter is no decimal digit
                      TextNumberCase{"1f", 1}, TextNumberCase{"%2", 0},
                      // the prefix goes after the sign, not before it
                      TextNumberCase{"$-1", 0}));

// Values wrap modulo 2^32: 2147483648 becomes the smallest int and 4294967297 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    WrapsWithoutOverflowCheck, TextToInt,
    ::testing::Values(TextNumberCase{"2147483647", 2147483647}, TextNumberCase{"-2147483648", -2147483647 - 1},
                      TextNumberCase{"2147483648", -2147483647 - 1}, TextNumberCase{"4294967296", 0},
                      TextNumberCase{"4294967297", 1}, TextNumberCase{"$ffffffff", -1},
                      TextNumberCase{"$100000001", 1}));

// A view into a longer string must stop at its own end, so the first three characters of "12345"
// give 123.
TEST(TextToIntView, StopsAtTheEndOfTheViewNotAtATerminator) {
  const std::string text = "12345";
  EXPECT_EQ(textToInt(std::string_view(text).substr(0, 3)), 123);
}

}  // namespace

// Text-to-number conversion shared by every reader of numbers written as text.
#include "profiles/number_text.h"

#include <cstdint>

namespace {

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace

int textToInt(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] > 0 && text[i] <= ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  unsigned base = 10;
  if (i < text.size() && text[i] == '$') base = 16, ++i;
  else if (i < text.size() && text[i] == '%') base = 2, ++i;
  std::uint32_t value = 0;  // unsigned, so that overflow wraps instead of being undefined
  for (; i < text.size() && unsigned(digitValue(text[i])) < base; ++i) value = value * base + unsigned(digitValue(text[i]));
  return static_cast<int>(negative ? 0u - value : value);
}

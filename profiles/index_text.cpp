// Encodes and decodes the index file's text; damaged sequences become U+FFFD, never a crash.
#include "profiles/index_text.h"

#include <algorithm>

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool startsWith(const std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> mark) {
  return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

std::u16string decodeUtf16(const std::vector<std::uint8_t>& bytes, bool bigEndian) {
  std::u16string text;
  // An odd last byte cannot be half of anything whole; it is dropped.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    unsigned lo = bytes[i + (bigEndian ? 1 : 0)], hi = bytes[i + (bigEndian ? 0 : 1)];
    text += char16_t(lo | (hi << 8));
  }
  return text;
}

void appendCodePoint(std::u16string& text, char32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    text += char16_t(0xD800 + (cp >> 10));
    text += char16_t(0xDC00 + (cp & 0x3FF));
  } else {
    text += char16_t(cp);
  }
}

std::u16string decodeUtf8(const std::vector<std::uint8_t>& bytes) {
  std::u16string text;
  std::size_t i = 3;
  while (i < bytes.size()) {
    std::uint8_t lead = bytes[i];
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + std::size_t(extra) >= bytes.size()) {
      text += kReplacement;
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      std::uint8_t next = bytes[i + std::size_t(k)];
      if ((next & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      text += kReplacement;
      ++i;
      continue;
    }
    appendCodePoint(text, cp);
    i += std::size_t(extra) + 1;
  }
  return text;
}

// Latin-1 text that opens with the bytes of a byte-order mark (a name such as "ÿþ..." or "ï»¿...")
// would be read back as UTF-16 or UTF-8; such text is written as UTF-16 too.
bool opensLikeAByteOrderMark(const std::u16string& text) {
  const std::vector<std::uint8_t> head(text.begin(), text.begin() + std::ptrdiff_t(std::min<std::size_t>(text.size(), 3)));
  return startsWith(head, {0xFF, 0xFE}) || startsWith(head, {0xFE, 0xFF}) || startsWith(head, {0xEF, 0xBB, 0xBF});
}

}  // namespace

std::vector<std::uint8_t> encodeIndexText(const std::u16string& text) {
  const bool wide = opensLikeAByteOrderMark(text) ||
                    std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0xFF; });
  std::vector<std::uint8_t> bytes;
  if (!wide) {
    for (char16_t c : text) bytes.push_back(std::uint8_t(c));
    return bytes;
  }
  bytes = {0xFF, 0xFE};
  for (char16_t c : text) {
    bytes.push_back(std::uint8_t(c & 0xFF));
    bytes.push_back(std::uint8_t(c >> 8));
  }
  return bytes;
}

std::u16string decodeIndexText(const std::vector<std::uint8_t>& bytes) {
  if (startsWith(bytes, {0xFF, 0xFE})) return decodeUtf16(bytes, false);
  if (startsWith(bytes, {0xFE, 0xFF})) return decodeUtf16(bytes, true);
  if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) return decodeUtf8(bytes);
  return std::u16string(bytes.begin(), bytes.end());
}

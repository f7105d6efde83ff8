// UTF-8 to 16-bit character codes.
#include "fonts/utf8_text.h"

namespace {

// Length of the valid sequence starting at i and its code point, or 0 when it is not valid.
std::size_t decodeSequence(const std::string& s, std::size_t i, char32_t& code) {
  // Returns 0 both for a bad lead byte and for a bad or truncated continuation, so the caller
  // falls back to one Latin-1 byte. For C3 A9 the lead gives 0x03, then (0x03 << 6) | 0x29 = 0xE9,
  // with length 2.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms (values that fit a shorter sequence), values above U+10FFFF and UTF-16
  // surrogate halves.
  if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::u16string Utf8ToCharCodes(const std::string& utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    char32_t code = 0;
    // Bytes below 0x80 never reach decodeSequence; they take the fallback path, which copies the
    // byte unchanged.
    std::size_t length = lead < 0x80 ? 0 : decodeSequence(utf8, i, code);
    if (length == 0) {
      out.push_back(char16_t(lead));
      ++i;
      continue;
    }
    // A valid sequence above 0xFFFF is skipped whole and adds nothing.
    if (code <= 0xFFFF) out.push_back(char16_t(code));
    i += length;
  }
  return out;
}

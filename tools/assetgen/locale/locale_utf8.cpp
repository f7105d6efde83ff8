// Decoding of the UTF-8 source texts into code points.
#include "locale_utf8.h"

#include <stdexcept>
#include <string>

// Each step decodes one whole sequence and moves i past it, so the result has one code point per
// sequence; any bad byte throws and no partial result is returned.
std::vector<char32_t> decodeUtf8(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the count of continuation bytes: 0xxxxxxx none, 110xxxxx one, 1110xxxx
    // two, 11110xxx three; a stray continuation byte or 0xF8 and up gives -1.
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    // A sequence whose last byte would lie past the text's end is rejected, e.g. a lone 0xC3 as
    // the final byte.
    if (extra < 0 || i + extra >= text.size()) throw std::runtime_error("malformed UTF-8 at byte " + std::to_string(i));
    // 0x3F >> extra keeps just the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) throw std::runtime_error("malformed UTF-8 at byte " + std::to_string(i));
      code = (code << 6) | (next & 0x3F);
    }
    // Each length's smallest code point rejects overlong forms: C0 80 decodes to 0, below 0x80,
    // and throws.
    static const char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < smallest[extra] || code > 0x10FFFF)
      throw std::runtime_error("malformed UTF-8 at byte " + std::to_string(i));
    out.push_back(code);
    i += extra + 1;
  }
  return out;
}

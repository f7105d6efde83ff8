// The locale text, from the data archive or from "delete_me.xml" (one reader for both): any text
// that parses gives a table whose every entry fetches back, and the parser never reaches outside
// the text (no network, no external entities).
#include <cstdlib>

#include "platform/xml.h"
#include "shell/locale.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // A text that does not parse ends the game with "Could not open locale file" before any
  // window opens; the reader is only exercised on texts that parse.
  if (!TXmlDocument::parse(text)) return 0;
  const tLocale table(text);
  for (const auto& [id, entry] : table.map) {
    char* end = nullptr;
    const long number = std::strtol(id.c_str(), &end, 10);
    const bool canonical = !id.empty() && *end == '\0' && std::to_string(number) == id && number >= INT32_MIN &&
                           number <= INT32_MAX;
    if (canonical) fuzzCheck(table.fetch(int(number)) == entry, "every numbered entry fetches back");
  }
  return 0;
}

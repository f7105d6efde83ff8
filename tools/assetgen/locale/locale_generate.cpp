// The locale generator step's work: sources -> checks -> locale/locale.xml.
#include "locale_generate.h"

#include "locale_checks.h"
#include "locale_utf8.h"
#include "locale_xml.h"

namespace {

// The cast keeps the full code point only because validateLocale has already limited every text to
// code points at or below 0xFF.
void addCharacters(const std::string& text, std::set<char16_t>& characters) {
  for (char32_t c : decodeUtf8(text)) characters.insert(static_cast<char16_t>(c));
}

}  // namespace

void collectTextCharacters(const std::vector<tLocaleSection>& sections, std::set<char16_t>& characters) {
  // The printable ASCII range 0x20 to 0x7E is always included, whatever the texts contain.
  for (char16_t c = 0x20; c < 0x7F; ++c) characters.insert(c);
  for (const auto& section : sections) {
    for (const auto& item : section.items) {
      addCharacters(item.text, characters);
      addCharacters(item.second, characters);
    }
  }
}

void generateLocale(tGenContext& ctx) {
  const auto dir = ctx.sourceDir / "locale";
  const tRequiredIds required = parseRequiredIds(readTextFile(dir / "required_ids.txt"));
  const std::vector<tLocaleSection> sections = readLocaleSources(dir);
  // Validation throws before anything is written. It also guarantees the Latin-1 range that the
  // char16_t cast in collectTextCharacters relies on.
  validateLocale(sections, required);
  ctx.dataArchive.add("locale/locale.xml", buildLocaleXml(sections));
  collectTextCharacters(sections, ctx.textCharacters);
}

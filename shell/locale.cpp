#include "shell/locale.h"

#include "fonts/utf8_text.h"
#include "platform/fatal.h"

std::shared_ptr<tLocale> locale;
std::string localeText;
std::string crimesText;

tLocale::tLocale() : tLocale(localeText) {}

tLocale::tLocale(const std::string& text) { loadLocaleData(text); }

void tLocale::loadLocaleData(const std::string& text) {
  xmldoc = TXmlDocument::parse(text);
  if (!xmldoc) FatalError("Could not open locale file");
  const TXmlNode root = xmldoc->root();
  if (!root.valid() || root.name() != "locale") return;
  const TXmlNode strings = root.firstChild("strings");
  if (!strings.valid()) return;
  for (const TXmlNode& entry : strings.children()) map[entry.attribute("id")] = Utf8ToCharCodes(entry.text());
}

std::u16string tLocale::fetch(int id) const {
  auto it = map.find(std::to_string(id));
  return it == map.end() ? std::u16string() : it->second;
}

std::u16string fetchText(int id) { return locale ? locale->fetch(id) : std::u16string(); }

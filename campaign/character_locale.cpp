/*
 * Reads lists out of the locale document: localeSections gathers the root's children of one name,
 * and localeListSection turns the texts of all their children into UTF-16 strings, keeping
 * document order.
 */
#include "campaign/character_locale.h"

#include "fonts/utf8_text.h"
#include "shell/locale.h"

std::vector<TXmlNode> localeSections(const TXmlDocument* document, const std::string& name) {
  std::vector<TXmlNode> sections;
  // A null document, which gameLocaleDocument returns before the locale exists, yields no sections
  // and so no texts.
  if (!document) return sections;
  const TXmlNode root = document->root();
  if (!root.valid() || root.name() != "locale") return sections;
  for (const TXmlNode& child : root.children())
    if (child.name() == name) sections.push_back(child);
  return sections;
}

std::vector<std::u16string> localeListSection(const TXmlDocument* document, const std::string& name) {
  std::vector<std::u16string> texts;
  for (const TXmlNode& section : localeSections(document, name))
    for (const TXmlNode& entry : section.children()) texts.push_back(Utf8ToCharCodes(entry.text()));
  return texts;
}

const TXmlDocument* gameLocaleDocument() { return locale ? locale->xmldoc.get() : nullptr; }

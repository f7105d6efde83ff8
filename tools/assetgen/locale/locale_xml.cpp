// Writes the locale file the game parses at start-up.
#include "locale_xml.h"

namespace {

// Works byte by byte, so the bytes of a UTF-8 multi-byte sequence, all 0x80 and up, pass
// unchanged. The double quote is escaped only for attributes and the apostrophe never, so
// attribute values must sit in double quotes as attribute() writes them.
std::string escape(const std::string& text, bool attribute) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// attributes must be empty or begin with a space, as attribute() returns it; the text is escaped
// as content.
std::string element(const std::string& name, const std::string& attributes, const std::string& text) {
  return "<" + name + attributes + ">" + escapeXmlText(text) + "</" + name + ">";
}

std::string attribute(const std::string& name, const std::string& value) {
  return " " + name + "=\"" + escapeXmlAttribute(value) + "\"";
}

// Keyed items carry an id attribute, List items only their text, Trait items nest a clue1 and a
// clue2 element, and Article items put the headline in an attribute and the body as content. The
// empty return is reached only for a kind outside these four.
std::string itemXml(const tSectionFormat& format, const tLocaleItem& item) {
  switch (format.kind) {
    case tSectionKind::Keyed:
      return element(format.itemElement, attribute("id", item.id), item.text);
    case tSectionKind::List:
      return element(format.itemElement, "", item.text);
    case tSectionKind::Trait:
      return "<" + format.itemElement + ">" + element("clue1", "", item.text) + element("clue2", "", item.second) +
             "</" + format.itemElement + ">";
    case tSectionKind::Article:
      return element(format.itemElement, attribute("headline", item.text), item.second);
  }
  return "";
}

}  // namespace

std::string escapeXmlText(const std::string& text) { return escape(text, false); }
std::string escapeXmlAttribute(const std::string& text) { return escape(text, true); }

// Every section must have a non-null format. A section with no items still writes its open and
// close tags; sections are indented two spaces and items four.
std::string buildLocaleXml(const std::vector<tLocaleSection>& sections) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<locale>\n";
  for (const auto& section : sections) {
    const tSectionFormat& format = *section.format;
    xml += "  <" + format.name + ">\n";
    for (const auto& item : section.items) xml += "    " + itemXml(format, item) + "\n";
    xml += "  </" + format.name + ">\n";
  }
  return xml + "</locale>\n";
}

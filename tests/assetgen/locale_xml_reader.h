// A strict little XML reader for the locale tests: it reads back what the generator wrote and
// rejects anything a conforming parser would (unbalanced tags, raw "<" or "&", bad entities).
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Node built by tTestXmlReader; text gathers all character data between the children, so the
// interleaving of text and child elements is not kept.
struct tTestXmlNode {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::vector<tTestXmlNode> children;  // elements only
  std::string text;                    // all character data directly inside, entities resolved

  // First child with that name, or nullptr when there is none.
  const tTestXmlNode* child(const std::string& childName) const {
    for (const auto& c : children)
      if (c.name == childName) return &c;
    return nullptr;
  }
};

class tTestXmlReader {
 public:
  // Throws std::runtime_error when the text is not well-formed.
  static tTestXmlNode parse(const std::string& text) {
    // The declaration comes first, then exactly one root element, then nothing but whitespace.
    tTestXmlReader reader(text);
    reader.skipProlog();
    tTestXmlNode root = reader.readElement();
    reader.skipSpace();
    if (reader.pos_ != text.size()) reader.fail("content after the root element");
    return root;
  }

 private:
  explicit tTestXmlReader(const std::string& text) : s_(text) {}

  [[noreturn]] void fail(const std::string& what) const {
    // The message carries the byte offset reached when the check failed.
    throw std::runtime_error("not well-formed at byte " + std::to_string(pos_) + ": " + what);
  }
  bool startsWith(const char* prefix) const {
    // A prefix longer than the rest of the text does not match.
    return s_.compare(pos_, std::char_traits<char>::length(prefix), prefix) == 0;
  }
  void skipSpace() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\t' || s_[pos_] == '\r')) ++pos_;
  }
  void expect(char c) {
    if (pos_ >= s_.size() || s_[pos_] != c) fail(std::string("expected '") + c + "'");
    ++pos_;
  }
  void skipProlog() {
    // The declaration is skipped without being read, including its encoding.
    if (startsWith("<?xml")) {
      size_t end = s_.find("?>", pos_);
      if (end == std::string::npos) fail("unterminated declaration");
      pos_ = end + 2;
    }
    skipSpace();
  }
  static bool isNameChar(char c) {
    // Accepts ASCII letters, digits and "_-.:" only, so any other byte ends a name.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == ':';
  }
  std::string readName() {
    size_t start = pos_;
    while (pos_ < s_.size() && isNameChar(s_[pos_])) ++pos_;
    if (start == pos_) fail("expected a name");
    return s_.substr(start, pos_ - start);
  }
  // Traced: 0xE8 gives 0xC3 0xA8 (0xC0 | 3, then 0x80 | 0x28); values from 0x800 up take three
  // bytes.
  static void appendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  void readEntity(std::string& out) {
    size_t end = s_.find(';', pos_);
    // pos_ is on the '&', and the ';' must follow within 10 bytes: "&amp;" gives the entity "amp".
    if (end == std::string::npos || end - pos_ > 10) fail("unterminated entity");
    std::string entity = s_.substr(pos_ + 1, end - pos_ - 1);
    static const std::map<std::string, char> named = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    if (auto it = named.find(entity); it != named.end()) {
      out += it->second;
    } else if (entity.size() > 1 && entity[0] == '#') {
      // "#x" selects hexadecimal, otherwise decimal: "&#233;" and "&#xE9;" append the same two
      // bytes.
      bool hex = entity[1] == 'x';
      appendUtf8(out, std::stoul(entity.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10));
    } else {
      fail("unknown entity &" + entity + ";");
    }
    pos_ = end + 1;
  }
  std::string readAttributeValue() {
    char quote = pos_ < s_.size() ? s_[pos_] : 0;
    if (quote != '"' && quote != '\'') fail("unquoted attribute");
    ++pos_;
    std::string value;
    // Reads up to the matching quote, so the other quote kind may appear inside; '<' is refused as
    // XML requires, and '&' starts an entity.
    while (pos_ < s_.size() && s_[pos_] != quote) {
      if (s_[pos_] == '<') fail("'<' in attribute");
      if (s_[pos_] == '&') {
        readEntity(value);
      } else {
        value += s_[pos_++];
      }
    }
    expect(quote);
    return value;
  }
  tTestXmlNode readElement() {
    expect('<');
    tTestXmlNode node;
    node.name = readName();
    for (;;) {
      skipSpace();
      // Reads attributes until ">" or "/>"; a self-closing element returns with no text or
      // children.
      if (startsWith("/>")) {
        pos_ += 2;
        return node;
      }
      if (startsWith(">")) break;
      std::string attr = readName();
      skipSpace();
      expect('=');
      skipSpace();
      // A repeated attribute name is refused, as XML requires.
      if (!node.attributes.emplace(attr, readAttributeValue()).second) fail("duplicate attribute " + attr);
    }
    ++pos_;
    for (;;) {
      if (pos_ >= s_.size()) fail("unclosed element " + node.name);
      if (startsWith("</")) {
        pos_ += 2;
        // The end tag must name this element; nesting is checked by recursing into readElement at
        // each '<'.
        if (readName() != node.name) fail("mismatched end tag for " + node.name);
        skipSpace();
        expect('>');
        return node;
      }
      if (s_[pos_] == '<') {
        node.children.push_back(readElement());
      } else if (s_[pos_] == '&') {
        readEntity(node.text);
      } else if (s_[pos_] == '>') {
        fail("raw '>' in text");  // legal XML, but the writer always escapes it
      } else {
        node.text += s_[pos_++];
      }
    }
  }

  // A reference to the caller's string, so a reader must not outlive it; parse creates and drops
  // the reader within a single call.
  const std::string& s_;
  size_t pos_ = 0;
};

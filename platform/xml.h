// XML trees parsed from memory, with network access and external entities turned off.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TXmlNode {
 public:
  TXmlNode() = default;
  bool valid() const { return node_ != nullptr; }
  std::string name() const;
  // Element children only, in document order.
  std::vector<TXmlNode> children() const;
  TXmlNode firstChild(const std::string& name) const;
  bool hasAttribute(const std::string& name) const;
  std::string attribute(const std::string& name) const;  // empty when absent
  // The concatenated text content of the element.
  std::string text() const;

 private:
  friend class TXmlDocument;
  explicit TXmlNode(void* node) : node_(node) {}
  void* node_ = nullptr;
};

class TXmlDocument {
 public:
  // Null when the text does not parse.
  static std::shared_ptr<TXmlDocument> parse(const std::string& text);
  ~TXmlDocument();
  TXmlNode root() const;

 private:
  TXmlDocument() = default;
  void* doc_ = nullptr;
};

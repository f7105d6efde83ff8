// XML trees over libxml2. Documents come from the game's own archives or from a file a player
// may drop into the working folder, so nothing outside the text itself is ever fetched.
#include "platform/xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <mutex>

namespace {

xmlNode* asNode(void* p) { return static_cast<xmlNode*>(p); }

// Refuses every external DTD or entity, whatever the parser options of any caller.
xmlParserInputPtr refuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

void initialiseParserOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(refuseExternalEntity);
  });
}

std::string takeXmlString(xmlChar* s) {
  if (s == nullptr) return {};
  std::string out(reinterpret_cast<const char*>(s));
  xmlFree(s);
  return out;
}

}  // namespace

std::string TXmlNode::name() const {
  return node_ ? std::string(reinterpret_cast<const char*>(asNode(node_)->name)) : std::string();
}

std::vector<TXmlNode> TXmlNode::children() const {
  std::vector<TXmlNode> out;
  if (!node_) return out;
  for (xmlNode* c = asNode(node_)->children; c != nullptr; c = c->next) {
    if (c->type == XML_ELEMENT_NODE) out.push_back(TXmlNode(c));
  }
  return out;
}

TXmlNode TXmlNode::firstChild(const std::string& name) const {
  for (const TXmlNode& c : children()) {
    if (c.name() == name) return c;
  }
  return TXmlNode();
}

bool TXmlNode::hasAttribute(const std::string& name) const {
  return node_ && xmlHasProp(asNode(node_), reinterpret_cast<const xmlChar*>(name.c_str())) != nullptr;
}

std::string TXmlNode::attribute(const std::string& name) const {
  if (!node_) return {};
  return takeXmlString(xmlGetProp(asNode(node_), reinterpret_cast<const xmlChar*>(name.c_str())));
}

std::string TXmlNode::text() const { return node_ ? takeXmlString(xmlNodeGetContent(asNode(node_))) : std::string(); }

std::shared_ptr<TXmlDocument> TXmlDocument::parse(const std::string& text) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
  initialiseParserOnce();
  // No XML_PARSE_NOENT and no DTD loading: external entities stay unresolved references.
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  xmlDoc* doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, options);
  if (doc == nullptr) return nullptr;
  // A local class shares parse's access to the private constructor, which make_shared needs.
  struct tConstructible : TXmlDocument {};
  std::shared_ptr<TXmlDocument> out = std::make_shared<tConstructible>();
  out->doc_ = doc;
  return out;
}

TXmlDocument::~TXmlDocument() {
  if (doc_) xmlFreeDoc(static_cast<xmlDoc*>(doc_));
}

TXmlNode TXmlDocument::root() const {
  return doc_ ? TXmlNode(xmlDocGetRootElement(static_cast<xmlDoc*>(doc_))) : TXmlNode();
}

// The numbered spots of the city map where scenes and headquarters stand, with the place names
// that the locale's "maplocations" section gives them. Usable without a running map screen.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/xml.h"

class tMapNode {
 public:
  int id = 0;
  std::u16string name;  // empty until the locale names it
  int x = 0;
  int y = 0;
};

using tMapNodePtr = std::shared_ptr<tMapNode>;

class tMapNodes {
 public:
  static constexpr int hqNodeId = 999;

  // Names from the global locale's document.
  tMapNodes();
  // Names from the given locale document; null leaves every name empty.
  explicit tMapNodes(const std::shared_ptr<TXmlDocument>& localeDocument);

  // Keyed by the id as decimal text, so walks go in text order ("1", "10", ..., "2", ...).
  std::map<std::string, tMapNodePtr> map;

  // Null for an id the table lacks.
  tMapNodePtr find(int id) const;

 private:
  void readNames(const std::shared_ptr<TXmlDocument>& localeDocument);
};

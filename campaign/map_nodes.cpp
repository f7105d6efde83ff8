// The map spots from the table, named from the locale document.
#include "campaign/map_nodes.h"

#include "campaign/map_tables.h"
#include "fonts/utf8_text.h"
#include "shell/locale.h"

namespace {

std::shared_ptr<TXmlDocument> globalLocaleDocument() { return locale ? locale->xmldoc : nullptr; }

}  // namespace

tMapNodes::tMapNodes() : tMapNodes(globalLocaleDocument()) {}

tMapNodes::tMapNodes(const std::shared_ptr<TXmlDocument>& localeDocument) {
  for (const maptables::tNodeRow& row : maptables::kMapNodes) {
    auto node = std::make_shared<tMapNode>();
    node->id = row.id;
    node->x = row.x;
    node->y = row.y;
    map[std::to_string(row.id)] = node;
  }
  readNames(localeDocument);
}

void tMapNodes::readNames(const std::shared_ptr<TXmlDocument>& localeDocument) {
  if (!localeDocument) return;
  const TXmlNode root = localeDocument->root();
  if (!root.valid() || root.name() != "locale") return;
  // Only the first section counts; the id must be written exactly as the key is.
  const TXmlNode places = root.firstChild("maplocations");
  if (!places.valid()) return;
  for (const TXmlNode& place : places.children()) {
    auto it = map.find(place.attribute("id"));
    if (it != map.end()) it->second->name = Utf8ToCharCodes(place.text());
  }
}

tMapNodePtr tMapNodes::find(int id) const {
  auto it = map.find(std::to_string(id));
  return it == map.end() ? nullptr : it->second;
}

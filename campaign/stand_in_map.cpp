/*
 * populateMapNodes arms one clickable scene on map node 1, deck 1. The next map visit hands that
 * scene out with the node's place name and leaves the object empty, so later visits give no scene
 * until the nodes are populated again. Both loop slots share one object.
 */
#include "campaign/stand_in_map.h"

#include <memory>

#include "fonts/utf8_text.h"
#include "platform/xml.h"
#include "shell/locale.h"

namespace {

constexpr int kNode = 1;
constexpr int kDeck = 1;

// The node's place name from the locale's "maplocations" section; empty when it has none.
std::u16string placeName(int node) {
  if (!locale || !locale->xmldoc) return {};
  const TXmlNode root = locale->xmldoc->root();
  if (!root.valid() || root.name() != "locale") return {};
  const TXmlNode places = root.firstChild("maplocations");
  if (!places.valid()) return {};
  const std::string id = std::to_string(node);
  // The first entry whose id attribute is the node number in decimal wins.
  for (const TXmlNode& place : places.children()) {
    if (place.attribute("id") == id) return Utf8ToCharCodes(place.text());
  }
  return {};
}

}  // namespace

void tStandInMap::populateMapNodes() {
  scene_ = std::make_shared<tCrimeScene>();
  scene_->mapNodeID = kNode;
  scene_->deckID = kDeck;
  scene_->isClickable = 1;
}

tMapVisit tStandInMap::visit(int) {
  tMapVisit v;
  if (!scene_) return v;
  v.scene = std::move(scene_);
  v.nodeName = placeName(kNode);
  return v;
}

void installStandInMap(tScreenLoopScreens& screens) {
  auto map = std::make_shared<tStandInMap>();
  screens.populateMapNodes = [map] { map->populateMapNodes(); };
  screens.map = [map](int lastResult) { return map->visit(lastResult); };
}

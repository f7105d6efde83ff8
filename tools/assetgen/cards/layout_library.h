// Card layouts as readable text, turned into "MV_CARDDATA" files: the text format, the cover
// links worked out from where cards lie, and the checks a layout must pass to ship.
//
// Text format, one layout per file:
//   # comment
//   run <n>                  the longest run the deal may build
//   grid <colW> <rowH>       layout units per text column and row (default 40 30)
//   <layer> <row> | <cells>  one row of cards of a layer; after the bar and one blank, each
//                            character is a column:
//        '.' or ' ' nothing, 'o' a card, 'u' a card face up from the start,
//        '1'..'5' a card locked by kind 1..5, 'A'..'E' a card carrying the key of kind 1..5.
// A card covers every card of a lower layer whose place it overlaps. Header-only so the game's
// tests and tools read the same layouts the generator ships.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace layouts {

// One card's extent in layout units (80 by 120 at the grid's scale of 0.625).
constexpr int kCardWidth = 80;
constexpr int kCardHeight = 120;
constexpr int kMaxCards = 50;
constexpr int kLayers = 32;
constexpr int kLockKinds = 5;
// The space the grid may fill between the top bar and the piles.
constexpr int kMaxWidth = 760;
constexpr int kMaxHeight = 300;
// A locked card's back shows its lock as an emblem: a disc of radius 36 centred 64, 98 pixels
// into the card's 128 by 256 frame (cards/card_backs.cpp paints it from these numbers). The grid
// draws frames at 0.625, so one frame pixel is 0.625 layout units.
constexpr double kFrameToLayout = 0.625;
constexpr double kEmblemFrameX = 64, kEmblemFrameY = 98, kEmblemFrameRadius = 36;
// A key under more layers than this is dug out long after its lock was forgotten.
constexpr int kMaxLayersOverKey = 2;

struct tLayoutCard {
  int id = 0;
  int x = 0;
  int y = 0;
  int layer = 0;
  int lock = 0;
  int key = 0;
  int startFaceUp = 0;
  std::vector<int> coveredBy;
};

struct tLayout {
  std::string name;
  int runLength = 5;
  std::vector<tLayoutCard> cards;
};

inline bool cardsOverlap(const tLayoutCard& a, const tLayoutCard& b) {
  return std::abs(a.x - b.x) < kCardWidth && std::abs(a.y - b.y) < kCardHeight;
}

// Every card of a higher layer that overlaps a card covers it.
inline void linkCovering(tLayout& layout) {
  for (auto& lower : layout.cards) {
    lower.coveredBy.clear();
    for (const auto& upper : layout.cards) {
      if (upper.layer > lower.layer && cardsOverlap(upper, lower)) lower.coveredBy.push_back(upper.id);
    }
  }
}

inline void addCell(tLayout& layout, char c, int x, int y, int layer, const std::string& where) {
  tLayoutCard card;
  card.x = x;
  card.y = y;
  card.layer = layer;
  if (c == 'u') {
    card.startFaceUp = 1;
  } else if (c >= '1' && c <= '5') {
    card.lock = c - '0';
  } else if (c >= 'A' && c <= 'E') {
    card.key = c - 'A' + 1;
  } else if (c != 'o') {
    throw std::runtime_error(where + ": unknown cell '" + std::string(1, c) + "'");
  }
  card.id = int(layout.cards.size()) + 1;
  layout.cards.push_back(card);
}

inline tLayout parseLayoutText(const std::string& text, const std::string& name) {
  tLayout layout;
  layout.name = name;
  int colW = 40, rowH = 30;
  std::istringstream lines(text);
  std::string line;
  for (int lineNo = 1; std::getline(lines, line); ++lineNo) {
    const std::string where = name + " line " + std::to_string(lineNo);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.empty()) continue;
    if (first == "run") {
      if (!(words >> layout.runLength)) throw std::runtime_error(where + ": run needs a number");
      continue;
    }
    if (first == "grid") {
      if (!(words >> colW >> rowH) || colW <= 0 || rowH <= 0) throw std::runtime_error(where + ": grid needs two sizes");
      continue;
    }
    const auto bar = line.find('|');
    int layer = 0, row = 0;
    if (bar == std::string::npos || std::sscanf(line.substr(0, bar).c_str(), "%d %d", &layer, &row) != 2) {
      throw std::runtime_error(where + ": expected '<layer> <row> | <cells>'");
    }
    // One blank after the bar only sets the cells off from it.
    std::string cells = line.substr(bar + 1);
    if (!cells.empty() && cells[0] == ' ') cells.erase(0, 1);
    for (std::size_t col = 0; col < cells.size(); ++col) {
      const char c = cells[col];
      if (c == '.' || c == ' ') continue;
      addCell(layout, c, int(col) * colW, row * rowH, layer, where);
    }
  }
  linkCovering(layout);
  return layout;
}

// Every card lying (directly or through others) on the card with the given id.
inline std::set<int> cardsAbove(const tLayout& layout, int id) {
  std::map<int, const tLayoutCard*> byId;
  for (const auto& c : layout.cards) byId[c.id] = &c;
  std::set<int> seen;
  std::vector<int> todo{id};
  while (!todo.empty()) {
    const int at = todo.back();
    todo.pop_back();
    auto it = byId.find(at);
    if (it == byId.end()) continue;
    for (int above : it->second->coveredBy) {
      if (seen.insert(above).second) todo.push_back(above);
    }
  }
  return seen;
}

[[noreturn]] inline void failLayout(const tLayout& layout, const std::string& what) {
  throw std::runtime_error("layout " + layout.name + ": " + what);
}

// Whether the upper card, drawn over the locked card, hides any part of the lock's emblem.
inline bool coversEmblem(const tLayoutCard& upper, const tLayoutCard& locked) {
  const double cx = locked.x + kEmblemFrameX * kFrameToLayout, cy = locked.y + kEmblemFrameY * kFrameToLayout;
  const double r = kEmblemFrameRadius * kFrameToLayout;
  const double nearX = std::clamp(cx, double(upper.x), double(upper.x + kCardWidth)) - cx;
  const double nearY = std::clamp(cy, double(upper.y), double(upper.y + kCardHeight)) - cy;
  return nearX * nearX + nearY * nearY < r * r;
}

// How many layers of cards lie on the card with the given id, directly or through others.
inline int layersAbove(const tLayout& layout, int id) {
  std::set<int> layers;
  for (int above : cardsAbove(layout, id)) {
    for (const auto& c : layout.cards) {
      if (c.id == above) layers.insert(c.layer);
    }
  }
  return int(layers.size());
}

// A tip about a lock the player cannot see explains nothing, and a key on top opens its lock
// before anyone looked at it: the grid draws every later layer over a card, so no card of a
// higher layer may lie over a lock's emblem at the deal, and every key lies under one or two
// layers of cards.
inline void checkLocksInSight(const tLayout& layout) {
  auto fail = [&](const std::string& what) { failLayout(layout, what); };
  for (const auto& locked : layout.cards) {
    if (locked.lock == 0) continue;
    for (const auto& upper : layout.cards) {
      if (upper.layer > locked.layer && coversEmblem(upper, locked)) {
        fail("the lock of card " + std::to_string(locked.id) + " is hidden at the deal: card " +
             std::to_string(upper.id) + " lies over its emblem");
      }
    }
  }
  for (const auto& key : layout.cards) {
    if (key.key == 0) continue;
    const int layers = layersAbove(layout, key.id);
    if (layers < 1 || layers > kMaxLayersOverKey) {
      fail("key card " + std::to_string(key.id) + " lies under " + std::to_string(layers) +
           " layers of cards, not one or two");
    }
  }
}

// Throws std::runtime_error naming the layout and the fault.
inline void validateLayout(const tLayout& layout) {
  auto fail = [&](const std::string& what) { failLayout(layout, what); };
  if (layout.cards.empty()) fail("has no cards");
  if (int(layout.cards.size()) > kMaxCards) fail("has " + std::to_string(layout.cards.size()) + " cards, more than 50");
  std::map<int, const tLayoutCard*> byId;
  for (const auto& c : layout.cards) {
    if (!byId.emplace(c.id, &c).second) fail("card id " + std::to_string(c.id) + " is used twice");
    if (c.layer < 0 || c.layer >= kLayers) fail("card " + std::to_string(c.id) + " lies on layer " + std::to_string(c.layer) + ", outside 0 to 31");
    if (c.lock < 0 || c.lock > kLockKinds || c.key < 0 || c.key > kLockKinds) fail("card " + std::to_string(c.id) + " has a lock or key kind outside 0 to 5");
    if (c.x < 0 || c.y < 0) fail("card " + std::to_string(c.id) + " has a negative position");
  }
  for (const auto& c : layout.cards) {
    for (int id : c.coveredBy) {
      if (!byId.count(id)) fail("card " + std::to_string(c.id) + " is covered by card " + std::to_string(id) + ", which does not exist");
    }
  }
  for (int kind = 1; kind <= kLockKinds; ++kind) {
    std::vector<const tLayoutCard*> locked, keys;
    for (const auto& c : layout.cards) {
      if (c.lock == kind) locked.push_back(&c);
      if (c.key == kind) keys.push_back(&c);
    }
    if (!locked.empty() && keys.empty()) fail("lock kind " + std::to_string(kind) + " has no key card");
    for (const auto* key : keys) {
      for (int above : cardsAbove(layout, key->id)) {
        if (byId.at(above)->lock == kind) {
          fail("key card " + std::to_string(key->id) + " lies under card " + std::to_string(above) + ", locked by its own kind " + std::to_string(kind));
        }
      }
    }
  }
  for (const auto& a : layout.cards) {
    for (const auto& b : layout.cards) {
      if (a.id < b.id && a.layer == b.layer && cardsOverlap(a, b)) {
        fail("cards " + std::to_string(a.id) + " and " + std::to_string(b.id) + " overlap on one layer");
      }
    }
  }
  int minX = layout.cards[0].x, maxX = minX, minY = layout.cards[0].y, maxY = minY;
  for (const auto& c : layout.cards) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  if (maxX - minX + kCardWidth > kMaxWidth || maxY - minY + kCardHeight > kMaxHeight) {
    fail("is " + std::to_string(maxX - minX + kCardWidth) + " by " + std::to_string(maxY - minY + kCardHeight) +
         " units, larger than the table's 760 by 300");
  }
  checkLocksInSight(layout);
}

inline void putInt(std::vector<std::uint8_t>& out, std::int32_t v) {
  const auto u = std::uint32_t(v);
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(u >> (8 * i)));
}

// The "MV_CARDDATA" bytes of a layout: magic, run length, then one record per card.
inline std::vector<std::uint8_t> layoutBytes(const tLayout& layout) {
  static const char kMagic[] = "MV_CARDDATA";
  std::vector<std::uint8_t> out(kMagic, kMagic + 11);
  putInt(out, layout.runLength);
  for (const auto& c : layout.cards) {
    for (int v : {c.x, c.y, c.layer, c.id, c.lock, c.key}) putInt(out, v);
    out.push_back(std::uint8_t(c.startFaceUp));
    putInt(out, std::int32_t(c.coveredBy.size()));
    for (int id : c.coveredBy) putInt(out, id);
  }
  return out;
}

// The library's layout files in deck-id order: "NN_name.txt" gives deck id NN.
inline std::vector<std::filesystem::path> layoutFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

inline int deckIdOf(const std::filesystem::path& file) { return std::atoi(file.filename().string().c_str()); }

inline tLayout readLayoutFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read layout " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  return parseLayoutText(text.str(), file.filename().string());
}

}  // namespace layouts

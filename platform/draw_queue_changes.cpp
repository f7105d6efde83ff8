// The parts of the back buffer a frame changes: commands matched against the last frame's, what
// they reach, and nearby parts joined.
#include "platform/draw_queue_changes.h"

#include "platform/draw_queue_commands.h"

namespace {

// A redraw in parts pays for every command once per part; past this many parts some are joined.
constexpr std::size_t kMostRedrawnParts = 8;

// Joins the two parts whose joint box takes in the fewest pixels neither holds (and any part that
// box reaches, so they stay disjoint) until few enough are left: changes far apart, such as the
// water in one corner and a chimney's smoke in another, are still drawn apart.
void joinNearestParts(std::vector<tPixelBox>& parts) {
  // Finding the nearest pair costs the square of the parts: changes scattered over many places
  // (particles everywhere) are held in one box, which mostly makes the frame drawn whole.
  constexpr std::size_t kMostPartsJoinedOneByOne = 48;
  if (parts.size() > kMostPartsJoinedOneByOne) {
    tPixelBox all;
    for (const tPixelBox& p : parts) all = BoxUnion(all, p);
    parts.assign(1, all);
  }
  while (parts.size() > kMostRedrawnParts) {
    std::size_t a = 0, b = 1;
    long long fewest = -1;
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const long long added = BoxUnion(parts[i], parts[j]).area() - parts[i].area() - parts[j].area();
        if (fewest < 0 || added < fewest) fewest = added, a = i, b = j;
      }
    tPixelBox joined = BoxUnion(parts[a], parts[b]);
    parts.erase(parts.begin() + long(b));
    parts.erase(parts.begin() + long(a));
    for (bool grew = true; grew;) {
      grew = false;
      for (std::size_t k = 0; k < parts.size(); ++k)
        if (!BoxIntersection(joined, parts[k]).empty()) {
          joined = BoxUnion(joined, parts[k]);
          parts.erase(parts.begin() + long(k));
          grew = true;
          break;
        }
    }
    parts.push_back(joined);
  }
}

}  // namespace

std::optional<std::vector<SDL_Rect>> changedParts(const std::vector<tDrawCommand>& now,
                                                  const std::vector<tDrawCommand>& last, const SDL_Rect& whole,
                                                  bool addsUp, tOverwrittenPixels& over, tOverwrittenPixels& changed) {
  if (now.empty() || last.empty() || now.front().kind != tDrawCommand::eKind::CLEAR || !sameCommand(now.front(), last.front()))
    return std::nullopt;
  std::size_t head = 1;
  while (head < now.size() && head < last.size() && sameCommand(now[head], last[head])) ++head;
  std::size_t tail = 0;
  while (tail < now.size() - head && tail < last.size() - head &&
         sameCommand(now[now.size() - 1 - tail], last[last.size() - 1 - tail]))
    ++tail;
  over.reset(whole.w, whole.h);
  changed.reset(whole.w, whole.h);
  // A clear after the first ignores the clip rectangle a redraw in parts relies on: such a frame
  // is drawn whole.
  auto coverWith = [&](const tDrawCommand& c) {
    if (c.kind == tDrawCommand::eKind::CLEAR) return false;
    if (replacesItsBox(c)) over.add(*landedBox(c));
    return true;
  };
  auto markChanged = [&](const tDrawCommand& c) {
    if (c.kind == tDrawCommand::eKind::CLEAR) return false;
    changed.addUncovered(reachOf(c), over);
    return true;
  };
  for (std::size_t k = 0; k < tail; ++k)
    if (!coverWith(now[now.size() - 1 - k])) return std::nullopt;
  // Matched from the back, a few places apart at most: a picture that comes or goes (a glow born,
  // a puff of smoke gone) shifts those after it, which are still the same pictures. Commands
  // matched keep their order in both frames, so what the matched ones after a command cover is
  // covered in both.
  constexpr long kFarthestShift = 32;
  const long first = long(head);
  long i = long(now.size() - tail) - 1, j = long(last.size() - tail) - 1;
  while (i >= first || j >= first) {
    if (i >= first && j >= first && sameCommand(now[i], last[j])) {
      if (!coverWith(now[i])) return std::nullopt;
      --i, --j;
      continue;
    }
    long added = 0, dropped = 0;  // how far back the other frame holds this one's command
    for (long a = 1; j >= first && a <= kFarthestShift && i - a >= first && !added; ++a)
      if (sameCommand(now[i - a], last[j])) added = a;
    for (long b = 1; i >= first && b <= kFarthestShift && j - b >= first && !dropped; ++b)
      if (sameCommand(now[i], last[j - b])) dropped = b;
    const bool onlyNow = j < first || (i >= first && added && (!dropped || added <= dropped));
    const bool onlyLast = !onlyNow && (i < first || dropped);
    if (!onlyLast && !markChanged(now[i--])) return std::nullopt;
    if (!onlyNow && !markChanged(last[j--])) return std::nullopt;
  }
  std::vector<tPixelBox> parts = changed.coveredParts(tPixelBox{0, 0, whole.w, whole.h});
  joinNearestParts(parts);
  long long area = 0;
  for (const tPixelBox& p : parts) area += p.area();
  if (area * 4 > (long long)whole.w * whole.h * 3) return std::nullopt;
  std::vector<SDL_Rect> rects;
  for (const tPixelBox& p : parts) rects.push_back(toRect(p));
  for (std::size_t i = 1; i < now.size(); ++i)
    if (!copiedBox(now[i]) && !drawnAsTriangles(now[i]) &&
        !(addsUp && (addedUpOnProcessor(now[i]) || stretchesInScratch(now[i]))) && reachesAny(boundsOf(now[i]), rects))
      return std::nullopt;
  return rects;
}

// The fall table shared by flying cards, bullets and the prize-wheel token.
#include "cardplay/item_fall.h"

namespace {
constexpr int kTableDepth = 600;
}

tItemFall tItemFall::Create(int startSpeed) {
  tItemFall fall;
  fall.startSpeed = startSpeed;
  fall._speed = startSpeed;
  int speed = startSpeed;
  int displacement = 0;
  int tick = 0;
  while (displacement <= kTableDepth) {
    speed += fall._gravity;
    displacement += speed;
    ++tick;
    if (displacement >= 0) fall.lookup[displacement] = tick;
  }
  return fall;
}

int tItemFall::getXSteps(int distance) const {
  auto it = lookup.lower_bound(distance);
  return it == lookup.end() ? 0 : it->second;
}

int tItemFall::flightSteps(int distance) const {
  const int steps = getXSteps(distance);
  if (steps > 0) return steps;
  // A flight longer than the table would divide by zero steps; it lands by height anyway.
  return lookup.empty() ? 1 : lookup.rbegin()->second;
}

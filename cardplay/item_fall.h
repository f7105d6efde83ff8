// The fall table of an item thrown up with a start speed and pulled down by 1 pixel per tick
// per tick: how many ticks it takes to come down a given distance below its start.
#pragma once

#include <map>

class tItemFall {
 public:
  std::map<int, int> lookup;  // displacement -> tick count
  int startSpeed = 0;
  int _speed = 0;
  int _gravity = 1;

  static tItemFall Create(int startSpeed);
  // Ticks until the item has fallen at least distance below its start; 0 beyond the table.
  int getXSteps(int distance) const;
  // Like getXSteps, but a distance beyond the table takes the table's longest flight.
  int flightSteps(int distance) const;
};

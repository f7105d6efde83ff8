// The game clock of levels, map traffic, intro and outro: 10 ticks per second.
#pragma once

#include <memory>

#include "platform/clock.h"

extern std::shared_ptr<TTickClock> tickClock;

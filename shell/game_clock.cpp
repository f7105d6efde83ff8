/*
 * Holds the shared tick clock, empty until it is assigned.
 */
#include "shell/game_clock.h"

std::shared_ptr<TTickClock> tickClock;

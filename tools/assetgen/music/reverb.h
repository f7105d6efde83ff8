// A small stereo room reverb (parallel damped combs into allpasses) that gives the band a room.
#pragma once

#include <vector>

// Adds the room to both channels in place. With `circular`, the signal is treated as a loop:
// the room is warmed up with one pass, so the reverb tail of the end rings into the start.
void addRoomReverb(std::vector<float>& left, std::vector<float>& right, double wet, bool circular);

// What the texture cache holds, and letting all of it go, without SDL's headers: for callers
// outside the display code (tests, measurements).
#pragma once

#include <cstddef>

// Drops every texture (the renderer is going away or lost its textures).
void DropAllTextures();
// Pixel bytes of every texture the cache holds, scaled ones included.
std::size_t TextureBytesHeld();

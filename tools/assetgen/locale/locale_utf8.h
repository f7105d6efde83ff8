// Decoding of the UTF-8 source texts into code points.
#pragma once

#include <string>
#include <vector>

// Code points of a UTF-8 text; throws std::runtime_error on a malformed or overlong sequence.
std::vector<char32_t> decodeUtf8(const std::string& text);

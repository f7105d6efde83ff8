// The one shape of stream error texts, so that every failure names the URL it concerns.
#pragma once

#include <cstdint>
#include <string>

// The reason given for a file or entry refused for its size alone. Exact byte counts: a size
// rounded to tenths of a MiB could read the same as the limit it is over.
inline std::string tooLargeText(std::uint64_t size, std::uint64_t maxBytes) {
  return "holds " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
}

inline std::string streamErrorText(const std::string& url, const std::string& reason) {
  return "Could not read \"" + url + "\": " + reason;
}

// The one shape of stream error texts, so that every failure names the URL it concerns.
#pragma once

#include <string>

#include <cstdint>

std::string describeByteCount(std::uint64_t bytes);

// The reason given for a file or entry refused for its size alone.
inline std::string tooLargeText(std::uint64_t size, std::uint64_t maxBytes) {
  return "holds " + describeByteCount(size) + ", more than the " + describeByteCount(maxBytes) +
         " the game reads for it";
}

inline std::string streamErrorText(const std::string& url, const std::string& reason) {
  return "Could not read \"" + url + "\": " + reason;
}

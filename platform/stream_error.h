// The one shape of stream error texts, so that every failure names the URL it concerns.
#pragma once

#include <string>

inline std::string streamErrorText(const std::string& url, const std::string& reason) {
  return "Could not read \"" + url + "\": " + reason;
}

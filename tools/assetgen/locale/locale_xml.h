// Writes the locale file (root "locale", one element per section) from the parsed sources.
#pragma once

#include <string>
#include <vector>

#include "locale_sources.h"

// Text content with "&", "<" and ">" escaped.
std::string escapeXmlText(const std::string& text);
// An attribute value for double quotes: the text escapes plus the quote itself.
std::string escapeXmlAttribute(const std::string& text);

// UTF-8 with an XML declaration; sections in the given order.
std::string buildLocaleXml(const std::vector<tLocaleSection>& sections);

// The lists of generated people and their crimes come from sections of the locale document:
// root children found by exact name, with only element children counting.
#pragma once

#include <string>
#include <vector>

#include "platform/xml.h"

class TXmlDocument;

// The root's element children of that exact name, in document order; none when the root is
// not named "locale".
std::vector<TXmlNode> localeSections(const TXmlDocument* document, const std::string& name);
// The texts of every element child of every section of that name, in document order.
std::vector<std::u16string> localeListSection(const TXmlDocument* document, const std::string& name);
// The locale document that the running game keeps, or null before the locale is built.
const TXmlDocument* gameLocaleDocument();

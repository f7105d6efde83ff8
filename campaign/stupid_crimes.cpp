/*
 * Crime names are read once from the locale's crimes list, and any id outside it gives empty text.
 */
#include "campaign/stupid_crimes.h"

#include "campaign/character_locale.h"

tStupidCrimes::tStupidCrimes() : tStupidCrimes(gameLocaleDocument()) {}

tStupidCrimes::tStupidCrimes(const TXmlDocument* document) : array(localeListSection(document, "crimes")) {}

std::u16string tStupidCrimes::nameOf(int crimeID) const {
  if (crimeID < 0 || crimeID >= count()) return {};
  return array[std::size_t(crimeID)];
}

// The crime names of the cases, from the locale's "crimes" sections; the profile's
// currentCrimeID picks the crime of the open case.
#pragma once

#include <string>
#include <vector>

class TXmlDocument;

class tStupidCrimes {
 public:
  // From the running game's locale document.
  tStupidCrimes();
  explicit tStupidCrimes(const TXmlDocument* document);

  int count() const { return static_cast<int>(array.size()); }
  // Empty for an id outside the table.
  std::u16string nameOf(int crimeID) const;

  std::vector<std::u16string> array;
};

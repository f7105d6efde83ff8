/*
 * Holds one shared case link whose stage lookup answers 0 for every stage until another is set.
 */
#include "cardplay/case_links.h"

tCaseLinks& caseLinks() {
  static tCaseLinks links{[](const std::string&) { return 0; }};
  return links;
}

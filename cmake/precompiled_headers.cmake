# Headers parsed once per target instead of once per file. Parsing the standard library is most
# of what compiling one of the game's files costs; the tests add GoogleTest on top.
# All test targets share one precompiled header (built by test_support), so their compile flags
# must agree: same optimisation level and no macro defined differently (clang refuses a
# precompiled header otherwise; gcc quietly parses the headers again and -Winvalid-pch says so).

set(QUARRENDEL_STD_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <list> <map> <memory>
  <optional> <string> <utility> <vector>)

# Loading a precompiled header costs in proportion to its size, so it holds only what many files
# include: no test uses GoogleMock.
set(QUARRENDEL_TEST_HEADERS ${QUARRENDEL_STD_HEADERS} <filesystem> <fstream> <set> <gtest/gtest.h>)

set(QUARRENDEL_ASSETGEN_HEADERS
  ${QUARRENDEL_STD_HEADERS} <set> <sstream> <stdexcept> <cairo.h>)

// Measures the largest single allocation made through operator new while a watch is open, so
// that a test can show a reader refusing a damaged size before it allocates for it. Linking
// this file replaces the global operator new of the test executable.
#pragma once

#include <cstddef>

class tAllocationWatch {
 public:
  tAllocationWatch();
  ~tAllocationWatch();
  tAllocationWatch(const tAllocationWatch&) = delete;
  tAllocationWatch& operator=(const tAllocationWatch&) = delete;
  std::size_t largest() const;
};

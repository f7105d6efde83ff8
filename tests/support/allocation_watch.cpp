// A global operator new that remembers the largest request while a watch is open.
#include "support/allocation_watch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int> openWatches{0};
std::atomic<std::size_t> largestRequest{0};

void* allocate(std::size_t size) {
  if (openWatches.load(std::memory_order_relaxed) > 0) {
    std::size_t seen = largestRequest.load(std::memory_order_relaxed);
    while (size > seen && !largestRequest.compare_exchange_weak(seen, size)) {
    }
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

tAllocationWatch::tAllocationWatch() {
  largestRequest = 0;
  ++openWatches;
}
tAllocationWatch::~tAllocationWatch() { --openWatches; }
std::size_t tAllocationWatch::largest() const { return largestRequest.load(); }

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// The standard library takes its temporary buffers with the nothrow forms and gives them back
// through the plain delete below: both sides must use the same allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

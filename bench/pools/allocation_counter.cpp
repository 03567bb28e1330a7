/*
 * Counts requests in one atomic, bumped before malloc runs, so a request that fails counts too.
 */
#include "bench/pools/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

}  // namespace

long zarvo::bench::AllocationCount() { return allocations.load(); }

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

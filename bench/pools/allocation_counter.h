#pragma once
// Counts heap allocations made through operator new in this program (the benchmark replaces
// the global operator new and delete in allocation_counter.cpp).

namespace zarvo::bench {

long AllocationCount();

}  // namespace zarvo::bench

#pragma once

#include <cstddef>

namespace TestSupport {

/// Heap allocations made through operator new since the program started, in a test
/// program that lists CountingAllocator.cpp among its sources (it replaces the global
/// operator new to count them).
[[nodiscard]] std::size_t HeapAllocations();

}  // namespace TestSupport

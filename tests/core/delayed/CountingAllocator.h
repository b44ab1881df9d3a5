#pragma once

#include <cstddef>

namespace TestSupport {

/// Heap allocations made through operator new since the program started. This test
/// program replaces the global operator new to count them.
[[nodiscard]] std::size_t HeapAllocations();

}  // namespace TestSupport

#pragma once

#include <cstdint>

// Number of global operator new calls so far in this program; the benchmark that
// links AllocationCounter.cpp replaces the global allocation functions to count them.
std::uint64_t AllocationCount();

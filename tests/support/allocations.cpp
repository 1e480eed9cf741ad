/*
 * Replaces the global operators so that tests can measure heap use: calls are counted per thread,
 * bytes over all threads. Both forms of new go through the nothrow one, so a call counts once.
 */
#include "support/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

thread_local long allocations = 0;
std::atomic<long> liveBytes = 0;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    void* memory = std::malloc(size == 0 ? 1 : size);
    // Counts what malloc really set aside, since delete can ask for the same number again. A
    // failed allocation adds 0.
    liveBytes += long(malloc_usable_size(memory));
    return memory;
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    liveBytes -= long(malloc_usable_size(memory));
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

namespace tovrick::test {

AllocationCounter::AllocationCounter() : _start(allocations) {}

long AllocationCounter::count() const {
    return allocations - _start;
}

long liveHeapBytes() {
    return liveBytes;
}

}  // namespace tovrick::test

#pragma once

namespace tovrick::test {

/// Counts the calls of `operator new` that this thread has made since it was constructed.
class AllocationCounter {
public:
    AllocationCounter();

    [[nodiscard]] long count() const;

private:
    long _start;
};

/// What `operator new` has handed out, on all threads, and not got back.
[[nodiscard]] long liveHeapBytes();

}  // namespace tovrick::test

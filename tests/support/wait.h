#pragma once

#include <chrono>
#include <thread>

namespace tovrick::test {

/// Asks again and again until the condition holds. False after a time that only a fault can take.
template <class Condition>
[[nodiscard]] bool eventually(const Condition& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace tovrick::test

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace vulo {

/// Does slow work on other threads, and keeps the completions for the game thread to run. Jobs start
/// in the order they were posted, so with one thread they also end in it. Threads start when needed.
class WorkerPool {
public:
    using Completion = std::function<void()>;

    explicit WorkerPool(std::size_t maxThreads);
    /// Does the work that is left, and drops the completions.
    ~WorkerPool();

    /// `onDone` may be empty. An error that `work` throws is thrown by the completion instead.
    template <class Result>
    void post(std::function<Result()> work, std::function<void(const Result&)> onDone) {
        const auto result = std::make_shared<Result>();
        _post([result, work = std::move(work)] { *result = work(); },
              [result, onDone = std::move(onDone)] {
                  if (onDone) onDone(*result);
              });
    }

    /// How many completions are waiting.
    [[nodiscard]] std::size_t finishedCount() const;
    /// The oldest of them, if there is one.
    [[nodiscard]] Completion takeCompletion();
    /// Blocks until all the work that was posted is done.
    void waitUntilIdle();

private:
    struct Shared;

    void _post(std::function<void()> work, Completion completion);

    std::unique_ptr<Shared> _shared;
};

}  // namespace vulo
